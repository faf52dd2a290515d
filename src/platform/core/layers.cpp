// The layer name table.
#include "platform/core/layers.hpp"

#include <strings.h>

namespace sw {
namespace {
std::vector<std::string>& Names() {
  static std::vector<std::string> names{"Default"};
  return names;
}
}  // namespace

void Layers::SetNames(std::vector<std::string> names) {
  if (names.size() > kCount) names.resize(kCount);
  Names() = std::move(names);
}

int Layers::Find(std::string_view name) {
  auto& names = Names();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i].size() == name.size() && strncasecmp(names[i].data(), name.data(), name.size()) == 0)
      return static_cast<int>(i);
  return -1;
}

const std::string& Layers::Name(int layer) {
  static const std::string none;
  auto& names = Names();
  return layer >= 0 && static_cast<size_t>(layer) < names.size() ? names[layer] : none;
}

}  // namespace sw
