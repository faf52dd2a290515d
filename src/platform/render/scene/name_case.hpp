// Resource names match without regard to case; these fold ASCII letters, which is all a name may hold.
#pragma once

#include <string>
#include <string_view>

namespace sw {

std::string FoldCase(std::string_view name);
bool SameName(std::string_view a, std::string_view b);

}  // namespace sw
