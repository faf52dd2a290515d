// Tiny ship 4: a projectile pair every second that bursts in a small blast on the first enemy it touches; its
// rank-B skill sweeps both guns through ±35° and fires 40 volleys.
#pragma once

#include <vector>

#include "battle/player/base_tiny_ship.hpp"
#include "platform/content/templates.hpp"

namespace sw::KZV::Ship::TinyShip {

// Tiny ship 4's controller; its damage lies in the blast.
class TinyShip4Controller : public BaseTinyShip {
 public:
  void Describe(Fields& f) override;
  void StopFire() override;
  void ResumeFire() override;
  void UseSkillRankB() override;

  std::vector<Ref<Transform>> FirePoints;
  Template prefab_projectile;

 protected:
  void OnEnable() override;
  void OnDisable() override { StopFire(); }  // the sweep's tweens would run on while it is away

 private:
  void StraightenGuns();
  RoutineHandle fire_;
};

}  // namespace sw::KZV::Ship::TinyShip
