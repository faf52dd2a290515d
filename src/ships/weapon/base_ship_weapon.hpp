// The base of every main-ship weapon: starting and pausing the fire loops, super mode, the booster damage rule
// and the six volleys that each weapon fills in.
#pragma once

#include <vector>

#include "battle/player/base_main_ship.hpp"
#include "platform/content/templates.hpp"

namespace sw::KZV::Ship::MainShip {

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
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sw::KZV::Ship::MainShip
