// Barrels on the ground that the player can shoot: a TNT barrel whose blast hurts everything near it and clears
// enemy bullets, and an oil barrel that only burns.
#pragma once

#include <array>

#include "battle/damage/health_manager.hpp"
#include "battle/recipes/by_difficulty.hpp"
#include "foundation/effects/hit_flash.hpp"

namespace sw {

class Collider;

namespace KZV::App::BarrelAffected {

// A barrel's health from the battle's base health, its hit flash, its screen contact and its explosion.
class BaseBarrelAffected : public HealthManager {
 public:
  static constexpr ByDifficulty<float> kHealthFactor{1, 1.5f, 2};
  static constexpr float kEndlessBase = 900, kEndlessGrowth = 0.03f;  // growth a second since the level start
  static constexpr float kArenaBase = 8500;

  void Describe(Fields& f) override;
  void DecreaHealth(int damage) override;
  void TakeDamageEffect();
  bool transitionColorDone() const { return flash.done(); }

  HitFlash flash;           // its sprite is the barrel's m_renderers
  float time2destroy = 20;  // seconds after entering the screen until the wreck is hidden
  bool insideScreen = false;
  bool dead = false;
  Ref<Collider> m_collider;
  int HealthUp = 2;
  Ref<Object> m_explosion;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  virtual void CaculateParam() = 0;
  virtual void ExplosionEffect() = 0;

 private:
  Routine SetHealth();
  Routine HideWreck();
};

// Its blast hurts enemies (six times the player's base damage) and the player's ship (20), and takes enemy
// bullets back to the pool, stopping at a lock-weapon bullet.
class TNTBarrel : public BaseBarrelAffected {
 public:
  static constexpr int kMaxColliders = 100;
  static constexpr int kEnemyDamageFactor = 6, kPlayerDamage = 20;
  static constexpr const char* kLockWeapon = "BulletLockWeapon";

  void Describe(Fields& f) override;

  float radius = 2.5f;
  std::array<Collider*, kMaxColliders> _results{};
  int amount = 0;

 protected:
  void OnWake() override;
  void CaculateParam() override;
  void ExplosionEffect() override;

 private:
  void impactBomb();
};

// Its explosion is only fire and a shake.
class OilBarrelController : public BaseBarrelAffected {
 protected:
  void CaculateParam() override;
  void ExplosionEffect() override;
};

}  // namespace KZV::App::BarrelAffected
}  // namespace sw
