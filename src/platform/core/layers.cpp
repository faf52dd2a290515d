// The layer name table.
#include "platform/core/layers.hpp"

#include <strings.h>

namespace sw {
namespace {
// Keeps one table of layer names for the process, where a name's position is its layer number.
// SetNames fills it directly; otherwise the first lookup after a source is registered asks that
// source, once.
bool gSet = false;
std::vector<std::string> (*gSource)() = nullptr;

std::vector<std::string>& Names() {
  static std::vector<std::string> names{"Default"};
  if (!gSet && gSource) {
    gSet = true;  // before the call: a failing source is not asked again
    names = gSource();
  }
  return names;
}
}  // namespace

void Layers::SetNames(std::vector<std::string> names) {
  if (names.size() > kCount) names.resize(kCount);
  // Set before Names() is called, or that call could run the source just to have its names
  // replaced.
  gSet = true;
  Names() = std::move(names);
}

void Layers::SetDefaultSource(std::vector<std::string> (*source)()) { gSource = source; }

int Layers::Find(std::string_view name) {
  auto& names = Names();
  // Sizes must agree first, since strncasecmp over name.size() characters would also accept a
  // longer name that starts the same.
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
