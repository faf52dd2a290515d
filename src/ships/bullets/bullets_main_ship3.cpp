/*
 * Gives three bullets their own flights on top of the shared damage and lifetime. The weaving shot
 * is driven by a coroutine and ends through Retire, whether it timed out or hit something. The
 * rocket is driven by a tween and ends through SpawnMiniBullet, again from either cause, with a
 * flag in each class so that the ending runs once. The first two override startMove with nothing,
 * so the base sets no velocity for them.
 */
#include "ships/bullets/bullets_main_ship3.hpp"

#include "battle/player/player_links.hpp"
#include "foundation/data/general_data.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/pool.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/scene/trail_renderer.hpp"
#include "ships/bullets/homing_flight.hpp"

namespace sw::KZV::Ship::Bullet {

namespace {
Ref<TrailRenderer> TrailOf(Transform& root, const char* name) {
  Transform* t = root.FindDeep(name);
  // Null when the child or its trail is missing; ShowTrail accepts that.
  return Ref<TrailRenderer>(t ? t->object().Get<TrailRenderer>() : nullptr);
}

void ShowTrail(Ref<TrailRenderer>& trail, bool on) {
  if (!trail) return;
  // Cleared before it is switched off, so that the next flight doesn't begin with the old streak.
  if (!on) trail->Clear();
  trail->SetEnabled(on);
}
}  // namespace

void BulletMainShip3::Describe(Fields& f) {
  BulletMainShip::Describe(f);
  f("rotateSpeed", rotateSpeed)("amplitude", amplitude);
}

void BulletMainShip3::getAllComponent() {
  BulletMainShip::getAllComponent();
  Transform* head = transform().FindDeep("head");
  headBullet = Ref<Object>(head ? &head->object() : nullptr);
  m_collider2d = Ref<Collider>(Get<Collider>());
  m_trail = TrailOf(transform(), "tail");
}

void BulletMainShip3::OnEnable() {
  BulletMainShip::OnEnable();
  retiring = false;
  ShowTrail(m_trail, false);
  // Halt put the body to sleep at the end of the last flight.
  if (rigidbody2d) rigidbody2d->WakeUp();
  if (headBullet) headBullet->SetActive(true);
  if (m_collider2d) m_collider2d->SetEnabled(true);
  weave = StartRoutine(AddForce());
}

Routine BulletMainShip3::AddForce() {
  if (rigidbody2d) rigidbody2d->AddImpulse(transform().up() * kLaunchImpulse);
  co_await Seconds(kCoastSeconds);
  ShowTrail(m_trail, true);
  float elapsed = 0;
  // Taken after the coast, so the weave is held around the x where coasting ended, not around the
  // gun.
  const float homeX = transform().position().x;
  Vec2 target = transform().position();
  for (;;) {
    // Set again each frame because the up axis keeps turning; the shot flies wherever it points.
    if (rigidbody2d) rigidbody2d->SetVelocity(transform().up() * speed);
    elapsed += Time::delta();
    if (elapsed >= timeFollow) {
      // Leaving the loop right after this keeps the weave from setting a velocity on a body that
      // is being halted.
      Retire();
      co_return;
    }
    Vec2 at = transform().position();
    if (Time::frame() % kRetargetFrames == 0) {
      // The draw is centred on the shot's own x, as the weave was tuned with.
      float x = at.x + Random::Range(at.x - amplitude, at.x + amplitude);
      // Shifts a stray point over by the full width of the band instead of clamping it: with homeX
      // 0 and amplitude 3, an x of 4 becomes -2.
      if (x > homeX + amplitude)
        x -= 2 * amplitude;
      else if (x < homeX - amplitude)
        x += 2 * amplitude;
      // Placing the point two amplitudes ahead, 6 units at the default, keeps the weave heading up
      // the screen.
      target = {x, at.y + 2 * amplitude};
    }
    Vec2 v = (at - target).Normalized();
    Vec2 up = transform().up();
    // The cross product is the sine of the steering error. With up at (0, 1) and the target due
    // right, v is (-1, 0) and the result is -rotateSpeed, a clockwise turn; a target dead ahead
    // gives 0.
    if (rigidbody2d) rigidbody2d->SetAngularVelocity(rotateSpeed * (v.x * up.y - v.y * up.x));
    co_await NextFrame();
  }
}

void BulletMainShip3::Retire() {
  // A hit during the lingering phase, or a timeout after a hit, must not start a second countdown.
  if (retiring || !object().activeInHierarchy()) return;
  retiring = true;
  StartRoutine(ieDelayDisable());
}

Routine BulletMainShip3::ieDelayDisable() {
  // Stopped first, since a running weave would set the velocity again after Halt.
  StopRoutine(weave);
  if (headBullet) headBullet->SetActive(false);
  if (m_collider2d) m_collider2d->SetEnabled(false);
  Halt(rigidbody2d.get());
  co_await Seconds(timeDelayDisable);
  Pool::Despawn(object());
}

void BulletMainShip3::OnTriggerEnter(Collider& other) {
  // Hit isn't used here because it despawns at once, while this shot has to stay until its trail
  // has lingered.
  if (retiring || Time::scale() <= 0 || !other.object().CompareTag("enemy")) return;
  PlayerLinks::Explosion("Explosion_Spark", transform().position());
  int damage = getDamageBullet();
  PlayerLinks::CountBossEventDamage(isBulletOtherPlayer, damage);
  PlayerLinks::Damage(other.object(), damage);
  Retire();
}

void BulletMainShip3::OnDisable() {
  ShowTrail(m_trail, false);
  BulletMainShip::OnDisable();
}

void AdditionRocketShip3::Describe(Fields& f) {
  BulletMainShip::Describe(f);
  f("miniBulletPrefab", miniBulletPrefab)("maxMiniBulletSpawn", maxMiniBulletSpawn);
}

void AdditionRocketShip3::OnEnable() {
  BulletMainShip::OnEnable();
  burst = false;
  float y = transform().position().y;
  targetPosY = GeneralData::ScreenRangeY + Random::Range(kTopMin, kTopMax);
  // Guarantees a visible climb: with ScreenRangeY 10 the target lies between 7.5 and 8, so a
  // rocket starting at 7 has less than 2 units to go and climbs to 10 instead.
  if (targetPosY < y + kMinClimb) targetPosY = y + kShortClimb;
  // The base lifetime runs alongside, and a rocket it despawns doesn't burst, so speed and
  // lifeTime must leave time for the climb.
  climb = Tween::MoveY(transform(), targetPosY, speed).BySpeed().OnDone(*this, [this] { SpawnMiniBullet(); });
}

void AdditionRocketShip3::OnTriggerEnter(Collider& other) {
  if (burst || Time::scale() <= 0 || !other.object().CompareTag("enemy")) return;
  int damage = getDamageBullet();
  PlayerLinks::CountBossEventDamage(isBulletOtherPlayer, damage);
  PlayerLinks::Damage(other.object(), damage);
  SpawnMiniBullet();
}

void AdditionRocketShip3::SpawnMiniBullet() {
  if (burst) return;
  // Set before anything is spawned, as a hit and the end of the climb can both call this.
  burst = true;
  Vec2 at = transform().position();
  // Angles are spread evenly from 0: eight bullets leave 45 degrees apart. A count of 0 skips the
  // loop, and with it the division.
  for (int i = 0; i < maxMiniBulletSpawn; ++i)
    if (miniBulletPrefab)
      Pool::Spawn(miniBulletPrefab, at, 360.f / static_cast<float>(maxMiniBulletSpawn) * static_cast<float>(i));
  if (effectExplosion) Pool::Spawn(effectExplosion, at, 0);
  Pool::Despawn(object());
}

void AdditionRocketShip3::OnDisable() {
  BulletMainShip::OnDisable();
  // After a hit the climb is still unfinished, and its tween would go on moving the pooled object.
  climb.Kill();
}

void SuperBulletMainShip3::getAllComponent() {
  BulletMainShip::getAllComponent();
  m_trail = TrailOf(transform(), "tail");
}

void SuperBulletMainShip3::OnEnable() {
  BulletMainShip::OnEnable();
  ShowTrail(m_trail, true);
}

void SuperBulletMainShip3::OnDisable() {
  BulletMainShip::OnDisable();
  ShowTrail(m_trail, false);
}

SW_COMPONENT(BulletMainShip3);
SW_COMPONENT(AdditionRocketShip3);
SW_COMPONENT(SuperBulletMainShip3);

}  // namespace sw::KZV::Ship::Bullet
