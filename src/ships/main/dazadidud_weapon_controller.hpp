// The weapon of the named ship Dazadidud: two opening fans every 0.25 s, a rank-B hit-scan laser that strikes a
// random visible enemy for the full damage base in bursts of ten, and a super of wide sweeps and laser bursts.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/physics/physics.hpp"
#include "ships/weapon/base_ship_weapon.hpp"

namespace sw {
class AudioSource;
class LineRenderer;
}  // namespace sw

namespace sw::KZV::Ship::MainShip {

// Dazadidud's weapon.
class DazadidudWeaponController : public BaseShipWeapon {
 public:
  static constexpr float kVolleyRate = 0.25f, kFanTurn = 5, kLaserShot = 0.1f;  // seconds; degrees a pair
  static constexpr int kBurst = 10, kSuperBurst = 6, kSuperPairs = 10;
  static constexpr float kBurstRest = 2.5f, kSuperBurstRest = 0.5f, kSweepRest = 0.01f;

  SW_SHIP_WEAPON_LOOPS;
  void getAllComponents() override;
  void PauseFire() override;
  void StartSuper() override;
  void NoUpgrade() override { StartRoutine(ieBaseUpgrade(3)); }
  void Upgrade1() override { StartRoutine(ieBaseUpgrade(4)); }
  void Upgrade2() override { StartRoutine(ieBaseUpgrade(5)); }
  void Upgrade3() override { StartRoutine(ieBaseUpgrade(6)); }
  void Upgrade4() override { StartRoutine(ieBaseUpgrade(7)); }
  void Upgrade5() override { StartRoutine(ieBaseUpgrade(8)); }

  void ActiveLaser();
  void DetectDustAngle();
  void StopLaser();

  std::vector<Ref<LineRenderer>> m_laser;
  Ref<ParticleSystem> dustPart, part_spark_laser;
  std::vector<Ref<AudioSource>> audioShot;
  float rayCastLength = 12;  // units
  Ref<Transform> m_target;
  Vec2 targetHit2D{}, deltaHit2D{};
  int amountHit2D = 0;

 protected:
  void Shoot(int currentUpgrade) override { Volley(currentUpgrade); }

 private:
  Routine ieBaseUpgrade(int amount);
  Routine ieWeaponSuperAddition();
  Routine orientTarget(Ref<Transform> _target, Vec2 _delta);
  // `count` laser shots 0.1 s apart, each put out before the next.
  Routine LaserBurst(int count);
  void FanPair(int i);
  void SetBeamEnd(Vec2 world);
  float delayShot = 0.02f;  // seconds between the pairs of a fan
  std::array<Vec2, 2> firepointPos{};
  Ref<Transform> tfDust;
  uint32_t WhatToHit = 0;
  RoutineHandle orientTargetRoutine, superBursts;
  std::array<PhysicsHit, 1> hit2D{};
};

}  // namespace sw::KZV::Ship::MainShip
