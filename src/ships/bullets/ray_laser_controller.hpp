// The beams of main ship 5: a laser gun that casts its ray every frame and ticks damage on the first thing it
// meets, and the super beam that does the same for twice the ship's damage base.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/physics/physics.hpp"

namespace sw {
class LineRenderer;
class ParticleSystem;
}  // namespace sw
namespace sw::KZV::Ship::MainShip {
class BaseShipWeapon;
}

namespace sw::KZV::Ship::Bullet {

// Casting and drawing a beam: shared by the laser gun and the super beam.
struct BeamCast {
  static constexpr float kReach = 20, kRadius = 0.15f;  // units
  // The beam's end in world space: the first hit on `mask` along the object's up axis, or full reach; `hit` is
  // set to what it met.
  static Vec2 Cast(Transform& from, uint32_t mask, std::array<PhysicsHit, 1>& buffer, Collider*& hit);
};

// One laser gun of ship 5.
class RayLaserController : public Component {
 public:
  static constexpr int kTickFrames = 5, kShare = 5;

  void Describe(Fields& f) override;
  void activeEffect();
  void deactivateEffect();
  void activeLaser();
  void DisableThis();

  Ref<MainShip::BaseShipWeapon> weaponController;
  Ref<ParticleSystem> partNoiseEffect, muzzleFlash;
  Ref<Transform> transformSpark;
  uint32_t WhatToHit = 0;
  Ref<LineRenderer> laserRenderer, coreLaser, laserBeam;
  float exceptNoise = 1;  // units
  int damage = 0;
  bool isBulletOtherPlayer = false;
  Vec2 targetHit2D{};

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override { deactivateEffect(); }
  void OnFrame() override { activeLaser(); }

 private:
  std::string whatToHitLayers = "Enemy";
  std::array<PhysicsHit, 1> resultHit2D{};
};

// Ship 5's super beam, shown by the weapon's super effect.
class Ship5SupperLaser : public Component {
 public:
  static constexpr int kTickFrames = 3;

  Ref<LineRenderer> laserRenderer, coreLaser;
  Ref<Transform> m_transform, transformSpark;
  uint32_t WhatToHit = 0;
  int damage = 0;

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnFrame() override;

 private:
  std::array<PhysicsHit, 1> hit{};
};

}  // namespace sw::KZV::Ship::Bullet
