// Whole-number arguments of actions that buttons and animation events call by name.
#pragma once

#include <string>

namespace sw {

// The whole number an action's text argument holds; throws EngineError naming the text otherwise.
int ActionInt(const std::string& argument);

}  // namespace sw
