/*
 * Flies the launched enemy bullets and missiles, which are reused through the pool. Waking caches
 * their parts; enabling sets them moving and starts a timer or a flight routine. For the bullets
 * and missiles that end in Vanish, a hit or the end of life starts that sequence, and a hit first
 * stops the running timer. Disabling puts back the looks that the next flight expects. The
 * launched homing missile is different: one routine carries it from its launcher to its own
 * despawn.
 */
#include "enemies/projectiles/launched_projectiles.hpp"

#include "battle/enemy/enemy_links.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "foundation/state/game_config.hpp"
#include "foundation/state/tags.hpp"
#include "platform/core/if_set.hpp"

namespace sw {

namespace {

// These are positions among a shot's children, so reordering a template's children changes which
// part is shown or hidden.
constexpr int kExplosionChild = 0, kTrailChild = 1, kMissileBody = 0, kMissileFlame = 1, kMissileExplosion = 3;

// Gives an empty Ref when the child is missing. Index 3, for example, needs at least four
// children.
Ref<Object> ChildOf(const Transform& t, int index) {
  return t.childCount() > index ? Ref<Object>(t.child(index).object()) : Ref<Object>();
}
void ShowSprite(const Ref<Sprite>& s, bool shown) {
  if (Sprite* p = s.get()) p->SetEnabled(shown);
}
// Reverses the part of the vanish that turned the collider off and put the body to sleep. The
// OnEnable methods that use it call it before they set a velocity.
void Wake(const Ref<Collider>& c, const Ref<Body>& b) {
  if (Collider* p = c.get()) p->SetEnabled(true);
  if (Body* p = b.get()) p->WakeUp();
}
int TableDamage(int index) { return GameConfig::DamageBulletEnemy[index]; }

}  // namespace

// The straight burst bullet.

void BulletEnemy2::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("speed", speed)("time_", time_);
}

void BulletEnemy2::OnWake() {
  _rigid = Get<Body>();
  _collider = Get<Collider>();
  _renderer = Get<Sprite>();
  _explosion = ChildOf(transform(), kExplosionChild);
}

void BulletEnemy2::OnEnable() {
  ShowSprite(_renderer, true);
  Wake(_collider, _rigid);
  // Read from the table again at every launch, so a reused bullet takes the value the table holds
  // then.
  BulletDamage = TableDamage(kDamageIndex);
  if (Body* b = _rigid.get()) b->SetVelocity(transform().up() * speed);
  StartRoutine(LifeTime());
}

Routine BulletEnemy2::LifeTime() {
  co_await Seconds(time_);
  StartRoutine(Disappear());
}

// Not a coroutine itself: the sprite is hidden during the call, and the routine handed back is
// Vanish's. The sprite component is switched off instead of passing a body, because it sits on the
// bullet's own object, and hiding that would disable the bullet in the middle of its vanish.
Routine BulletEnemy2::Disappear() {
  ShowSprite(_renderer, false);
  return Vanish(
      {.self = object(), .collider = _collider, .body = {}, .explosion = _explosion, .rigid = _rigid, .trail = {}},
      kVanishSeconds);
}

void BulletEnemy2::OnTriggerEnter(Collider& other) {
  if (!HitShip(TargetRule::Standard, other, transform().position(), BulletDamage)) return;
  // Must come before the start of Disappear. It cancels the life timer, which could otherwise
  // begin a second vanish, and in the opposite order it would stop the new one.
  StopAllRoutines();
  StartRoutine(Disappear());
}

void BulletEnemy2::OnDisable() {
  ShowIfSet(_explosion, false);
  StopAllRoutines();
}

// The glowing straight bullet.

void BulletEnemy5_2::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("speed", speed)("_renderer", _renderer)("_effect", _effect, kOptional)("_explosion", _explosion);
  f("m_trail", m_trail, kOptional);
}

void BulletEnemy5_2::OnWake() {
  _rigid = Get<Body>();
  _collider = Get<Collider>();
}

void BulletEnemy5_2::OnStart() { BulletDamage = TableDamage(kDamageIndex); }

void BulletEnemy5_2::OnEnable() {
  ShowSprite(_renderer, true);
  ShowIfSet(_effect, true);
  Wake(_collider, _rigid);
  if (Body* b = _rigid.get()) b->SetVelocity(transform().up() * speed);
  StartRoutine(LifeTime());
}

Routine BulletEnemy5_2::LifeTime() {
  co_await Seconds(kLifeSeconds);
  StartRoutine(Disappear());
}

Routine BulletEnemy5_2::Disappear() {
  ShowSprite(_renderer, false);
  // The glow goes as the body here, so Vanish hides it and OnEnable has to show it again.
  return Vanish(
      {.self = object(), .collider = _collider, .body = _effect, .explosion = _explosion, .rigid = _rigid, .trail = {}},
      kVanishSeconds);
}

void BulletEnemy5_2::OnTriggerEnter(Collider& other) {
  if (!HitShip(TargetRule::Standard, other, transform().position(), BulletDamage)) return;
  StopAllRoutines();
  StartRoutine(Disappear());
}

void BulletEnemy5_2::OnDisable() {
  ShowIfSet(_explosion, false);
  // Cleared on the way to the pool, so that the next flight does not begin with the old trail.
  ClearTrail(m_trail.get());
  StopAllRoutines();
}

// The straight missiles.

void StraightMissile::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("speed", speed);
}

void StraightMissile::OnWake() {
  _rigid = Get<Body>();
  _collider = Get<Collider>();
  _body = ChildOf(transform(), kMissileBody);
  _flame = ChildOf(transform(), kMissileFlame);
  _explosion = ChildOf(transform(), kMissileExplosion);
}

void StraightMissile::Launch() {
  if (Body* b = _rigid.get()) b->SetVelocity(transform().up() * speed);
}

void StraightMissile::OnEnable() {
  ResetFireRate();
  BulletDamage = TableDamage(kDamageIndex);
  Wake(_collider, _rigid);
  ShowIfSet(_body, true);
  ShowIfSet(_flame, true);
  Launch();
  StartRoutine(LifeTime());
}

// The flame goes in as the trail, so it is put out with the body. Without the blast the explosion
// is an empty Ref, which leaves Vanish nothing to show.
VanishParts StraightMissile::Parts(bool withExplosion) const {
  return {.self = object(),
          .collider = _collider,
          .body = _body,
          .explosion = withExplosion ? _explosion : Ref<Object>(),
          .rigid = _rigid,
          .trail = _flame};
}

Routine StraightMissile::LifeTime() {
  co_await Seconds(life_);
  StartRoutine(Vanish(Parts(false), kVanishSeconds));  // its life ends without the blast
}

void StraightMissile::OnTriggerEnter(Collider& other) {
  if (!HitShip(TargetRule::Standard, other, transform().position(), BulletDamage)) return;
  StopAllRoutines();
  // Only a hit shakes the camera; a missile that reaches the end of its life vanishes without it.
  ShakeCamera(shake_, kShakeMagnitude, kShakePower);
  StartRoutine(Vanish(Parts(true), kVanishSeconds));
}

void StraightMissile::OnDisable() {
  ShowIfSet(_explosion, false);
  StopAllRoutines();
}

// The pushed small bullet.

void mEnemy8_Bullet_Small::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("lifeTime", lifeTime)("speed", speed)("BaseDamage", BaseDamage)("_renderer", _renderer);
  f("_explosion", _explosion);
}

void mEnemy8_Bullet_Small::OnWake() {
  _rigid = Get<Body>();
  _collider = Get<Collider>();
}

void mEnemy8_Bullet_Small::OnStart() { BulletDamage = BaseDamage; }

// Hit and end of life share these parts, so this bullet shows its explosion in both cases, unlike
// the straight missiles.
VanishParts mEnemy8_Bullet_Small::Parts() const {
  return {.self = object(),
          .collider = _collider,
          .body = _renderer,
          .explosion = _explosion,
          .rigid = _rigid,
          .trail = {}};
}

void mEnemy8_Bullet_Small::OnEnable() {
  Wake(_collider, _rigid);
  ShowIfSet(_renderer, true);
  if (Body* b = _rigid.get()) {
    b->SetVelocity({0, 0});  // each flight starts from its own push
    // The push is an impulse along the down axis, so the body's mass counts: with a speed of 6, a
    // mass of 1 leaves at 6 units a second and a mass of 2 at 3.
    b->AddImpulse(-transform().up() * speed);
  }
  StartRoutine(LifeTime());
}

Routine mEnemy8_Bullet_Small::LifeTime() {
  co_await Seconds(lifeTime);
  StartRoutine(Vanish(Parts(), kVanishSeconds));
}

void mEnemy8_Bullet_Small::OnTriggerEnter(Collider& other) {
  if (!HitShip(TargetRule::Standard, other, transform().position(), BulletDamage)) return;
  StopAllRoutines();
  StartRoutine(Vanish(Parts(), kVanishSeconds));
}

void mEnemy8_Bullet_Small::OnDisable() {
  ShowIfSet(_explosion, false);
  StopAllRoutines();
}

// The short-homing bullet.

void BulletEnemy5::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("speed", speed)("rotateSpeed", rotateSpeed);
}

void BulletEnemy5::OnWake() {
  _rigid = Get<Body>();
  _collider = Get<Collider>();
  _renderer = Get<Sprite>();
  _explosion = ChildOf(transform(), kExplosionChild);
  _trail = ChildOf(transform(), kTrailChild);
}

// The sprite, trail, collider and body are not touched here, because OnDisable has already put
// them back after the last flight.
void BulletEnemy5::OnEnable() {
  timeHoming = kHomingSeconds;
  BulletDamage = TableDamage(kDamageIndex);
  StartRoutine(LifeTime());
  StartRoutine(Homing());
}

// Steers toward the player's ship until the homing time is used up. Only the turn is then set to
// zero; the last velocity stays, so the bullet flies on straight until LifeTime ends it.
Routine BulletEnemy5::Homing() {
  Body* body = _rigid.get();
  while (timeHoming > 0 && body) {
    if (Time::scale() > 0) {  // paused, its homing time stands still
      if (Transform* ship = PlayerTransform()) {
        SteerTail(*body, transform(), ship->position(), rotateSpeed, -speed);
      } else {
        body->SetAngularVelocity(0);  // no ship: it holds its heading
        body->SetVelocity(transform().up() * speed);
      }
      timeHoming -= Time::delta();
    }
    co_await NextFrame();
  }
  if (body) body->SetAngularVelocity(0);
}

Routine BulletEnemy5::LifeTime() {
  co_await Seconds(kLifeSeconds);
  StartRoutine(Disappear());
}

Routine BulletEnemy5::Disappear() {
  ShowSprite(_renderer, false);
  return Vanish(
      {.self = object(), .collider = _collider, .body = {}, .explosion = _explosion, .rigid = _rigid, .trail = _trail},
      kVanishSeconds);
}

void BulletEnemy5::OnTriggerEnter(Collider& other) {
  // Asks for a target without hurting it, so that the vanish is under way before the damage is
  // dealt below. The time scale is tested here because HitTarget ignores it; otherwise a contact
  // during a pause would spend the bullet without hurting the ship.
  if (Time::scale() <= 0 || !HitTarget(TargetRule::Standard, other, transform().position())) return;
  StopAllRoutines();
  StartRoutine(Disappear());
  HitShip(TargetRule::Standard, other, transform().position(), BulletDamage);
}

// Puts back what Disappear and Vanish changed, so the bullet leaves the pool with its sprite and
// trail shown, its explosion hidden and its collider on.
void BulletEnemy5::OnDisable() {
  ShowIfSet(_explosion, false);
  ShowSprite(_renderer, true);
  ShowIfSet(_trail, true);
  Wake(_collider, _rigid);
}

// The launched homing missile.

void BulletMEnemy3::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("moveSpeed", moveSpeed);
}

// Child 0 carries the masked sprite, child 1 the flame and child 2 the trail; parts that are
// missing stay unset.
void BulletMEnemy3::OnWake() {
  _rigid = Get<Body>();
  Transform& t = transform();
  if (t.childCount() > 0)
    if (Sprite* s = t.child(0).object().Get<Sprite>()) _masked = *s;
  _flame = ChildOf(t, 1);
  _trail = ChildOf(t, 2);
}

void BulletMEnemy3::OnEnable() {
  // Fly wears down both of these values, so a reused missile needs them set afresh.
  rotateSpeed = kStartTurn;
  timeHoming = kHomingSeconds;
  BulletDamage = TableDamage(kDamageIndex);
  StartRoutine(Fly());
}

// The whole flight in order: a sideways pop while still under the launcher, release from it with
// flame and trail lit, a short wait, the homing, then a straight coast and the return to the pool.
// The pop velocity carries the missile through the wait.
Routine BulletMEnemy3::Fly() {
  Body* body = _rigid.get();
  co_await NextFrame();
  if (body) body->SetVelocity(transform().right() * kPopSpeed);
  co_await Seconds(kPopSeconds);
  transform().SetParent(nullptr, true);  // out of the launcher
  if (Sprite* s = _masked.get()) s->maskInteraction = MaskInteraction::None;
  ShowIfSet(_flame, true);
  ShowIfSet(_trail, true);
  co_await Seconds(kLightSeconds);
  while (timeHoming > 0 && body) {
    if (Time::scale() > 0) {  // paused, neither its time nor its turn runs down
      Vec2 right = transform().right();
      if (Transform* ship = PlayerTransform()) {
        Vec2 d = (ship->position() - transform().position()).Normalized();
        // Both vectors have length 1, so the cross product is the sine of the angle between
        // heading and ship. It is 0 when the missile points at the ship, half of rotateSpeed in
        // size at 30 degrees off, and the full rate at 90.
        body->SetAngularVelocity(Vec2::Cross(d, right) * rotateSpeed);
      } else {
        body->SetAngularVelocity(0);
      }
      body->SetVelocity(right * moveSpeed);
      timeHoming -= Time::delta();
      // A fixed step for every unpaused frame, not scaled by the frame's length as the homing time
      // is.
      rotateSpeed -= kTurnLoss;
    }
    co_await NextFrame();
  }
  if (body) body->SetAngularVelocity(0);
  // The velocity of the last homing frame is kept, so the missile coasts straight before it is
  // returned.
  co_await Seconds(kCoastSeconds);
  Pool::Despawn(object());
}

void BulletMEnemy3::OnTriggerEnter(Collider& other) { BurstOnHit(*this, other, Tags::Explosion_Small, BulletDamage); }

// A hit or despawn can come at any stage of Fly, so the launcher look is restored whole: masked
// sprite, with flame and trail hidden until the next release.
void BulletMEnemy3::OnDisable() {
  StopAllRoutines();
  if (Sprite* s = _masked.get()) s->maskInteraction = MaskInteraction::InsideMask;
  ShowIfSet(_flame, false);
  ShowIfSet(_trail, false);
}

SW_COMPONENT(BulletEnemy2);
SW_COMPONENT(BulletEnemy5_2);
SW_COMPONENT(Missile11);
SW_COMPONENT(Missile5);
SW_COMPONENT(mEnemy8_Bullet_Small);
SW_COMPONENT(BulletEnemy5);
SW_COMPONENT(BulletMEnemy3);

}  // namespace sw
