// Tiny ship 3 fires no bullets: its laser units circle the escort and, while the forward scan finds enemies,
// each aims a short beam at one of them; its rank-B skill raises three straight beams for 6 s.
#pragma once

#include <array>
#include <vector>

#include "battle/player/base_tiny_ship.hpp"
#include "platform/physics/physics.hpp"

namespace sw {
class TinyShip3;
}
namespace sw::KZV::Ship::Bullet {
class LaserPlayer;
}

namespace sw::KZV::Ship::TinyShip {

// Tiny ship 3's controller; its units and skill beams carry their own damage.
class TinyShip3Controller : public BaseTinyShip {
 public:
  static constexpr int kSkillDivisor = 7;
  void Describe(Fields& f) override;
  void StopFire() override;
  void ResumeFire() override;
  void UseSkillRankB() override;
  // One forward scan that adds what it sees to `visibleTargets`.
  void FindVisibleObjects();

  std::vector<Ref<TinyShip3>> childs;
  uint32_t targetMask = Physics::kAllLayers;
  float viewAngle = 120;  // degrees, the cone's width about the escort's up
  int amount = 0;
  float radius = 10;
  std::array<Collider*, 100> listCollider{};
  float limitX = 0;
  std::vector<Ref<Transform>> visibleTargets;
  std::vector<Ref<Bullet::LaserPlayer>> laserSkillrankB;
  int damageSkillRankB = 0;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine threadFire();
  Routine ieSkillRankB();
  void HideSkillBeams();
  RoutineHandle fire_;
};

}  // namespace sw::KZV::Ship::TinyShip
