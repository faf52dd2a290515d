// What the cards need of the home screen's hangar panels and sprite registry, held as hooks that those features
// connect. An empty hook means the feature is not in this scene: no card row to refresh, no card sprite to show.
#pragma once

#include <functional>
#include <optional>

#include "platform/render/scene/sprite_name.hpp"

namespace sw {

// The hooks.
struct CardsLinks {
  // Refreshes the hangar's card row of a ship, when the hangar panel of that family exists.
  static inline std::function<void(int shipIndex)> refreshMainShipCards, refreshTinyShipCards;
  // The card sprite of a ship, when the sprite registry has one.
  static inline std::function<std::optional<SpriteName>(int shipIndex)> mainShipCardSprite, tinyShipCardSprite;
};

}  // namespace sw
