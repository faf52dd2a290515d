// Small entry points and markers that content sets up.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// Deactivates its object when an animation event asks.
class AutoDisable : public Component {
 public:
  void autoDisable() { object().SetActive(false); }
};

// Marks a flame weapon's object; it does nothing itself.
class FlameWeapon : public Component {};

}  // namespace sw
