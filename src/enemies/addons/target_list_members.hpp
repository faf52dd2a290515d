// Objects that put themselves on the level's target list: a plain marker and the indestructible shield.
#pragma once

#include "battle/damage/health_manager.hpp"

namespace sw {

class Animator;

// Keeps its object on the list that player weapons aim at while it is enabled.
class AutoAddTolistEnemy : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// A shield that draws the player's fire and never breaks: every contact plays its flash, and a ship that rams it
// takes 300.
class ShieldEnemy : public HealthManager {
 public:
  static constexpr int kRamDamage = 300;

  Ref<Animator> _animator;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace sw
