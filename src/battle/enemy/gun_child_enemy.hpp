// A breakable part of a composite enemy: a turret or gun with its own share of health, bar and flash.
#pragma once

#include "battle/damage/health_manager.hpp"
#include "foundation/effects/hit_flash.hpp"

namespace sw {

class Collider;
class Enemy;

// Sits on a child of an enemy. Its health is a share of the parent's start health, reset whenever the parent's
// is; it flashes when hit and breaks once, paying score, gold and the parent's item, and tells its listeners.
class GunChildEnemy : public HealthManager {
 public:
  // Listeners of the break: the part that broke.
  using DelegateGunBreak = CallbackList<GunChildEnemy&>;

  static constexpr float kShakeSeconds = 0.4f, kShakeMagnitude = 0.3f, kShakePower = 0.2f;
  static constexpr int kBreakScore = 23;
  static constexpr float kArenaEnergyChance = 80;  // out of 100

  void Describe(Fields& f) override;
  void DecreaHealth(int damage) override;

  bool transitionColorDone() const { return flash.done(); }

  Ref<Transform> healthBar_tranform;
  float StartHealth = 0;
  Ref<Enemy> pr_enemy;
  bool isBreak = false;
  float percent_BaseHealth = 1;
  Ref<Object> effectBreakGun;
  Ref<Transform> explosionPoint;
  DelegateGunBreak delegateGunBreak;
  bool insideScreen = false;  // set by the owning unit when it enters the screen
  HitFlash flash;             // its sprites, colours and times are the part's m_renderers, InColor and so on

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  void ResetHealth();
  void Break();
};

}  // namespace sw
