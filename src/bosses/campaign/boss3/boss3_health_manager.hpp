// The health of one of boss 3's weapon parts.
#pragma once

#include "bosses/campaign/common/boss_part.hpp"

namespace sw {

class Animator;
class Boss3Controller;
class Collider;

// Gives a boss-3 part its health for the mode and difficulty and takes its hits once its weapon fires; at the
// loss it pays the rewards, kicks the body and reports the part's weapon group to it.
class Boss3HealthManager : public BossPart {
 public:
  // The part names that earn a pickup at their loss.
  static constexpr const char* GUN_NAME = "Gun2";
  static constexpr const char* CANNON_2_NAME = "MainCannon2";
  static constexpr const char* CANNON_NAME = "MainCannon1";
  static constexpr float kEndlessBase = 18000;  // health
  static constexpr int kLossScore = 50;
  // The loss: the burn, the camera's own shake, the blast, the gold, the pickup by name, the score, the kick and
  // report to the body, off the target list, then hidden or left as a wreck.
  static const BossPartRule kRule;

  void Describe(Fields& f) override;
  void DecreaHealth(int damage) override;

  int BaseHealth = 0;
  Ref<Animator> CollisionSignalAnimator;
  Ref<Object> CollisionSignal;
  int hashCollision = 0;
  Ref<Object> burnEffect;
  Ref<Boss3Controller> m_controller;
  Ref<Collider> m_collider;
  bool isHurt = false;
  int iCheckState = 0;
  bool isDisable = false;
  float ratioHealth = 1;

  // The start health of a part authored with `baseHealth`: the campaign cut, then the difficulty's factor;
  // in the endless mode the time rule instead.
  static int StartHealthFor(int baseHealth, int level, int difficulty, bool endless, float ratio,
                            float secondsIntoLevel);

 protected:
  void OnWake() override;
  void OnStart() override;
  const BossPartRule& Rule() const override { return kRule; }
  bool TakesHits() const override { return isHurt; }
  void OnArm() override { isHurt = true; }
  void Flash() override;
  bool Latch() override;
  void Item(Vec2 at) override;
  void BossStep() override;
  void Disarm() override;
  Object* Burn() const override { return burnEffect.get(); }
};

}  // namespace sw
