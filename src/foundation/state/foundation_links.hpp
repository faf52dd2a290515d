// Calls from the wallet, the scene switch and the shared utilities into features built beside them: the loading
// scene, the guide line, the home screen's sprite registry and the flying reward effects. Each owning feature
// sets its entry once when the game starts.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/render/scene/sprite_name.hpp"

namespace sw {

class Object;
class Transform;

// One entry per neighbouring call. While an entry is empty, a scene switch or reward effect that needs it reports
// an error; the guide line is skipped and a ship card has no icon.
struct FoundationLinks {
  // Stores the scene that the next loading scene loads.
  static inline std::function<void(const std::string& sceneName)> setLoadingTarget;
  // Starts a guide line of the home screen by its index.
  static inline std::function<void(int guideIndex)> startGuideLine;
  // The card sprite of a main ship, when the registry has one for that index.
  static inline std::function<std::optional<SpriteName>(int shipIndex)> mainShipCardSprite;
  // Aims a spawned reward effect at its counter icon and runs it; it credits `amount` as its pieces arrive.
  static inline std::function<void(Object& effect, Transform& target, int amount, bool gems)> runRewardEffect;
};

}  // namespace sw
