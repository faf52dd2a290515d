/*
 * Runs three kinds of pooled shot, each of which sets itself up again whenever it is enabled,
 * since one object serves many flights. The straight bullet gets its velocity once, the path
 * bullet hands its movement to a tween, and the missile is steered frame by frame in a coroutine.
 * Contact and a timer compete to end each flight by sending the shot back to the pool. Disabling
 * then stops what is still running and clears the trail, so nothing carries over into the next
 * flight.
 */
#include "enemies/projectiles/bullet_bases.hpp"

#include "battle/enemy/enemy_links.hpp"
#include "battle/recipes/by_difficulty.hpp"
#include "enemies/projectiles/hit_rule.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "enemies/projectiles/shot_recipe.hpp"
#include "foundation/state/tags.hpp"

namespace sw {

namespace {

constexpr int kPathResolution = 10;

// A hit that ends the shot: its own effect at the shot, or a spark when it has none; then back to the pool.
void StrikeAndGo(Component& shot, const Template& effect) {
  Vec2 at = shot.transform().position();
  if (effect)
    Pool::Spawn(effect, at, 0);
  else
    EnemyLinks::Explosion(Tags::Explosion_Spark, at);
  Pool::Despawn(shot.object());
}

}  // namespace

// With axis (0, 1) and the target at d = (1, 0) the cross product is 1, so a positive gain turns
// the body counterclockwise: the axis swings away from the target and the tail comes round to it.
// That is why a homing caller pairs a positive gain with a negative speed. The turn shrinks as the
// two line up and is zero when d points exactly along the axis or against it.
void SteerAlong(Body& body, Vec2 axis, Vec2 toward, float gain, float speed) {
  Vec2 d = toward.Normalized();
  body.SetAngularVelocity(Vec2::Cross(d, axis) * gain);
  body.SetVelocity(axis * speed);
}

// The straight bullet.

void BulletDirect::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("speed", speed)("lifeTime", lifeTime)("Damage_Normal", Damage_Normal)("Damage_Hard", Damage_Hard);
  f("Damage_Crazy", Damage_Crazy)("explosionEffect", explosionEffect, kOptional);
  f("effectDeSpawn", effectDeSpawn, kOptional);
}

void BulletDirect::OnWake() {
  _rigibody = Get<Body>();
  if (TrailRenderer* trail = object().GetInChildren<TrailRenderer>(true)) _trail = *trail;
}

void BulletDirect::OnEnable() {
  // Chosen on each enable rather than on waking, so a reused bullet follows the current
  // difficulty.
  ResetParameter();
  FlyStraight(_rigibody, transform().up() * speed);
  StartRoutine(ExpireAfter(*this, lifeTime, effectDeSpawn));
}

void BulletDirect::ResetParameter() {
  const ByDifficulty<int> damage{Damage_Normal, Damage_Hard, Damage_Crazy};
  damage.CopyCurrent(BulletDamage);
}

void BulletDirect::OnTriggerEnter(Collider& other) {
  if (!HitShip(TargetRule::Standard, other, transform().position(), BulletDamage)) return;
  StrikeAndGo(*this, explosionEffect);
}

void BulletDirect::OnDisable() {
  StopAllRoutines();
  if (Body* body = _rigibody.get()) body->SetVelocity({0, 0});
  ClearTrail(_trail.get());
}

// The path bullet.

namespace KZV {

void BulletOrbit::Describe(Fields& f) {
  f("speed", speed)("isDurationMove", isDurationMove)("lifetime", lifetime)("Damage_Normal", Damage_Normal);
  f("Damage_Hard", Damage_Hard)("Damage_Crazy", Damage_Crazy)("containPointOrbit", containPointOrbit);
  f("curveMove", curveMove, kOptional)("pathMode", pathMode)("pathType", pathType);
  f("trailBullet", trailBullet, kOptional)("effectHit", effectHit, kOptional)("BulletDamage", BulletDamage);
}

// The number of waypoints is fixed here, so containPointOrbit must be set before waking; StartMove
// refreshes the positions but never grows the list.
void BulletOrbit::OnWake() { waypoints.assign(static_cast<size_t>(containPointOrbit->childCount()), Vec2{}); }

void BulletOrbit::OnEnable() {
  ResetDamage();
  // Started before the path, so a bullet with no waypoints, for which StartMove returns early,
  // still expires.
  StartRoutine(ExpireAfter(*this, lifetime, effectHit));
  StartMove();
}

void BulletOrbit::ResetDamage() {
  const ByDifficulty<int> damage{Damage_Normal, Damage_Hard, Damage_Crazy};
  damage.CopyCurrent(BulletDamage);
}

void BulletOrbit::StartMove() {
  const Transform& points = *containPointOrbit;
  for (size_t i = 0; i < waypoints.size() && i < static_cast<size_t>(points.childCount()); ++i)
    waypoints[i] = points.child(static_cast<int>(i)).position();
  if (waypoints.empty()) return;
  // Held to the known kinds before the cast: -1 becomes 0, and 7 becomes Bezier.
  auto kind = static_cast<PathKind>(std::clamp(pathType, 0, static_cast<int>(PathKind::Bezier)));
  Tween path = Tween::Path(transform(), waypoints, speed, kind, kPathResolution);
  if (!curveMove.empty()) path.Ease(curveMove);
  // The same number changes meaning here: with speed 2, a path 10 units long takes 2 s by duration
  // but 5 s by speed.
  if (!isDurationMove) path.BySpeed();
  path.OnDone(*this, [this] { ActionMoveDone(); });
}

void BulletOrbit::OnTriggerEnter(Collider& other) {
  if (!HitShip(TargetRule::Standard, other, transform().position(), BulletDamage)) return;
  StrikeAndGo(*this, effectHit);
}

void BulletOrbit::OnDisable() {
  // The tween is separate from the routines, so it needs its own stop; otherwise it could go on
  // moving the bullet after its return to the pool.
  Tween::Kill(transform());
  StopAllRoutines();
  ClearTrail(trailBullet.get());
}

SW_COMPONENT(BulletOrbit);

}  // namespace KZV

// The missile.

void MissileBullet::ParaBullet::Describe(Fields& f) {
  f("moveSpeed", moveSpeed)("rotateSpeed", rotateSpeed)("timeFollow", timeFollow)("delayDestroy", delayDestroy);
  f("bulletDamage", bulletDamage);
}

void MissileBullet::Describe(Fields& f) {
  f("paraBullet/para", paraBullet)("_trail", _trail, kOptional)("isRandomDirection", isRandomDirection);
}

// With two records and difficulty 2, last is 1 and the index is held to 1, the harder of the two.
// Records past the third are not used. An empty list gives a record of zeros, so callers need no
// check of their own.
const MissileBullet::ParaBullet& MissileBullet::Current() const {
  static const ParaBullet kNone;
  if (paraBullet.empty()) return kNone;
  // The records go by difficulty; a value outside the table plays the nearest one rather than reading past it.
  int last = static_cast<int>(paraBullet.size()) - 1;
  return paraBullet[static_cast<size_t>(std::clamp(CurrentDifficulty(), 0, std::min(last, 2)))];
}

void MissileBullet::OnWake() { myRigid = Get<Body>(); }

void MissileBullet::OnEnable() {
  timeHoming = Current().timeFollow;
  StartRoutine(StartSpawn());
}

Routine MissileBullet::StartSpawn() {
  // The heading is read a frame after enabling, not during it.
  co_await NextFrame();
  if (Body* body = myRigid.get()) body->SetVelocity(transform().right() * -Current().moveSpeed);
  co_await Seconds(kLaunchSeconds);
  StartRoutine(Homing());
}

// With timeFollow 2 and delayDestroy 1 the missile lives about 0.1 + 2 + 1 = 3.1 s. Losing the
// ship ends the steering early but not the final wait, so the missile then goes sooner. Without a
// body the steering is skipped and only that wait remains.
Routine MissileBullet::Homing() {
  Body* body = myRigid.get();
  // Drawn once, outside the loop, so the missile curves steadily instead of jittering; the draw
  // runs from -50 to 49 and may be 0.
  int swerve = isRandomDirection ? Random::Range(kMinSwerve, kMaxSwerve) : 0;  // degrees a second
  while (timeHoming > 0 && body) {
    const ParaBullet& p = Current();
    if (Time::scale() > 0) {  // paused, neither its time nor its turn runs down
      if (isRandomDirection) {
        body->SetAngularVelocity(static_cast<float>(swerve));
        body->SetVelocity(transform().right() * -p.moveSpeed);
      } else if (Transform* ship = PlayerTransform()) {
        SteerAlong(*body, transform().right(), ship->position() - transform().position(), p.rotateSpeed, -p.moveSpeed);
      } else {
        timeHoming = 0;  // no ship to home on: the steering is over
        break;
      }
      timeHoming -= Time::delta();
    }
    co_await NextFrame();
  }
  // Only the turn is stopped; the velocity stays, which makes the last stretch straight.
  if (body) body->SetAngularVelocity(0);
  co_await Seconds(Current().delayDestroy);
  Pool::Despawn(object());
}

void MissileBullet::OnTriggerEnter(Collider& other) {
  BurstOnHit(*this, other, Tags::Explosion_Small, Current().bulletDamage);
}

void MissileBullet::OnDisable() {
  StopAllRoutines();
  ClearTrail(_trail.get());
}

SW_COMPONENT(BulletDirect);
SW_COMPONENT(MissileBullet);

}  // namespace sw
