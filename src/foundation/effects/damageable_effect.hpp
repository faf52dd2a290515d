// The dying-out phase of a medium enemy: hits flash its sprites and gold pours out as its health runs down.
#pragma once

#include "foundation/effects/hit_flash.hpp"
#include "platform/engine.hpp"

namespace sw {

// Sits beside the enemy on medium enemies that have a dying-out phase. During that phase every contact flashes
// the enemy's sprites, and about thirty gold groups come out over the phase, one for each thirtieth of the
// starting health lost.
class DamageableEffect : public Component {
 public:
  void Describe(Fields& f) override;

  static constexpr float kGoldSteps = 30;  // gold groups over the whole phase
  static constexpr float kGoldCheckSeconds = 0.2f;
  static constexpr int kGoldKind = 0, kGoldMin = 1, kGoldMax = 3;

  // Flashes unless a flash runs.
  void TakeDamageEffect();
  // Begins the phase: the enemy stops firing and gold starts to pour.
  void DyingOut();

  // Gold groups due at a check where the enemy has `health` left, one per thirtieth of the starting health
  // (`amplitude`) lost since the last groups at `maxTime`; moves `maxTime` on when any are due.
  static int GoldGroupsDue(float& maxTime, float health, float amplitude);

  bool transitionColorDone() const { return flash_.done(); }
  bool bDyingOut = false;  // the enemy reads and clears it
  HitFlash& flash() { return flash_; }

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnDisable() override;
  Routine PourGold();

  HitFlash flash_;
};

}  // namespace sw
