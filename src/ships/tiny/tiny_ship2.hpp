// Tiny ship 2: pairs of homing bullets from its first two guns; its rank-B skill fires 23 volleys of homing
// bullets at random headings from every gun.
#pragma once

#include <vector>

#include "battle/player/base_tiny_ship.hpp"
#include "platform/content/templates.hpp"

namespace sw::KZV::Ship::TinyShip {

// Tiny ship 2's controller.
class TinyShip2 : public BaseTinyShip {
 public:
  static constexpr int kNormalDivisor = 4, kSkillDivisor = 2;

  void Describe(Fields& f) override;
  void StopFire() override { StopAllRoutines(); }
  void ResumeFire() override;
  void UseSkillRankB() override;

  Template bullet;
  std::vector<Ref<Transform>> FirePoints;
  float fireRate = 0.5f;  // seconds after each burst of two pairs

 protected:
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

 private:
  Routine threadShoot();
  RoutineHandle fire_;
};

}  // namespace sw::KZV::Ship::TinyShip
