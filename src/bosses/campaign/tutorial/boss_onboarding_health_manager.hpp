// The tutorial boss's hull: hits never hurt it, they only make it flash.
#pragma once

#include <vector>

#include "battle/damage/health_manager.hpp"
#include "foundation/effects/hit_flash.hpp"

namespace sw::Boss4::Manager {

// Takes the player's fire on the tutorial boss and answers it with a flash of its sprites.
class BOSS_Onboarding_HealthManager : public HealthManager {
 public:
  static constexpr float kInSeconds = 0.02f, kOutSeconds = 0.15f;

  void Describe(Fields& f) override;
  // Ignores the damage: no health change, no bar; flashes unless a flash runs.
  void DecreaHealth(int damage) override;

  std::vector<Ref<Sprite>> _renderer;
  Color InColor, OutColor;
  float transitionInDuration = kInSeconds;
  float transitionOutDuration = kOutSeconds;
  bool transitionColorDone() const { return flash_.done(); }

 protected:
  void OnDisable() override;

 private:
  HitFlash flash_;
};

}  // namespace sw::Boss4::Manager
