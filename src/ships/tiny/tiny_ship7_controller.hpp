// Tiny ship 7: two guns that turn by themselves towards the nearest enemies on screen and fire along their aim;
// its rank-B skill fires 100 volleys from the skill points. The guns keep tracking while the fire is stopped.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/player/base_tiny_ship.hpp"
#include "platform/content/templates.hpp"
#include "platform/physics/physics.hpp"

namespace sw::KZV::Ship::TinyShip {

// Tiny ship 7's controller.
class TinyShip7Controller : public BaseTinyShip {
 public:
  static constexpr int kNormalDivisor = 15, kSkillDivisor = 12;
  void Describe(Fields& f) override;
  void StopFire() override;
  void ResumeFire() override;
  void UseSkillRankB() override;
  void CheckEnemyNearst(int gun);

  Template bulletPrefab, bulletSkillPrefab;
  // Two entries each, one per gun.
  std::vector<Ref<Transform>> trContainTiny, containFirepoint, containFirepointSkill, defTarget, targetRotate;
  RoutineHandle corouNormalFire, corouSkillRankB;
  std::vector<std::string> layermask{"Enemy"};  // layer names of the screen scan
  std::array<PhysicsHit, 10> listEnemys{};
  int cntEnemyHit = 0;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

 private:
  Routine ieCheckEnemyInRange();
  Routine ieLoopCheck();
  Routine ieRotateToTarget(int gun, float speed);
  Routine ieStartFire();
  static void FireFromChildren(const Template& bullet, const std::vector<Ref<Transform>>& containers);
  uint32_t mask_ = Physics::kAllLayers;
};

}  // namespace sw::KZV::Ship::TinyShip
