// Names of the 32 object layers. The physics layer list in the game's data names them; objects store numbers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sw {

class Layers {
 public:
  static constexpr int kCount = 32;
  // Replaces the names; layer i takes names[i]. "Default" is layer 0 until told otherwise.
  static void SetNames(std::vector<std::string> names);
  // The layer of a name, without regard to case, or -1.
  static int Find(std::string_view name);
  static const std::string& Name(int layer);
  // Where the names come from when nobody set them before the first lookup (a test, a tool): the physics
  // module registers its layer file.
  static void SetDefaultSource(std::vector<std::string> (*source)());
};

}  // namespace sw
