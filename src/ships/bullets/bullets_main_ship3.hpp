// Main ship 3's bullets: the weaving shot that lingers on its trail after a hit, the climbing rocket that bursts
// into a ring, and the super fan's trailed bullet.
#pragma once

#include "platform/tween/tween.hpp"
#include "ships/bullets/base_bullet_ship.hpp"

namespace sw {
class TrailRenderer;
}

namespace sw::KZV::Ship::Bullet {

// The weaving shot: a coasting launch, then a second of weaving towards random points ahead.
class BulletMainShip3 : public BulletMainShip {
 public:
  static constexpr float kLaunchImpulse = 4.5f, kCoastSeconds = 0.3f;
  static constexpr int kRetargetFrames = 5;

  void Describe(Fields& f) override;

  Ref<Object> headBullet;
  Ref<Collider> m_collider2d;
  Ref<TrailRenderer> m_trail;

 protected:
  void getAllComponent() override;
  void startMove() override {}
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine AddForce();
  Routine ieDelayDisable();
  void Retire();
  RoutineHandle weave;
  bool retiring = false;
  float rotateSpeed = 0;          // degrees a second per unit of steering error
  float timeFollow = 1;           // seconds of weaving
  float amplitude = 3;            // units
  float timeDelayDisable = 0.5f;  // seconds a spent shot lingers
};

// The rank-B rocket: climbs to near the top of the screen, or through a hit, and bursts into a ring.
class AdditionRocketShip3 : public BulletMainShip {
 public:
  static constexpr float kTopMin = -2.5f, kTopMax = -2.f;  // below the top edge, units
  static constexpr float kMinClimb = 2, kShortClimb = 3;   // units

  void Describe(Fields& f) override;

  Template miniBulletPrefab;
  int maxMiniBulletSpawn = 0;

 protected:
  void startMove() override {}
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void SpawnMiniBullet();
  float targetPosY = 0;
  Tween climb;
  bool burst = false;
};

// The super fan's bullet: a plain shot that shows its trail.
class SuperBulletMainShip3 : public BulletMainShip {
 public:
  Ref<TrailRenderer> m_trail;

 protected:
  void getAllComponent() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sw::KZV::Ship::Bullet
