// What breaks off campaign bosses 1 and 2: a gun, laser, hand, head, flying mini-boss or the core.
#pragma once

#include <functional>
#include <string>

#include "bosses/campaign/common/boss_part.hpp"

namespace sw {

class Animator;
class Collider;

// Takes the player's fire on one boss part, shows its bar and flash, hurts ships that touch it and, when its
// health runs out, plays the break, drops gold and tells the boss controller which part broke by its name.
class GunBossManager : public BossPart {
 public:
  static constexpr ByDifficulty<float> kFactor{0.7f, 1.5f, 2.5f};
  static constexpr int kContactDamage = 300;
  static constexpr int kLoneBreakScore = 50;
  // The break: the gun-boss blast held to the explosion point and a medium one there, three coin runs there
  // whatever the difficulty, the chance of an upgrade on normal, then the routing of the part's name.
  static const BossPartRule kRule;
  static constexpr int kUpgradeDrawMin = 5, kUpgradeDrawMax = 100;  // an upgrade on a draw of exactly 5

  // What a part needs of the second boss's controller while it is in the scene.
  struct Boss2Routing {
    std::function<bool()> present, shieldOn;
    std::function<void(GunBossManager&)> route;  // the controller's answer to a part's name
  };
  static inline Boss2Routing boss2;

  void Describe(Fields& f) override;
  void DecreaHealth(int damage) override;

  void ResetHealthGun();
  void adjustBossHealth();
  void PreDisable();
  void CheckGunBreak(const std::string& name);
  // Marks the break of a second-boss part as handled (shake, collider, bar); the controller routes the name.
  void CheckGunBreakBoss2(const std::string& name);
  // A health pickup at the part.
  void SpawnHealthHere();

  Ref<Animator> _animatorCollision;
  int BaseHealthGun = 0;
  std::string GunName;
  bool is_break = false;
  Ref<Transform> ExplosionPoint;

 protected:
  void OnWake() override;
  const BossPartRule& Rule() const override { return kRule; }
  bool TakesHits() const override;
  void Flash() override;
  bool Latch() override { return !is_break; }  // the routing sets it
  void Broke() override;
  void Item(Vec2 at) override;
  void BossStep() override;
  Vec2 BlastPoint() const override;
  Transform* BlastAnchor() const override { return ExplosionPoint.get(); }

 private:
  void CloseBreak();
  void Recoil(float angle, float distance);
};

}  // namespace sw
