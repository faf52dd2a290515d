// The game's data documents read as text by name, the way the game data readers ask for them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sw {

// Finds "MainShip/mainship1" as assets/data/MainShip/mainship1.xml (or .json), matching every folder and file of the
// name without regard to case, below the engine's asset root.
class TextResources {
 public:
  // The document's text; throws EngineError naming the resource when there is none.
  static std::string Load(std::string_view name);
  // The document's text, or nothing when there is none.
  static std::optional<std::string> Find(std::string_view name);
};

}  // namespace sw
