/*
 * Moves five kinds of pooled enemy bullet whose speed, turn, pull or size changes in flight.
 * Enabling a bullet resets the values its last flight used up; a frame step or a routine then
 * drives its body, position or scale. A life timer, the end of the flight or a hit on the ship
 * leads to the despawn, in three of the kinds after an explosion has shown for a moment. What a
 * vanish switched off must be switched on again, on disable or on the next enable, or a reused
 * bullet would come out unseen or unable to hit.
 */
#include "enemies/projectiles/shaped_flight_bullets.hpp"

#include <cmath>

#include "battle/damage/health_manager.hpp"
#include "battle/enemy/enemy_links.hpp"
#include "enemies/projectiles/bullet_bases.hpp"
#include "enemies/projectiles/hit_rule.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "foundation/state/game_config.hpp"
#include "foundation/state/tags.hpp"
#include "platform/core/if_set.hpp"

namespace sw {

namespace {

// Accepts null, so callers can pass a part the bullet does not have.
void Switch(Component* c, bool on) {
  if (c) c->SetEnabled(on);
}

// Every frame step here holds still while the game is paused: frames go on at time scale 0.
bool Paused() { return Time::scale() <= 0; }

}  // namespace

// Each entry is the starting speed, the top speed and the gain a frame. The first climbs from 0 to
// 9 by 0.25 in 36 frames, about 0.6 s at 60 frames a second.
const ByDifficulty<BulletMenemy15::Speeds> BulletMenemy15::kSpeeds{{0, 9, 0.25f}, {1, 12, 0.3f}, {2, 15, 0.35f}};

// The medium homing bullet.

void mEnemy18_bullet_medium::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("m_renderer", m_renderer)("m_explosion", m_explosion)("baseMoveSpeed", baseMoveSpeed);
  f("baseRotateSpeed", baseRotateSpeed)("baseTimeHoming", baseTimeHoming)("baseLifeTime", baseLifeTime);
  f("BaseDamage", BaseDamage);
}

void mEnemy18_bullet_medium::OnWake() {
  m_transform = transform();
  m_collider = Get<Collider>();
  m_rigid = Get<Body>();
}

void mEnemy18_bullet_medium::OnStart() {
  BulletDamage = BaseDamage;
  // There may be no ship yet; OnFrame goes on looking while the target is empty.
  if (Transform* ship = PlayerTransform()) m_target = *ship;
}

// Undoes Vanish, which turned the collider and sprite off and set both speeds to 0. Homing time
// and turn gain are drawn anew for each flight, so bullets fired together do not all curve alike.
void mEnemy18_bullet_medium::OnEnable() {
  Switch(m_collider.get(), true);
  ShowIfSet(m_renderer, true);
  timeHoming = Random::Range(baseTimeHoming - kHomingJitter, baseTimeHoming + kHomingJitter);
  moveSpeed = baseMoveSpeed;
  rotateSpeed = Random::Range(baseRotateSpeed - kTurnJitter, baseRotateSpeed + kTurnJitter);
  StartRoutine(lifeTime());
}

void mEnemy18_bullet_medium::OnFrame() {
  if (Paused()) return;
  // With no target the body keeps its last velocity and the homing time stands still; a ship found
  // in this frame is steered at from the next.
  if (!m_target) {
    if (Transform* ship = PlayerTransform()) m_target = *ship;
    return;
  }
  Body* body = m_rigid.get();
  if (!body) return;
  if (timeHoming > 0) {
    timeHoming -= Time::delta();
    // The vector from the ship to the bullet against the up axis turns the nose onto the ship.
    SteerAlong(*body, transform().up(), transform().position() - m_target->position(), rotateSpeed, moveSpeed);
  } else {
    // The spin left by the last steering step would keep turning the bullet, and its course with
    // it.
    body->SetAngularVelocity(0);
  }
  // The velocity is set again each frame because turning the body does not turn its velocity. Once
  // Vanish has set `moveSpeed` to 0, this line also brings the bullet to a halt.
  body->SetVelocity(transform().up() * moveSpeed);
}

Routine mEnemy18_bullet_medium::lifeTime() {
  co_await Seconds(baseLifeTime);
  co_await Vanish();
}

// The collider goes off first, so the bullet cannot hit again while its explosion shows. The
// object stays alive until the wait is over, as the explosion belongs to it.
Routine mEnemy18_bullet_medium::Vanish() {
  Switch(m_collider.get(), false);
  ShowIfSet(m_renderer, false);
  rotateSpeed = moveSpeed = 0;
  if (Body* body = m_rigid.get()) body->SetAngularVelocity(0);
  ShowIfSet(m_explosion, true);
  co_await Seconds(kVanishSeconds);
  Pool::Despawn(object());
}

void mEnemy18_bullet_medium::OnTriggerEnter(Collider& other) {
  if (!HitShip(TargetRule::Standard, other, transform().position(), BulletDamage)) return;
  StartRoutine(Vanish());
}

// Only the explosion is put back here; OnEnable restores the collider and the sprite.
void mEnemy18_bullet_medium::OnDisable() {
  ShowIfSet(m_explosion, false);
  StopAllRoutines();
}

// The fire ball.

void BulletFireBall::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("moveSpeed", moveSpeed);
}

void BulletFireBall::OnWake() { myRigid = Get<Body>(); }

void BulletFireBall::OnEnable() {
  BulletDamage = GameConfig::DamageBulletEnemy[kDamageIndex];
  rotateSpeed = kTurnRate;
  timeHoming = kHomingSeconds;
  StartRoutine(Fly());
}

Routine BulletFireBall::Fly() {
  // Waiting a frame lets the push use the direction the bullet has after the frame it was spawned
  // in.
  co_await NextFrame();
  Body* body = myRigid.get();
  if (body) body->SetVelocity(transform().right() * moveSpeed);
  co_await Seconds(Random::Range(kMinLaunch, kMaxLaunch));
  while (timeHoming > 0 && body) {
    if (!Paused()) {
      if (Transform* ship = PlayerTransform()) {
        SteerAlong(*body, transform().right(), ship->position() - transform().position(), rotateSpeed, moveSpeed);
      } else {  // no ship: it holds its course
        body->SetAngularVelocity(0);
        body->SetVelocity(transform().right() * moveSpeed);
      }
      // Homing time runs down with or without a ship, but not while paused, so the loop ends even
      // if no ship appears.
      timeHoming -= Time::delta();
      // The loss is per frame, not per second, so the turn weakens faster at higher frame rates.
      // The last step may take it below `kMinTurn` by less than one `kTurnLoss`.
      if (rotateSpeed > kMinTurn) rotateSpeed -= kTurnLoss;
    }
    co_await NextFrame();
  }
  // With the spin stopped, the bullet coasts straight on at the velocity it last had.
  if (body) body->SetAngularVelocity(0);
  co_await Seconds(kCoastSeconds);
  Pool::Despawn(object());
}

void BulletFireBall::OnTriggerEnter(Collider& other) { BurstOnHit(*this, other, Tags::Explosion_Small, BulletDamage); }

void BulletFireBall::OnDisable() { StopAllRoutines(); }

// The drifting bullet.

void BulletEnemy9::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("m_renderer", m_renderer);
}

void BulletEnemy9::OnWake() {
  m_transform = transform();
  m_rigid = Get<Body>();
  m_collider = Get<CircleCollider>();
  // A child index is valid only below the count, so each child is looked up only if it is there; a
  // missing one leaves its reference empty and ShowIfSet passes over it.
  if (transform().childCount() > kExplosionChild) m_explosion = transform().child(kExplosionChild).object();
  if (transform().childCount() > kEffectChild) effectBullet = transform().child(kEffectChild).object();
  BulletDamage = GameConfig::DamageBulletEnemy[kDamageIndex];
}

void BulletEnemy9::OnEnable() {
  HealthManager* ship = EnemyLinks::Player();
  // Looked up on each enable, since the ship of an earlier flight may be gone.
  m_player = ship ? Ref<Object>(ship->object()) : Ref<Object>();
  followSpeed = Random::Range(kMinFollow, kMaxFollow);
  ShowIfSet(effectBullet, true);
  if (CircleCollider* c = m_collider.get()) c->radius = kLaunchRadius;
  isFollow = false;
  speed = static_cast<float>(Random::Range(kMinSpeed, kMaxSpeed));
  if (Body* body = m_rigid.get()) {
    // Launch or a hit put the body to sleep in the last flight, so it is woken before the impulse,
    // which goes along the down axis for a positive speed.
    body->WakeUp();
    body->AddImpulse(transform().up() * -speed);
  }
  StartRoutine(Launch());
  StartRoutine(LifeTime());
}

// Hands the bullet over from physics to OnFrame: the sleeping body drops its launch speed, and
// only then does `isFollow` let the frame step move the transform. Without the sleep both would
// move it at once.
Routine BulletEnemy9::Launch() {
  co_await Seconds(kLaunchSeconds);
  if (CircleCollider* c = m_collider.get()) c->radius = kDriftRadius;
  if (Body* body = m_rigid.get()) body->Sleep();  // it stops
  isFollow = true;
}

void BulletEnemy9::OnFrame() {
  if (!isFollow || Paused()) return;
  if (!m_player) {  // the ship it was fired at is gone: it drifts toward the next one
    if (HealthManager* ship = EnemyLinks::Player()) m_player = ship->object();
    return;
  }
  Vec2 at = transform().position(), ship = m_player->transform().position();
  distance = Vec2::Distance(at, ship);
  // The pull grows as the bullet nears the ship, up to 1 unit a second. With `followSpeed` 2 it
  // drifts at 0.5 units a second from 4 units away and at the full 1 from 2 units or less. The
  // test for 0 avoids dividing by zero when the bullet is on the ship.
  suction = distance > 0 ? std::clamp(followSpeed / distance, 0.f, 1.f) : 1;
  transform().SetPosition(MoveTowards(at, ship, suction * Time::delta()));
}

Routine BulletEnemy9::LifeTime() {
  co_await Seconds(kLifeSeconds);
  co_await Vanish(false);
}

// Clearing `isFollow` ends the drift, so the explosion stays in place. Only a hit puts the body to
// sleep here, as it can come during the launch, while the impulse still carries the bullet.
Routine BulletEnemy9::Vanish(bool hit) {
  ShowIfSet(m_explosion, true);
  Switch(m_collider.get(), false);
  Switch(m_renderer.get(), false);
  ShowIfSet(effectBullet, false);
  isFollow = false;
  if (hit)
    if (Body* body = m_rigid.get()) body->Sleep();
  co_await Seconds(kVanishSeconds);
  Pool::Despawn(object());
}

void BulletEnemy9::OnTriggerEnter(Collider& other) {
  if (!HitShip(TargetRule::Standard, other, transform().position(), BulletDamage)) return;
  StartRoutine(Vanish(true));
}

// Puts back the collider and sprite that Vanish turned off; OnEnable does the same for the effect
// and the launch radius.
void BulletEnemy9::OnDisable() {
  ShowIfSet(m_explosion, false);
  Switch(m_collider.get(), true);
  Switch(m_renderer.get(), true);
  StopAllRoutines();
}

// The growing bullet.

void BulletEnemy13::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("m_renderer", m_renderer)("m_explosion", m_explosion)("speed", speed)("scaleSpeed", scaleSpeed);
  f("f_lifeTime", f_lifeTime)("scaleValue", scaleValue);
}

void BulletEnemy13::OnWake() {
  m_transform = transform();
  m_rigid = Get<Body>();
  m_collider = Get<Collider>();
}

void BulletEnemy13::OnEnable() {
  // The push first: a transform of no size has no axes to push along.
  if (Body* body = m_rigid.get()) body->AddImpulse(transform().up() * speed);
  transform().SetLocalScale({0, 0});
  BulletDamage = GameConfig::DamageBulletEnemy[kDamageIndex];
  StartRoutine(LifeTime());
}

void BulletEnemy13::OnFrame() {
  // One axis is enough to read, because x and y are set to the same value throughout.
  float now = transform().localScale().x;
  if (Paused() || now >= scaleValue) return;
  // The scale grows as a point on the diagonal of its three axes: each axis gains the step over √3.
  static const float kDiagonal = std::sqrt(3.f);
  float step = scaleSpeed * Time::delta() / kDiagonal;
  // MoveTowards stops at `scaleValue`, so a long frame cannot overshoot it. At `scaleSpeed` 2 each
  // axis gains about 1.15 a second.
  float next = MoveTowards(now, scaleValue, step);
  transform().SetLocalScale({next, next});
}

Routine BulletEnemy13::LifeTime() {
  co_await Seconds(f_lifeTime);
  co_await Vanish();
}

// Passes on the routine that FadeSpriteShot returns and is no coroutine itself, so the arguments
// are evaluated as soon as Vanish is called.
Routine BulletEnemy13::Vanish() {
  return FadeSpriteShot(object(), m_rigid, m_collider, m_renderer, m_explosion, kVanishSeconds);
}

void BulletEnemy13::OnTriggerEnter(Collider& other) {
  if (!HitShip(TargetRule::Standard, other, transform().position(), BulletDamage)) return;
  StopAllRoutines();  // the life timer first, so the burst runs once
  StartRoutine(Vanish());
}

void BulletEnemy13::OnDisable() {
  ReviveSpriteShot(m_rigid.get(), m_collider.get(), m_renderer.get());
  ShowIfSet(m_explosion, false);
  StopAllRoutines();
}

// The speeding bullet.

void BulletMenemy15::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("BulletDamage_Normal", BulletDamage_Normal)("BulletDamage_Hard", BulletDamage_Hard);
  f("BulletDamage_Crazy", BulletDamage_Crazy);
}

void BulletMenemy15::OnWake() {
  _rigibody = Get<Body>();
  if (TrailRenderer* trail = object().GetInChildren<TrailRenderer>(true)) _trail = *trail;
}

void BulletMenemy15::ResetParameter() {
  Speeds s{minSpeed, maxSpeed, deltaSpeed};
  if (!kSpeeds.CopyCurrent(s)) return;  // another difficulty keeps what it had
  minSpeed = s.minSpeed, maxSpeed = s.maxSpeed, deltaSpeed = s.deltaSpeed;
  // Built anew on each call, so the damage follows the values in this bullet's own fields, while
  // the speeds come from the shared table.
  const ByDifficulty<int> damage{BulletDamage_Normal, BulletDamage_Hard, BulletDamage_Crazy};
  damage.CopyCurrent(BulletDamage);
}

void BulletMenemy15::OnEnable() {
  ResetParameter();
  Tween::Kill(transform());
  // Starting below the top speed is what sets OnFrame going again for a reused bullet.
  currentSpeed = minSpeed;
}

void BulletMenemy15::OnFrame() {
  if (Paused() || currentSpeed >= maxSpeed) return;
  currentSpeed += deltaSpeed;  // per frame, whatever the frame's length
  if (Body* body = _rigibody.get()) body->SetVelocity(transform().up() * currentSpeed);
  // Reached once a flight, as later frames return at the top, so one leave timer starts and the
  // body keeps its last velocity. The final speed can pass the maximum by less than one step: 1
  // plus 37 steps of 0.3 gives 12.1 against 12.
  if (currentSpeed >= maxSpeed) StartRoutine(LeaveAfter(kLeaveSeconds));
}

Routine BulletMenemy15::LeaveAfter(float seconds) {
  co_await Seconds(seconds);
  Leave();
}

// Both the timer and a hit end here. Stopping the routines drops a leave timer still waiting when
// a hit comes first.
void BulletMenemy15::Leave() {
  Tween::Kill(transform());
  transform().SetParent(nullptr, true);
  StopAllRoutines();
  Pool::Despawn(object());
}

void BulletMenemy15::OnTriggerEnter(Collider& other) {
  // The place is read before the hit is dealt, so the damage and the explosion use the same point,
  // and Leave comes last because it gives the object back.
  Vec2 at = transform().position();
  if (!HitShip(TargetRule::Standard, other, at, BulletDamage)) return;
  EnemyLinks::Explosion(Tags::Explosion_Spark, at);
  Leave();
}

void BulletMenemy15::OnDisable() { ClearTrail(_trail.get()); }

SW_COMPONENT(mEnemy18_bullet_medium);
SW_COMPONENT(BulletFireBall);
SW_COMPONENT(BulletEnemy9);
SW_COMPONENT(BulletEnemy13);
SW_COMPONENT(BulletMenemy15);

}  // namespace sw
