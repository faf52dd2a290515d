/*
 * Launches four kinds of enemy shot and ends each through one shared vanish. An enable sends the
 * shot along its down axis and starts a life timer; when that runs out, or when a shot that stops
 * on impact hits a ship, threadDisable starts the vanish. The damage is copied into BulletDamage
 * at start and handed to HitShip on contact. Three of the shots take their parts, damage and timer
 * from StraightShot and differ in their speed, in who shows the explosion and in what a contact
 * does.
 */
#include "enemies/projectiles/straight_projectiles.hpp"

#include "enemies/projectiles/shot_kit.hpp"
#include "platform/core/if_set.hpp"

namespace sw {

namespace {

// The vanish of a straight shot: its body and collider, with or without its explosion child.
VanishParts StraightParts(Object& self, const Ref<Collider>& collider, const Ref<Object>& body,
                          const Ref<Object>& explosion, const Ref<Body>& rigid) {
  // The trail slot stays empty, so launch and vanish get no trail from here: the aimed shot clears
  // its own at launch, the boss and random-speed shots on disable.
  return {.self = self, .collider = collider, .body = body, .explosion = explosion, .rigid = rigid, .trail = {}};
}

}  // namespace

// The shot aimed once.

void BaseBulletDetectTarget::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("m_Target", m_Target, kOptional)("m_explosion", m_explosion)("m_renderer", m_renderer);
  f("m_trail", m_trail, kOptional)("life_time", life_time)("speed", speed)("BaseDamage", BaseDamage);
}

void BaseBulletDetectTarget::OnWake() {
  m_Transform = transform();
  m_collider = Get<Collider>();
  m_rigid = Get<Body>();
}

void BaseBulletDetectTarget::OnStart() { BulletDamage = BaseDamage; }

void BaseBulletDetectTarget::OnEnable() {
  // Aiming comes before the launch because the shot flies along its down axis, which DetectTarget
  // turns.
  DetectTarget();
  LaunchDown(StraightParts(object(), m_collider, m_renderer, {}, m_rigid), transform(), speed);
  // A shot taken from the pool jumps to its new place; without the clear its trail could stretch
  // across the screen from the old one.
  ClearTrail(m_trail.get());
  StartRoutine(LifeTime(life_time));
}

void BaseBulletDetectTarget::DetectTarget() {
  if (!m_Target)
    if (Transform* ship = PlayerTransform()) m_Target = *ship;
  Transform* target = m_Target.get();
  if (!target) return;  // no target: it keeps the rotation it was spawned with
  Vec2 away = transform().position() - target->position();
  // On top of the target there is no direction: atan2(0, 0) gives 0, which would turn the shot to
  // -90 degrees for no reason.
  if (away.LengthSquared() <= 0) return;
  // `away` points from the target to the shot. With the target 3 units to the right, away is (-3,
  // 0), the angle 180 and the rotation 90, which swings the down axis to the right; with the
  // target straight below, the rotation is 0.
  transform().SetRotation(std::atan2(away.y, away.x) * kRadToDeg - 90);  // the down axis points at the target
}

Routine BaseBulletDetectTarget::LifeTime(float seconds) {
  co_await Seconds(seconds);
  StartRoutine(threadDisable());
}

Routine BaseBulletDetectTarget::threadDisable() {
  // Not a coroutine itself: the parts are gathered at the call, and the routine that Vanish
  // returns is passed on. The explosion goes in here, though the launch leaves its slot empty.
  return Vanish(StraightParts(object(), m_collider, m_renderer, m_explosion, m_rigid), kVanishSeconds);
}

void BaseBulletDetectTarget::OnTriggerEnter(Collider& other) {
  // While the game is paused, or when the rule rejects the contact, neither the vanish nor the
  // damage starts.
  if (Time::scale() <= 0 || !HitTarget(TargetRule::Standard, other, transform().position())) return;
  StartRoutine(threadDisable());  // the life timer runs on; the first despawn ends both
  HitShip(TargetRule::Standard, other, transform().position(), BulletDamage);
}

void BaseBulletDetectTarget::OnDisable() { ShowIfSet(m_explosion, false); }

// What the straight shots share.

void StraightShot::OnWake() {
  _transform = transform();
  _collider = Get<Collider>();
  _rigid = Get<Body>();
}

void StraightShot::OnStart() { BulletDamage = damage; }

Routine StraightShot::LifeTime(float seconds) {
  co_await Seconds(seconds);
  // The call is virtual, so a shot that overrides threadDisable also gets its own vanish when its
  // time runs out, not only after a hit.
  StartRoutine(threadDisable());
}

Routine StraightShot::threadDisable() {
  return Vanish(StraightParts(object(), _collider, _renderer, {}, _rigid), decay);
}

// The plain boss shot.

void BaseNormalProjectileBoss::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("speed", speed)("time2despawn", time2despawn)("decay", decay)("damage", damage);
  f("_renderer", _renderer, kOptional)("_explosion", _explosion)("m_trail", m_trail, kOptional);
  f("_audioFlame", _audioFlame, kOptional)("bShakeImpact", bShakeImpact);
}

void BaseNormalProjectileBoss::OnEnable() {
  LaunchDown(StraightParts(object(), _collider, _renderer, {}, _rigid), transform(), speed);
  PlayIfSet(_audioFlame.get());
  StartRoutine(LifeTime(time2despawn));
}

void BaseNormalProjectileBoss::OnTriggerEnter(Collider& other) {
  if (Time::scale() <= 0) return;
  if (!HitTarget(TargetRule::Standard, other, transform().position())) {
    // A ship's collider whose ship is absent is ignored; anything else only sets off the explosion.
    if (!TouchedShipTag(other)) ShowIfSet(_explosion, true);
    return;
  }
  if (bShakeImpact) ShakeCamera(kShakeSeconds, kShakeMagnitude, kShakePower);
  StartRoutine(threadDisable());
  // The inherited vanish carries no explosion, so this shot has to show it itself.
  ShowIfSet(_explosion, true);
  HitShip(TargetRule::Standard, other, transform().position(), BulletDamage);
}

void BaseNormalProjectileBoss::OnDisable() {
  ShowIfSet(_explosion, false);
  ClearTrail(m_trail.get());
  // A hit does not cancel the life timer: a hit 1 second into a 3 second life leaves 2 seconds of
  // it waiting. Stopping it here keeps it out of the shot's next flight.
  StopAllRoutines();
}

// The shot that passes through.

void BaseProjectileDontDestroyOnImpact::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("speed", speed)("time2despawn", time2despawn)("decay", decay)("damage", damage);
  f("_renderer", _renderer, kOptional)("_explosion", _explosion)("m_trail", m_trail, kOptional);
  f("bShakeImpact", bShakeImpact);
}

void BaseProjectileDontDestroyOnImpact::OnEnable() {
  LaunchDown(StraightParts(object(), _collider, _renderer, {}, _rigid), transform(), speed);
  StartRoutine(LifeTime(time2despawn));
}

void BaseProjectileDontDestroyOnImpact::OnTriggerEnter(Collider& other) {
  Vec2 at = transform().position();
  // Effect and shake depend on HitShip's result. No vanish is started, so the shot flies on and
  // can meet the next ship.
  if (!HitShip(TargetRule::Standard, other, at, BulletDamage)) return;
  // `_explosion` is a template in this class, so each hit spawns a separate effect at the shot's
  // place instead of showing a child that would travel on with it.
  if (_explosion) Pool::Spawn(_explosion, at, 0);
  if (bShakeImpact) ShakeCameraDefault();
}

// The shot at a random speed.

void BaseProjectileRandomSpeed::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("minSpeed", minSpeed)("maxSpeed", maxSpeed)("time2despawn", time2despawn)("decay", decay)("damage", damage);
  f("_renderer", _renderer, kOptional)("_explosion", _explosion)("m_trail", m_trail, kOptional);
  f("_audioFlame", _audioFlame, kOptional)("bShakeImpact", bShakeImpact);
}

void BaseProjectileRandomSpeed::OnEnable() {
  // The life is fixed while the speed varies, so the reach varies too: over 3 seconds, 4 units a
  // second covers 12 units and 6 covers 18.
  LaunchDown(StraightParts(object(), _collider, _renderer, {}, _rigid), transform(), Random::Range(minSpeed, maxSpeed));
  PlayIfSet(_audioFlame.get());
  StartRoutine(LifeTime(time2despawn));
}

Routine BaseProjectileRandomSpeed::threadDisable() {
  // Handing the explosion to the vanish covers both endings, hit and timer, which is why
  // OnTriggerEnter does not show it.
  return Vanish(StraightParts(object(), _collider, _renderer, _explosion, _rigid), decay);
}

void BaseProjectileRandomSpeed::OnTriggerEnter(Collider& other) {
  if (Time::scale() <= 0 || !HitTarget(TargetRule::Standard, other, transform().position())) return;
  // The shake borrows the boss shot's constants, so tuning them there changes this shot as well.
  if (bShakeImpact)
    ShakeCamera(BaseNormalProjectileBoss::kShakeSeconds, BaseNormalProjectileBoss::kShakeMagnitude,
                BaseNormalProjectileBoss::kShakePower);
  StartRoutine(threadDisable());
  HitShip(TargetRule::Standard, other, transform().position(), BulletDamage);
}

void BaseProjectileRandomSpeed::OnDisable() {
  ShowIfSet(_explosion, false);
  ClearTrail(m_trail.get());
  StopAllRoutines();
}

// StraightShot is not registered: it is only a base, with a protected constructor.
SW_COMPONENT(BaseBulletDetectTarget);
SW_COMPONENT(BaseNormalProjectileBoss);
SW_COMPONENT(BaseProjectileDontDestroyOnImpact);
SW_COMPONENT(BaseProjectileRandomSpeed);

}  // namespace sw
