// The base of every main-ship weapon: starting and pausing the fire loops, super mode, the booster damage rule
// and the six volleys that each weapon fills in.
#pragma once

#include <vector>

#include "battle/player/base_main_ship.hpp"
#include "platform/content/templates.hpp"
#include "platform/core/math.hpp"

namespace sw {
class ParticleSystem;
}

namespace sw::KZV::Ship::MainShip {

// The operations that every main-ship weapon states for itself: its fields, its damage split by booster level
// and its three fire loops (normal, super, rank B).
#define SW_SHIP_WEAPON_LOOPS                       \
  void Describe(Fields& f) override;               \
  void UpgradeWeapon(int currentUpgrade) override; \
  Routine ieWeaponFire() override;                 \
  Routine ieWeaponSuper() override;                \
  Routine ieSkillRankB() override

// The six volleys by booster level, for a weapon that defines each one in its source file.
#define SW_SHIP_WEAPON_VOLLEYS \
  void NoUpgrade() override;   \
  void Upgrade1() override;    \
  void Upgrade2() override;    \
  void Upgrade3() override;    \
  void Upgrade4() override;    \
  void Upgrade5() override

// What all main-ship weapons share; each weapon supplies its loops and volleys.
class BaseShipWeapon : public BaseMainShip {
 public:
  void Describe(Fields& f) override;

  virtual void getAllComponents() {}
  virtual void StartFire();
  virtual void PauseFire();
  virtual void StartSuper();
  virtual void StopSuper();
  virtual void UpgradeWeapon(int b);
  virtual Routine ieWeaponFire() = 0;
  virtual Routine ieWeaponSuper() = 0;
  virtual Routine ieSkillRankB() = 0;
  virtual void NoUpgrade() {}
  virtual void Upgrade1() {}
  virtual void Upgrade2() {}
  virtual void Upgrade3() {}
  virtual void Upgrade4() {}
  virtual void Upgrade5() {}

  // Whether the rank-B addition loop runs: above rank C, in a ship trial or arena, or when tested.
  bool AdditionAllowed() const;

  std::vector<Template> baseBulletPrefabs;
  std::vector<Ref<Transform>> firePoints;
  std::vector<Ref<Object>> spawnEffects;
  Ref<Object> superEffect;
  float baseFireRate = 0.15f;  // seconds between volleys
  RoutineHandle corouWeaponFire, corouWeaponSuper, corouWeaponAddition;
  bool isSuper = false;
  int booster = 0;  // 0..5
  bool testSkillrankB = false;

 protected:
  // The shared volley recipe. A missing template or fire point fires nothing; angles are absolute degrees, 0 up
  // the screen and positive counter-clockwise.
  const Template& BulletAt(size_t i) const;
  bool HasFirePoint(int i) const;
  Vec2 FirePointPosition(int i) const;
  void Spawn(const Template& bullet, Vec2 at, float angle);
  void Spawn(const Template& bullet, int firePoint, float angle, Vec2 offset = {});
  // Builds `muzzles` from the particle effect of each entry of `spawnEffects`, in order.
  void CollectMuzzles();
  void Flash(int i);
  // One round of the super; `SuperLoop` repeats it with `pause` between rounds (or before each, with
  // `pauseFirst`) while `isSuper` holds, then leaves super mode and restarts the normal fire.
  virtual Routine SuperRound() { co_return; }
  Routine SuperLoop(float pause, bool pauseFirst = false);
  // One volley of the normal fire at a booster level, and the loop that fires it every `interval` seconds after
  // the ready delay (holding, with `holdInSuper`, while `isSuper` is set).
  virtual void Shoot(int) {}
  Routine ShootLoop(float interval, bool holdInSuper = false);
  // Starts the fire of a weapon that fires otherwise from rank B on: there the rank-B loop and `rankBFire`,
  // below it the weapon's own fire loop. A loop that still runs is replaced.
  void StartFireByRank(bool rankB, Routine rankBFire);
  // Calls the volley operation of a booster level (0 `NoUpgrade` ... 5 `Upgrade5`); other levels do nothing.
  void Volley(int level);
  // Divides `baseDamageShip` among the bullets of a volley (integer division; a zero divisor is taken as 1).
  void SplitDamage(int divisor);
  // The same with the divisor of a booster level from a weapon's table; a level outside 0..5 changes nothing.
  void SplitDamage(const int (&divisors)[6], int level);

  std::vector<Ref<ParticleSystem>> muzzles;

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sw::KZV::Ship::MainShip
