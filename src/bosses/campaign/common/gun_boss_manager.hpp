// What breaks off campaign bosses 1 and 2: a gun, laser, hand, head, flying mini-boss or the core.
#pragma once

#include <functional>
#include <string>

#include "battle/damage/health_manager.hpp"

namespace sw {

class Animator;
class Collider;

// Takes the player's fire on one boss part, shows its bar and flash, hurts ships that touch it and, when its
// health runs out, plays the break, drops gold and tells the boss controller which part broke by its name.
class GunBossManager : public HealthManager {
 public:
  static constexpr float kNormalFactor = 0.7f, kHardFactor = 1.5f, kCrazyFactor = 2.5f;
  static constexpr int kContactDamage = 300;
  static constexpr int kScreenAreaLayer = 17;
  static constexpr int kLoneBreakScore = 50;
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

  Ref<Transform> healthBar_tranform;
  float StartHealth = 0;
  Ref<Animator> _animatorCollision;
  int BaseHealthGun = 0;
  std::string GunName;
  bool is_break = false;
  Ref<Transform> ExplosionPoint;

 protected:
  void OnWake() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void CloseBreak();
  void Recoil(float angle, float distance);
};

}  // namespace sw
