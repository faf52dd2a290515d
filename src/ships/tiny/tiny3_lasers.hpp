// Tiny ship 3's beams: the laser units that circle the escort and aim at scanned enemies, the straight skill
// beams, and the small visual that circles its parent and points at an enemy of the level.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/physics/physics.hpp"

namespace sw {
class Animator;
class LineRenderer;
class ParticleSystem;
namespace KZV::Ship::TinyShip {
class TinyShip3Controller;
}

// One laser unit of tiny ship 3.
class TinyShip3 : public Component {
 public:
  void Describe(Fields& f) override;
  void EnableLaser();
  void StopLaser();
  void activeLaser();

  Ref<Transform> transformSpark;
  std::vector<std::string> WhatToHit{"Enemy"};  // layer names the beam's ray hits
  Ref<LineRenderer> laserRenderer, outerLine;
  Ref<Transform> m_target;
  Vec3 angle2bullet{};
  Ref<Transform> centerPoint;
  Ref<Animator> m_animator;
  Ref<ParticleSystem> muzzleFlash;
  int damage = 0;
  float limitAngle = 120;  // degrees
  Ref<KZV::Ship::TinyShip::TinyShip3Controller> parent_controller;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnFrame() override;

 private:
  Routine orientLaser();
  uint32_t mask_ = Physics::kAllLayers;
};

// A straight skill beam of tiny ship 3: it strikes the nearest thing above it every frame.
namespace KZV::Ship::Bullet {
class LaserPlayer : public Component {
 public:
  void Describe(Fields& f) override;
  void ActiveLaser(float seconds);
  void CheckHitEnemy();
  void ResetStateLaser();

  Ref<Transform> sparkEffect;
  Ref<LineRenderer> lineLaser;
  std::vector<std::string> layermask{"Enemy"};  // layer names the beam's ray hits
  int damageLaser = 0;
  std::array<PhysicsHit, 1> resulthit{};
  Vec2 localhitPos{};
  Vec2 defLocalPos{0, 30};

 private:
  void OnWake() override;
  Routine ieActiveLaser(float seconds);
  void SetEnd(Vec2 local);
  uint32_t mask_ = Physics::kAllLayers;
};
}  // namespace KZV::Ship::Bullet

// Circles its parent a degree a frame and points at a random enemy of the level.
class Tiny3AutoRotate : public Component {
 public:
  Ref<Transform> point, target;

 protected:
  void OnWake() override;
  void OnFrame() override;
};

}  // namespace sw
