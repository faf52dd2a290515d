/*
 * Flies four kinds of pooled enemy shell by tweens. Being enabled plans a flight from where the
 * shell stands, and the tween's end callback releases bullets, shows an effect or starts the next
 * leg before the shell goes back to the pool. A hit on the ship can end three of the four flights
 * early. Being disabled runs SettleShell, so no callback or wait from one flight carries over into
 * the next use of the same object.
 */
#include "enemies/projectiles/path_shells.hpp"

#include "battle/enemy/enemy_links.hpp"
#include "battle/recipes/aim.hpp"
#include "battle/recipes/by_difficulty.hpp"
#include "enemies/later/difficulty_records.hpp"
#include "enemies/projectiles/hit_rule.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "foundation/state/tags.hpp"

namespace sw {

namespace {

const ByDifficulty<float> kCrossingSpeed{2.7f, 4.0f, 5.0f};  // units a second
const ByDifficulty<float> kCrossingDelay{0, 0, 0};           // seconds

}  // namespace

// Pooled shells are reused, so a tween or routine left running here would go on moving or
// despawning the object in its next flight.
void SettleShell(Component& shell) {
  shell.StopAllRoutines();
  Tween::Kill(shell.transform());
}

// Setting the world point first turns the height into a local y, and zeroing the local x then
// drops the point onto the shell's axis. For an upright shell at (2, 4) and height -2, world (0,
// -2) is local (-2, -6), which becomes (0, -6), or world (2, -2). With a tilted shell the final
// world height can differ from `height`.
Vec2 PlaceTargetOnAxis(Transform& targetPoint, float height) {
  targetPoint.SetPosition({0, height});
  targetPoint.SetLocalPosition({0, targetPoint.localPosition().y});
  return targetPoint.position();
}

// The curved drop with two side bullets.

void bulletMenemy23Parameter::Describe(Fields& f) { f("speedMove", speedMove)("damage", damage); }

void bulletMenemy23::startMove() {
  Vec2 target;
  if (!PlaceTarget(target)) return;
  // The pull goes toward x = 0 but may pass it: a target at x = 0.2 can end anywhere from 0.2 to
  // -0.5. A target at exactly 0 is pushed to the right.
  target.x += target.x > 0 ? Random::Range(-kPullToMiddle, 0.f) : Random::Range(0.f, kPullToMiddle);
  targetPoint->SetPosition(target);
  Vec2 from = transform().position();
  const Vec2 waypoints[] = {(from + target) * 0.5f, target};
  Tween::Path(transform(), waypoints, Current().speedMove, PathKind::CatmullRom, kPathResolution)
      .BySpeed()
      .Ease(curveMove)
      .OnDone(*this, [this] { moveDone(); });
}

// The side bullets take fixed turns of 90 and -90 degrees, whatever way the shell itself is
// turned.
void bulletMenemy23::moveDone() {
  Vec2 at = transform().position();
  Pool::Spawn(miniBulletPrefab, at, kSideTurn);
  Pool::Spawn(miniBulletPrefab, at, -kSideTurn);
  Pool::Despawn(object());
}

void bulletMenemy23::OnTriggerEnter(Collider& other) {
  BurstOnHit(*this, other, Tags::Explosion_Spark, Current().damage);
}

// The straight drop that bursts into rings.

void BulletGun2MEnemy24Parameter::Describe(Fields& f) {
  f("speedMove", speedMove)("damage", damage)("totalDirection", totalDirection)("maxBulletBurst", maxBulletBurst);
  f("delaySpawnBullet", delaySpawnBullet);
}

void BulletGun2MEnemy24::startMove() {
  Vec2 target;
  if (!PlaceTarget(target)) return;
  Tween::Move(transform(), target, Current().speedMove).BySpeed().Ease(curveMove).OnDone(*this, [this] {
    // The rings are spread over time, so the end of the drop has to start a routine rather than do
    // the work in the callback.
    StartRoutine(moveDone());
  });
}

Routine BulletGun2MEnemy24::moveDone() {
  // The record is copied once, so all the rings share one set of numbers across the waits. With 2
  // rings 0.2 s apart they leave at 0 and 0.2 s, and the shell goes at 0.4 s, since the wait also
  // follows the last ring.
  const bulletParameter p = Current();
  // The rings stand square to the screen whatever the shell's own turn.
  for (int burst = 0; burst < p.maxBulletBurst && p.totalDirection > 0; ++burst) {
    Ring(miniBulletPrefab, transform().position(), p.totalDirection, 0);
    co_await Seconds(p.delaySpawnBullet);
  }
  Pool::Despawn(object());
}

// The drawn path, turned and mirrored.

void BulletGun1MEnemy24::Parameter::Describe(Fields& f) { f("damageBullet", damageBullet)("speedBullet", speedBullet); }

void BulletGun1MEnemy24::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("bulletOrbit", bulletOrbit)("trail", trail, kOptional)("effectExplosion", effectExplosion, kOptional);
  f("defAngle", defAngle)("bulletPara", bulletPara, kChild);
}

// Scales first, then turns, then moves to `at`; the mirror therefore acts on the path as drawn.
// With angle 180 and `at` (0, 5), the drawn point (1, -2) lands on (-1, 7) at scale (1, 1) and on
// (1, 7) at scale (-1, 1).
void BulletGun1MEnemy24::PathPoints(const std::vector<Vec3>& drawn, Vec2 at, float angle, Vec2 scale,
                                    std::vector<Vec2>& out) {
  out.clear();
  for (const Vec3& w : drawn) out.push_back(at + Vec2{w.x * scale.x, w.y * scale.y}.Rotated(angle));
}

void BulletGun1MEnemy24::OnWake() { BulletDamage = RecordFor(bulletPara).damageBullet; }

void BulletGun1MEnemy24::OnEnable() {
  Tween::Kill(transform());
  StartRoutine(delayStart());
}

Routine BulletGun1MEnemy24::delayStart() {
  co_await NextFrame();  // whoever fired it has set its scale by now
  startMove();
}

void BulletGun1MEnemy24::startMove() {
  const PathComponent* orbit = bulletOrbit.get();
  if (!orbit) return;
  Transform& self = transform();
  std::vector<Vec2> points;
  // Only the difference from the drawn angle turns the path: with `defAngle` 180, a shell fired at
  // 200 degrees has its path turned by 20.
  PathPoints(orbit->waypoints, self.position(), self.rotation() - defAngle, self.localScale(), points);
  Tween::Path(self, points, RecordFor(bulletPara).speedBullet, PathKind::CatmullRom, kPathResolution)
      .BySpeed()
      .Ease(orbit->ease)
      .OnDone(*this, [this] { MoveDone(); });
}

void BulletGun1MEnemy24::ShowEffect() {
  if (effectExplosion) Pool::Spawn(effectExplosion, transform().position(), transform().rotation());
}

void BulletGun1MEnemy24::MoveDone() {
  ShowEffect();
  Pool::Despawn(object());
}

void BulletGun1MEnemy24::OnTriggerEnter(Collider& other) {
  if (!HitShip(TargetRule::Standard, other, transform().position(), RecordFor(bulletPara).damageBullet)) return;
  ShowEffect();
  Pool::Despawn(object());
}

void BulletGun1MEnemy24::OnDisable() {
  SettleShell(*this);
  // The trail is emptied so that the next flight does not start with points left from this one.
  ClearTrail(trail.get());
}

// The swerve and the crossing.

void BulletTweenPath::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("curverOrbit1", curverOrbit1)("curverOrbit2", curverOrbit2)("speedOrbit2", speedOrbit2);
  f("delayOrbit2", delayOrbit2);
}

// Called on wake and not on enable, so a reused shell keeps the speed and delay it woke with.
void BulletTweenPath::SetParameterDifficultly() {
  kCrossingSpeed.CopyCurrent(speedOrbit2);
  kCrossingDelay.CopyCurrent(delayOrbit2);
}

void BulletTweenPath::OnWake() {
  BulletDamage = kDamage;
  SetParameterDifficultly();
}

// The absolute value makes the swerve go down or level, and the test on `z` picks the side. With z
// 180, turn 10 and distance 2, theta is 280 degrees, `side` is -1.97 and `drop` 0.35, so the shell
// ends 1.97 to the right and 0.35 lower; z 170 with turn 0 mirrors this to the left.
Vec2 BulletTweenPath::SwerveTarget(Vec2 at, float z, float turn, float distance) {
  float theta = (z + turn + 90) * kDegToRad;
  float side = distance * std::sin(theta), drop = std::fabs(distance * std::cos(theta));
  return {z < 180 ? at.x + side : at.x - side, at.y - drop};
}

void BulletTweenPath::MoveToOrbit1() {
  Transform& self = transform();
  Vec2 to =
      SwerveTarget(self.position(), self.rotation(), static_cast<float>(Random::Range(kSwerveTurnMin, kSwerveTurnEnd)),
                   Random::Range(kSwerveMin, kSwerveMax));
  // Without BySpeed the third argument is a duration, so the swerve takes half a second whether it
  // is short or long.
  Tween::Move(self, to, kSwerveSeconds).Ease(curverOrbit1).OnDone(*this, [this] { StartRoutine(DelayMoveToOrbit2()); });
}

Routine BulletTweenPath::DelayMoveToOrbit2() {
  co_await Seconds(delayOrbit2);
  // Both points are read after the delay, so the shell aims at where the ship is as the crossing
  // starts and ignores its later moves.
  Vec2 p0 = transform().position();
  const Transform* ship = PlayerTransform();
  Vec2 p1 = ship ? ship->position() : Vec2{Random::Range(-kNoShipX, kNoShipX), kNoShipY};
  // The second point mirrors the start through the first: from (1, 3) through (0, -1) the shell
  // flies on to (-1, -5).
  const Vec2 waypoints[] = {p1, p1 * 2.f - p0};
  Tween::Path(transform(), waypoints, speedOrbit2, PathKind::Linear, kPathResolution)
      .BySpeed()
      .Ease(curverOrbit2)
      .OnDone(*this, [this] { Pool::Despawn(object()); });
}

void BulletTweenPath::OnTriggerEnter(Collider& other) { BurstOnHit(*this, other, Tags::Explosion_Spark, BulletDamage); }

void BulletTweenPath::OnDisable() { SettleShell(*this); }

SW_COMPONENT(bulletMenemy23);
SW_COMPONENT(BulletGun2MEnemy24);
SW_COMPONENT(BulletGun1MEnemy24);
SW_COMPONENT(BulletTweenPath);

}  // namespace sw
