// A lightning line of main ship 4: each strike hits the nearest enemy and jumps on from enemy to enemy, each
// link weaker than the one before, searching with one trigger area per link.
#pragma once

#include <vector>

#include "ships/bullets/base_bullet_ship.hpp"

namespace sw {
class ParticleSystem;
}
namespace sw::KZV::Ship::MainShip {
class BaseShipWeapon;
}

namespace sw::KZV::Ship::Bullet {

// One lightning line; its weapon switches it on and resets its rhythm.
class weaponlightning : public BulletMainShip {
 public:
  static constexpr float kSearchSeconds = 0.02f, kDamageDelay = 0.2f;
  static constexpr float kRhythm = 0.7f;                       // seconds, less 0.7 / (15 - booster)
  static constexpr float kRankBGap = 0.3f, kRankBRest = 1.5f;  // seconds
  static constexpr float kFarthest = 100;                      // units
  static constexpr Vec2 kBoltStart{-50, -50};

  void Describe(Fields& f) override;

  void ResetThunder();
  void ResetThunderRankB();
  Routine FindEnemy();
  static Ref<Object> GetEnemyNearest(const std::vector<Ref<Object>>& enemies, Vec2 centre,
                                     const std::vector<Ref<Object>>& excluded);
  Routine AttackEnemy(Ref<Object> enemy, float damage);
  void thunderNoEnemy();
  // Divides a link's damage when it lands, by booster level.
  static float LandingDivisor(int booster);

  Ref<MainShip::BaseShipWeapon> weaponcontroller;
  Template line_effect;
  std::vector<Ref<Object>> RangeAttack;
  Ref<Object> default_target;
  Ref<ParticleSystem> muzzle_effect;

 protected:
  void OnEnable() override {}
  void OnTriggerEnter(Collider& other) override;
  // A detector that lands on an enemy already in contact still counts it.
  void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }

 private:
  Routine weaponActive();
  Routine weaponActiveRankB();
  void Strike();
  void Detector(size_t i, bool on);
  void Bolt(Transform& from, Transform& to);
  bool WeaponSuper() const;
  int WeaponBooster() const;

  std::vector<Ref<Object>> listEnemy, listEnemyInCollider;
  bool startCheck = false;
  Ref<Object> enemy_nearest;
  float delay_thunder = 0.03f;  // seconds between links
  RoutineHandle threat_findenemy;
  int totalenemyAttack = 0;
};

}  // namespace sw::KZV::Ship::Bullet
