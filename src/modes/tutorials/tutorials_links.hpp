// Calls from the tutorials into the level select beside them. The level select binds them when it is created;
// while an entry is empty the guide has no hand to hide or show again.
#pragma once

#include <functional>

namespace sw {

class Object;

struct TutorialsLinks {
  // The level select's pointing hands over the battle and start buttons, or null.
  static inline std::function<Object*()> handTouchBattle, handTouchStart;
};

}  // namespace sw
