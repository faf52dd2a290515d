// The three bullet kinds that serve as shots in their own right and as the bases of the late bosses' bullets:
// a straight one, one that follows a short path laid out in its template, and a missile with one tuning record
// per difficulty. Subclasses extend their enable, contact and disable steps, calling these first.
#pragma once

#include <vector>

#include "enemies/projectiles/damage_bullet_enemy.hpp"

namespace sw {

class TrailRenderer;

// One steering frame along a flight axis: the body turns by the z of (d, 0) × (axis, 0) times `gain`, d the unit
// vector `toward` (zero leaves it unturned), and moves at `speed` along the axis.
void SteerAlong(Body& body, Vec2 axis, Vec2 toward, float gain, float speed);

// Flies straight along its up axis for its life and ends at the first ship it hits; its damage is chosen by the
// difficulty each time it is fired.
class BulletDirect : public DamageBulletEnemy {
 public:
  void Describe(Fields& f) override;

  Ref<Body> _rigibody;
  Ref<TrailRenderer> _trail;  // the first trail in the bullet, where it has one
  float speed = 9;            // units a second
  float lifeTime = 0;         // seconds
  int Damage_Normal = 0, Damage_Hard = 0, Damage_Crazy = 0;
  Template explosionEffect;  // spawned where it hits a ship; a spark when unset
  Template effectDeSpawn;    // spawned where its life ends; nothing when unset

 protected:
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnDisable() override;

 private:
  void OnWake() override;
  void ResetParameter();
};

namespace KZV {

// Follows a path through the children of `containPointOrbit`, read in world space as it is fired, so the path
// turns and moves with the gun; at the end of the path it rests there until its life ends.
class BulletOrbit : public Component {
 public:
  void Describe(Fields& f) override;

  float speed = 0;  // seconds for the path when isDurationMove is set, otherwise units a second
  bool isDurationMove = false;
  float lifetime = 0;  // seconds
  int Damage_Normal = 0, Damage_Hard = 0, Damage_Crazy = 0;
  Ref<Transform> containPointOrbit;
  AnimationCurve curveMove;  // the ease of the path; the tween's own when empty
  int pathMode = 0;          // how a 3-D path would be flattened; a path here is always flat
  int pathType = 0;          // 0 straight stretches, 1 a smooth curve, 2 cubic stretches
  Ref<TrailRenderer> trailBullet;
  Template effectHit;  // spawned at a ship hit (a spark when unset) and where its life ends
  int BulletDamage = 0;
  std::vector<Vec2> waypoints;

 protected:
  void OnEnable() override;
  // The path is done; the bullet rests at its last point. Subclasses act here after calling this.
  virtual void ActionMoveDone() {}
  void OnTriggerEnter(Collider& other) override;

 private:
  void OnWake() override;
  void OnDisable() override;
  void ResetDamage();
  void StartMove();
};

}  // namespace KZV

// A missile that flies along its left side, then for `timeFollow` seconds homes on the player's ship (or swerves
// at a rate drawn for the flight), then flies straight for `delayDestroy` seconds and goes.
class MissileBullet : public Component {
 public:
  // One difficulty's tuning.
  struct ParaBullet {
    float moveSpeed = 0;    // units a second
    float rotateSpeed = 0;  // turn gain
    float timeFollow = 0;   // seconds of steering
    float delayDestroy = 0;
    int bulletDamage = 0;
    void Describe(Fields& f);
  };
  static constexpr float kLaunchSeconds = 0.1f;
  static constexpr int kMinSwerve = -50, kMaxSwerve = 50;  // degrees a second, the upper end excluded

  void Describe(Fields& f) override;
  // The tuning of the battle's difficulty (held to normal..crazy).
  const ParaBullet& Current() const;

  Ref<Body> myRigid;
  std::vector<ParaBullet> paraBullet = std::vector<ParaBullet>(3);  // normal, hard, crazy
  Ref<TrailRenderer> _trail;
  float timeHoming = 0;  // seconds of steering left
  bool isRandomDirection = false;

 protected:
  void OnEnable() override;

 private:
  void OnWake() override;
  void OnTriggerEnter(Collider& other) override;
  void OnDisable() override;
  Routine StartSpawn();
  Routine Homing();
};

}  // namespace sw
