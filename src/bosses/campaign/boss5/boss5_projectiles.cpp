/*
 * Flies three kinds of boss-5 shot, all along their own down axis, which is why speeds and forces
 * are applied to minus `up`. The small bullet is thrown, turns once toward the ship and is thrown
 * again; the wing bullet bounces between fixed bounds; the missile goes straight. They are reused,
 * so OnEnable restores what an earlier flight left changed.
 */
#include "bosses/campaign/boss5/boss5_projectiles.hpp"

#include <cmath>

#include "bosses/campaign/common/boss_aim.hpp"
#include "enemies/projectiles/hit_rule.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "foundation/state/game_config.hpp"
#include "platform/engine.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw::Boss4::Manager {

SW_COMPONENT(Bullet_boss5_small);
SW_COMPONENT(Bullet_boss5_CannonWing);
SW_COMPONENT(Missile_boss5);
[[maybe_unused]] static const bool kMissileTimeAction =
    RegisterAction<Missile_boss5>("Time", &Missile_boss5::StartTime);

namespace {
constexpr float kDegrees = 57.29578f;  // per radian
}  // namespace

// ---- The thrown bullet.

void Bullet_boss5_small::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("_renderer", _renderer)("_spark", _spark, kOptional)("forcePower", forcePower)("linearDrag", linearDrag)("lifeTime",
                                                                                                             lifeTime);
}

void Bullet_boss5_small::OnWake() {
  _rigid = Get<Body>();
  _collider = Get<Collider>();
  m_transform = transform();
  tf_player = PlayerTransform();
}

void Bullet_boss5_small::OnEnable() {
  BulletDamage = GameConfig::DamageBulletEnemy[kDamageIndex];
  if (Collider* c = _collider.get()) c->SetEnabled(true);
  if (Object* body = _renderer.get()) body->SetActive(true);
  flight_ = StartRoutine(Trajectory());
}

void Bullet_boss5_small::Throw() {
  if (Body* body = _rigid.get()) body->AddImpulse(m_transform->up() * -forcePower);
}

Routine Bullet_boss5_small::Trajectory() {
  Body& body = *_rigid;
  body.WakeUp();
  // Set on each flight, as the second leg leaves the drag at 0 on a reused bullet.
  body.SetLinearDrag(linearDrag);
  Throw();
  co_await Seconds(lifeTime);
  detectTarget();
  if (ParticleSystem* spark = _spark.get()) spark->Play();
  body.Sleep();
  body.SetLinearDrag(0);
  body.WakeUp();
  // The impulse follows the angle of this moment, so the turn in detectTarget has to come first.
  // The drag is 0 by now, so this leg is not slowed by it.
  Throw();
  co_await Seconds(lifeTime);
  StartRoutine(DisableObject());
}

// Turned once, where the ship is now: it does not follow the ship afterwards.
void Bullet_boss5_small::detectTarget() {
  if (!tf_player) tf_player = PlayerTransform();
  if (const Transform* player = tf_player.get())
    m_transform->SetRotation(BossAim::DownAt(m_transform->position(), player->position()));
}

// A hit ends the flight as well, so the bullet neither turns nor is thrown again while it vanishes.
void Bullet_boss5_small::OnTriggerEnter(Collider& other) {
  if (!HitShip(TargetRule::Standard, other, m_transform->position(), BulletDamage)) return;
  StopRoutine(flight_);
  StartRoutine(DisableObject());
}

Routine Bullet_boss5_small::DisableObject() {
  if (Object* body = _renderer.get()) body->SetActive(false);
  if (ParticleSystem* spark = _spark.get()) spark->Play();
  if (Body* body = _rigid.get()) body->Sleep();
  // A hidden bullet must not hit during the wait, which gives the spark time to show before the
  // object goes back to the pool.
  if (Collider* c = _collider.get()) c->SetEnabled(false);
  co_await Seconds(kVanishSeconds);
  Pool::Despawn(object());
}

void Bullet_boss5_small::OnDisable() {
  // Ends a flight or a vanishing still under way, so that neither carries on into the bullet's
  // next use.
  StopAllRoutines();
  if (Body* body = _rigid.get()) body->Sleep();
}

// ---- The bouncing bullet.

void Bullet_boss5_CannonWing::OnWake() {
  m_transform = transform();
  rigid = Get<Body>();
}

// The guard is lowered on every use: a bullet put away between a bounce and the guard's end bounces again.
void Bullet_boss5_CannonWing::OnEnable() {
  iCheck = false;
  rigid->SetVelocity(m_transform->up() * -kSpeed);
  StartRoutine(OnReflect());
}

Routine Bullet_boss5_CannonWing::OnReflect() {
  for (;;) {
    if (!iCheck) {
      const Vec2 p = m_transform->position();
      // Top and bottom are tested first, so in a corner only the vertical direction turns; the
      // side follows once the guard is down, if the bullet is still beyond it.
      if (p.y <= -kHalfHeight || p.y >= kHalfHeight)
        Reflect({0, 1});
      else if (p.x <= -kHalfWidth || p.x >= kHalfWidth)
        Reflect({1, 0});
    }
    co_await NextFrame();
  }
}

void Bullet_boss5_CannonWing::Reflect(Vec2 normal) {
  // Without the guard a bullet still outside the bound on the next frame would be turned back
  // outward.
  iCheck = true;
  StartRoutine(DelayReturnReflectState());
  const Vec2 up = m_transform->up();
  const float along = up.x * normal.x + up.y * normal.y;
  // Mirrors `up` in the edge: (0.6, 0.8) with normal (0, 1) has `along` 0.8 and becomes (0.6,
  // -0.8), so the velocity keeps its x and flips its y.
  Vec2 r{up.x - 2 * along * normal.x, up.y - 2 * along * normal.y};
  const float length = std::sqrt(r.x * r.x + r.y * r.y);
  if (length > 0) r = {r.x / length, r.y / length};
  // The arc tangent measures from the x axis while `up` at angle 0 is the y axis, hence the 90:
  // (0, 1) gives 90 - 90 = 0.
  m_transform->SetRotation(std::atan2(r.y, r.x) * kDegrees - 90);
  rigid->SetVelocity(r * -kSpeed);
}

Routine Bullet_boss5_CannonWing::DelayReturnReflectState() {
  co_await Seconds(kBounceGuard);
  iCheck = false;
}

// ---- The missile.

void Missile_boss5::Describe(Fields& f) {
  f("_renderer", _renderer)("_rigid", _rigid)("_collider", _collider)("speed", speed)("lifeTime", lifeTime);
}

void Missile_boss5::OnWake() { m_trasform = transform(); }

void Missile_boss5::OnEnable() {
  if (Object* body = _renderer.get()) body->SetActive(true);
  if (Collider* c = _collider.get()) c->SetEnabled(true);
  if (Body* body = _rigid.get()) body->SetVelocity(m_trasform->up() * -speed);
}

Routine Missile_boss5::HideAndWait() {
  if (Object* body = _renderer.get()) body->SetActive(false);
  if (Collider* c = _collider.get()) c->SetEnabled(false);
  // Here `lifeTime` is a wait with the picture and collider already off; OnEnable turns both on
  // again.
  co_await Seconds(lifeTime);
}

}  // namespace sw::Boss4::Manager
