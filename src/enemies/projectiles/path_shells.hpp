// Enemy shells that fly by tweens rather than by a body: each works out a short path when it is fired, follows
// it at a set speed, and then bursts into more bullets, explodes or simply goes back to the pool.
#pragma once

#include <vector>

#include "enemies/later/difficulty_records.hpp"
#include "enemies/projectiles/damage_bullet_enemy.hpp"

namespace sw {

class PathComponent;
class TrailRenderer;

// Where a dropping shell aims: its target child put at the world height `height`, then pulled onto the shell's
// own vertical axis at the distance along it that the world point had. Returns the target's world position.
Vec2 PlaceTargetOnAxis(Transform& targetPoint, float height);
// Ends every tween and routine of a shell that flies by tweens, as it is put away.
void SettleShell(Component& shell);

// What the two dropping shells share: the target child placed at a random height on the shell's own axis, the
// ease of the drop, the bullets released at its end, and a damage record for each difficulty (`damage` of the
// record is the hit damage). Every tween and routine ends when the shell is put away.
template <class Record>
class DroppingShell : public DamageBulletEnemy {
 public:
  void Describe(Fields& f) override {
    DamageBulletEnemy::Describe(f);
    f("minTargetY", minTargetY)("maxTargetY", maxTargetY)("curveMove", curveMove)("targetPoint", targetPoint);
    f("miniBulletPrefab", miniBulletPrefab)("parameterBullet", parameterBullet, kChild);
  }

  float minTargetY = -3, maxTargetY = -1;  // world heights
  AnimationCurve curveMove;
  Ref<Transform> targetPoint;
  Template miniBulletPrefab;
  std::vector<Record> parameterBullet;

 protected:
  void OnWake() override { BulletDamage = Current().damage; }
  void OnDisable() override { SettleShell(*this); }
  const Record& Current() const { return RecordFor(parameterBullet); }
  // The world point the shell drops to, or none when it has no target child.
  bool PlaceTarget(Vec2& target) {
    if (!targetPoint) return false;
    target = PlaceTargetOnAxis(*targetPoint, Random::Range(minTargetY, maxTargetY));
    return true;
  }
};

// A shell that drops on a curve to a random height under its own axis, pulled toward the middle of the screen,
// and there releases two bullets out to either side.
struct bulletMenemy23Parameter {
  float speedMove = 3;  // units a second
  int damage = 30;
  void Describe(Fields& f);
};
class bulletMenemy23 : public DroppingShell<bulletMenemy23Parameter> {
 public:
  using bulletParameter = bulletMenemy23Parameter;
  static constexpr float kPullToMiddle = 0.7f;  // world units at most
  static constexpr float kSideTurn = 90;        // degrees either way of up
  static constexpr int kPathResolution = 10;

 protected:
  void OnEnable() override { startMove(); }
  void OnTriggerEnter(Collider& other) override;

 private:
  void startMove();
  void moveDone();
};

// A shell that drops in a straight line to a random height under its own axis, then releases rings of bullets
// and leaves. It never hurts by itself.
struct BulletGun2MEnemy24Parameter {
  float speedMove = 3;  // units a second
  int damage = 30;
  int totalDirection = 8;         // bullets a ring
  int maxBulletBurst = 2;         // rings
  float delaySpawnBullet = 0.2f;  // seconds between rings
  void Describe(Fields& f);
};
class BulletGun2MEnemy24 : public DroppingShell<BulletGun2MEnemy24Parameter> {
 public:
  using bulletParameter = BulletGun2MEnemy24Parameter;

 protected:
  void OnEnable() override { startMove(); }

 private:
  void startMove();
  Routine moveDone();
};

// A shell that follows a path drawn on its template, turned by how far its firing angle is from the angle the
// path was drawn at, and mirrored by its local scale, so twins fired with x scales 1 and -1 curl apart.
class BulletGun1MEnemy24 : public DamageBulletEnemy {
 public:
  struct Parameter {
    int damageBullet = 30;
    float speedBullet = 3;  // units a second
    void Describe(Fields& f);
  };
  static constexpr int kPathResolution = 10;

  void Describe(Fields& f) override;
  // The drawn path's world points for a shell at `at`, turned `angle` degrees, with local scale `scale`.
  static void PathPoints(const std::vector<Vec3>& drawn, Vec2 at, float angle, Vec2 scale, std::vector<Vec2>& out);

  Ref<PathComponent> bulletOrbit;
  Ref<TrailRenderer> trail;
  Template effectExplosion;
  float defAngle = 180;  // degrees
  std::vector<Parameter> bulletPara;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine delayStart();
  void startMove();
  void MoveDone();
  void ShowEffect();
};

// A shell that swerves aside and down in half a second, then crosses the point where the player's ship was and
// flies on as far again.
class BulletTweenPath : public DamageBulletEnemy {
 public:
  static constexpr int kDamage = 10;
  static constexpr float kSwerveSeconds = 0.5f;
  static constexpr int kSwerveTurnMin = -10, kSwerveTurnEnd = 10;  // degrees, whole
  static constexpr float kSwerveMin = 1, kSwerveMax = 2;           // world units
  static constexpr float kNoShipX = 2, kNoShipY = -4;              // where it aims with no ship
  static constexpr int kPathResolution = 10;

  void Describe(Fields& f) override;
  void SetParameterDifficultly();
  // Where the swerve of a shell at `at` turned `z` degrees ends, for the drawn turn and distance.
  static Vec2 SwerveTarget(Vec2 at, float z, float turn, float distance);

  AnimationCurve curverOrbit1, curverOrbit2;
  float speedOrbit2 = 2.7f;  // units a second
  float delayOrbit2 = 0;     // seconds

 protected:
  void OnWake() override;
  void OnEnable() override { MoveToOrbit1(); }
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void MoveToOrbit1();
  Routine DelayMoveToOrbit2();
};

}  // namespace sw
