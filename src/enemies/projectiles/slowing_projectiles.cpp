/*
 * Moves enemy shots whose velocity is rewritten in flight. The slowing kinds share one routine,
 * begun on enable, that lowers `currentSpeed` frame by frame and then calls the virtual EndStep,
 * where a kind may burst, linger or simply coast. A kind that overrides OnEnable sets its damage,
 * scale or timer and then calls the base, which starts the slowing. The bouncing shot has its own
 * routine that watches the screen edges and turns the shot round.
 */
#include "enemies/projectiles/slowing_projectiles.hpp"

#include "battle/enemy/enemy_links.hpp"
#include "battle/recipes/aim.hpp"
#include "battle/recipes/by_difficulty.hpp"
#include "enemies/projectiles/hit_rule.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "foundation/data/general_data.hpp"
#include "foundation/sound/sound_controller.hpp"
#include "foundation/state/game_config.hpp"
#include "foundation/state/tags.hpp"

namespace sw {

// The slowing shots.

void DeceleratingBullet::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("maxSpeed", maxSpeed)("minSpeed", minSpeed)("deltaSpeed", deltaSpeed);
}

void DeceleratingBullet::OnWake() { _rigibody = Get<Body>(); }

void DeceleratingBullet::OnEnable() {
  // Set anew on each enable, since a pooled shot comes back with the speed its last flight ended
  // on.
  currentSpeed = maxSpeed;
  StartRoutine(startMove(minSpeed));
}

Routine DeceleratingBullet::startMove(float stopSpeed) {
  Body* body = _rigibody.get();
  // The drop comes before the next test, so the final speed may fall below the limit: from 4 with
  // a drop of 0.5 and a limit of 0.3, the seventh step gives 0.5 and the eighth 0, which ends the
  // loop. `deltaSpeed` must be above zero when the start speed is above the limit, or EndStep is
  // never reached.
  while (currentSpeed > stopSpeed) {
    if (Time::scale() > 0) {  // paused, it neither slows nor ends
      currentSpeed -= deltaSpeed;
      if (body) body->SetVelocity(transform().up() * currentSpeed);
    }
    co_await NextFrame();
  }
  EndStep();
}

void DeceleratingBullet::OnTriggerEnter(Collider& other) {
  BurstOnHit(*this, other, Tags::Explosion_Spark, BulletDamage);
}

void MainBulletEnemy8::Describe(Fields& f) {
  DeceleratingBullet::Describe(f);
  f("miniBullet", miniBullet);
}

void MainBulletEnemy8::OnEnable() {
  BulletDamage = GameConfig::DamageBulletEnemy[kDamageIndex];
  // Reset first, because the last flight left the object at whatever size it had reached.
  transform().SetLocalScale({kStartScale, kStartScale});
  Tween::Scale(transform(), kEndScale, kGrowSeconds);
  DeceleratingBullet::OnEnable();
}

void MainBulletEnemy8::EndStep() {
  // The ring is centred on this shot, so it is fired before the shot returns to the pool.
  SpawnMiniBullet(kRingCount);
  Pool::Despawn(object());
}

void MainBulletEnemy8::SpawnMiniBullet(int count) {
  if (SoundController* sound = SoundController::instance.get()) sound->Shot_mEnemy10();
  Ring(miniBullet, transform().position(), count, 0);
}

void MainBulletEnemy8::OnDisable() {
  StopAllRoutines();
  // A hit can end the shot before the three seconds of growth are over; the tween must not go on
  // scaling a pooled object.
  Tween::Kill(transform());
}

void BulletWaveSound::Describe(Fields& f) {
  DeceleratingBullet::Describe(f);
  f("trail", trail, kOptional);
}

void BulletWaveSound::OnEnable() {
  BulletDamage = GameConfig::DamageBulletEnemy[kDamageIndex];
  transform().SetLocalScale({kStartScale, kStartScale});
  Tween::Scale(transform(), 1.f, kGrowSeconds);
  DeceleratingBullet::OnEnable();
}

void BulletWaveSound::OnDisable() {
  ClearTrail(trail.get());
  StopAllRoutines();
  Tween::Kill(transform());
}

void BulletDecreaseSpeed::Describe(Fields& f) {
  DeceleratingBullet::Describe(f);
  f("BaseBulletDamage", BaseBulletDamage);
}

void BulletDecreaseSpeed::OnWake() {
  DeceleratingBullet::OnWake();
  BulletDamage = BaseBulletDamage;
}

void BulletDecreaseSpeed::OnEnable() { DeceleratingBullet::OnEnable(); }

// The velocity is left alone, so the mine keeps creeping at its last speed while it waits.
void BulletDecreaseSpeed::EndStep() { StartRoutine(Linger()); }

Routine BulletDecreaseSpeed::Linger() {
  co_await Seconds(kLingerSeconds);
  Pool::Despawn(object());
}

void Shuriken::OnEnable() {
  BulletDamage = GameConfig::DamageBulletEnemy[kDamageIndex];
  // The life timer runs beside the slowing and does not wait for it; once slowed, the blade coasts
  // until the timer ends.
  StartRoutine(LifeTime(kLifeSeconds));
  DeceleratingBullet::OnEnable();
}

Routine Shuriken::LifeTime(float seconds) {
  co_await Seconds(seconds);
  Despawn();
}

void Shuriken::OnDisable() {
  std::vector<Transform*> pending{&transform()};
  while (!pending.empty()) {  // every trail below it
    Transform* t = pending.back();
    pending.pop_back();
    ClearTrail(t->object().Get<TrailRenderer>());
    for (Transform* c : t->children()) pending.push_back(c);
  }
  StopAllRoutines();
}

// The bouncing shot.

void BulletReflect::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("speed", speed)("speed_normal", speed_normal)("speed_hard", speed_hard)("speed_crazy", speed_crazy);
  f("Damage_Normal", Damage_Normal)("Damage_Hard", Damage_Hard)("Damage_Crazy", Damage_Crazy);
  f("maxReflect", maxReflect)("lifeTime", lifeTime);
}

void BulletReflect::OnWake() {
  m_transform = transform();
  _rigibody = Get<Body>();
  std::vector<Transform*> pending{&transform()};
  // Stops at the first trail found, looking at the object itself before its children.
  while (!pending.empty() && !trail) {
    Transform* t = pending.back();
    pending.pop_back();
    if (TrailRenderer* r = t->object().Get<TrailRenderer>()) trail = *r;
    for (Transform* c : t->children()) pending.push_back(c);
  }
}

void BulletReflect::ResetParameter() {
  cntRelect = 0;
  ByDifficulty<int>{Damage_Normal, Damage_Hard, Damage_Crazy}.CopyCurrent(BulletDamage);
  ByDifficulty<float>{speed_normal, speed_hard, speed_crazy}.CopyCurrent(speed);
}

void BulletReflect::OnEnable() {
  // Must run before the launch, which uses the speed chosen here for the difficulty.
  ResetParameter();
  if (Body* b = _rigibody.get()) b->SetVelocity(transform().up() * speed);
  StartRoutine(CheckReflectBullet());
}

void BulletReflect::Bounce(float rotation) {
  // The rotation is set first because the velocity is taken from the new up axis; the speed itself
  // does not change.
  transform().SetRotation(rotation);
  if (Body* b = _rigibody.get()) b->SetVelocity(transform().up() * speed);
  ++cntRelect;
}

Routine BulletReflect::CheckReflectBullet() {
  for (;;) {
    float w = GeneralData::ScreenRangeX, h = GeneralData::ScreenRangeY;
    Vec2 p = transform().position();
    float z = transform().rotation();
    // The sides are tested before the top and bottom. In a corner the shot is first turned back
    // from the side, and the other edge is handled once it is inside again.
    if (std::fabs(p.x) >= w) {
      // Negating the angle flips only the sideways part of the flight: 30 degrees becomes -30.
      Bounce(-z);
      // After the last bounce the watch ends and the shot keeps its course. Otherwise it waits
      // until it is back inside, since a second bounce while still past the edge would turn it
      // outward again.
      if (cntRelect >= maxReflect) co_return;
      while (std::fabs(transform().position().x) >= w) co_await NextFrame();
    } else if (std::fabs(p.y) >= h) {
      // This flips only the vertical part: 30 degrees becomes 150.
      Bounce(180 - z);
      if (cntRelect >= maxReflect) co_return;
      while (std::fabs(transform().position().y) >= h) co_await NextFrame();
    } else {
      co_await NextFrame();
    }
  }
}

void BulletReflect::OnTriggerEnter(Collider& other) { BurstOnHit(*this, other, Tags::Explosion_Spark, BulletDamage); }

void BulletReflect::OnDisable() { StopAllRoutines(); }

SW_COMPONENT(MainBulletEnemy8);
SW_COMPONENT(BulletWaveSound);
SW_COMPONENT(BulletDecreaseSpeed);
SW_COMPONENT(Shuriken);
SW_COMPONENT(BulletReflect);

}  // namespace sw
