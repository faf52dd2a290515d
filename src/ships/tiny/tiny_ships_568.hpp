// Tiny ships 5, 6 and 8: plain timed patterns over the escort recipe. Ship 5 fires bursts of eight volleys and
// triple fans in its skill; ship 6 plays particle emitters whose particles are its bullets; ship 8 fires slow
// single shots that bounce off enemies, and random volleys in its skill.
#pragma once

#include <vector>

#include "battle/player/base_tiny_ship.hpp"
#include "platform/content/templates.hpp"

namespace sw {
class MySpawnParticle;
}

namespace sw::KZV::Ship::TinyShip {

// Tiny ship 5's controller.
class TinyShip5Controller : public BaseTinyShip {
 public:
  static constexpr int kNormalDivisor = 10, kSkillDivisor = 8;
  void Describe(Fields& f) override;
  void StopFire() override { StopAllRoutines(); }
  void ResumeFire() override;
  void UseSkillRankB() override;

  Template bulletPrefab, bulletSkillPrefab;
  std::vector<Ref<Transform>> firePointNormal;

 protected:
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

 private:
  Routine ieStartFire();
  RoutineHandle fire_;
};

// Tiny ship 6's controller.
class TinyShip6Controller : public BaseTinyShip {
 public:
  static constexpr int kNormalDivisor = 13, kSkillDivisor = 10;
  void Describe(Fields& f) override;
  void StopFire() override;
  void ResumeFire() override;
  void UseSkillRankB() override;

  std::vector<Ref<MySpawnParticle>> particleSmokeAcid, particleSkillRankB;

 protected:
  void OnEnable() override;
  void OnDisable() override { StopFire(); }

 private:
  Routine ieSkillRankB();
  void HideSkillEmitters();
  RoutineHandle fire_;
};

// Tiny ship 8's controller.
class TinyShip8Controller : public BaseTinyShip {
 public:
  void Describe(Fields& f) override;
  void StopFire() override { StopAllRoutines(); }
  void ResumeFire() override;
  void UseSkillRankB() override;

  Template bulletPrefab;
  std::vector<Ref<Transform>> firePoints;

 protected:
  void OnEnable() override;

 private:
  RoutineHandle fire_;
};

}  // namespace sw::KZV::Ship::TinyShip
