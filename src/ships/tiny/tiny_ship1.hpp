// Tiny ship 1: two guns that swing between -10 and +10 degrees, each turn starting a burst of five twin shots;
// its rank-B skill fires 13 volleys of seven- and six-bullet fans from every gun.
#pragma once

#include <vector>

#include "battle/player/base_tiny_ship.hpp"
#include "platform/content/templates.hpp"

namespace sw::KZV::Ship::TinyShip {

// Tiny ship 1's controller.
class TinyShip1 : public BaseTinyShip {
 public:
  static constexpr int kNormalDivisor = 10, kSkillDivisor = 6;

  void Describe(Fields& f) override;
  void StopFire() override;
  void ResumeFire() override;
  void UseSkillRankB() override;

  std::vector<Ref<Transform>> FirePoints;
  Template m_bullet, bulletSkillRankBPrefab;
  float amplitude = 0;     // degrees, the spread of the current shot
  float maxAmplitude = 5;  // degrees

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine StartFire();
  void rotateback(Ref<Transform> gun, float angle);
  Routine threadShoot();
  Routine ieSkillRankB();
  void KillSwings();
};

}  // namespace sw::KZV::Ship::TinyShip
