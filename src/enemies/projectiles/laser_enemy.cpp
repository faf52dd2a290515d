/*
 * Runs two beams that hurt ships for as long as they touch. The standing laser deals damage in the
 * contact callback and pulls its far end and hit effect to the ship, then puts them back when the
 * contact ends or the beam is disabled. The moving segment flies on a life timer, moves its sparks
 * during contact and deals damage only on some frames.
 */
#include "enemies/projectiles/laser_enemy.hpp"

#include "enemies/projectiles/hit_rule.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "enemies/projectiles/shot_recipe.hpp"
#include "foundation/state/game_config.hpp"
#include "foundation/state/tags.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw {

const ByDifficulty<int> LaserEnemy::kDamageByDifficulty{2, 4, 5};

void LaserEnemy::Describe(Fields& f) {
  f("BaseDamageLaser", BaseDamageLaser)("defLengh", defLengh)("laserBoss", laserBoss);
}

void LaserEnemy::OnWake() {
  _animator = Get<Animator>();
  _lineLaser = Get<LineRenderer>();
  // The hit effect is found by position, so the beam needs at least three children to have one.
  if (transform().childCount() > kExplosionChild) _explosionEffect = transform().child(kExplosionChild);
  ResetDamageLaser();
}

void LaserEnemy::ResetDamageLaser() {
  // Fixed for the object's life: a later change of difficulty keeps the damage of its creation.
  int bonus = 0;
  // If no value is copied, damageLaser keeps what it had, 0 by default. A copied 4 on a base of 10
  // gives 14.
  if (kDamageByDifficulty.CopyCurrent(bonus)) damageLaser = bonus + BaseDamageLaser;
}

void LaserEnemy::OnEnable() {
  // A beam marked laserBoss does not start its attack by being enabled.
  if (!laserBoss) StartAttack();
}

void LaserEnemy::StartAttack() {
  if (Animator* a = _animator.get()) a->Play("attack", 0, 0);
}

void LaserEnemy::SetFarEnd(float localY) {
  if (LineRenderer* line = _lineLaser.get(); line && line->points.size() >= 2) line->points[1] = {0, localY};
  if (Transform* effect = _explosionEffect.get()) effect->SetLocalPosition({0, localY});
}

void LaserEnemy::SetLaserToDefault() { SetFarEnd(defLengh); }

void LaserEnemy::OnTriggerStay(Collider& other) {
  if (!HitShip(TargetRule::Standard, other, transform().position(), damageLaser)) return;
  float d = Vec2::Distance(transform().position(), other.transform().position());
  float s = transform().lossyScale().y;
  // The far end is in local units, so the world distance is divided by the scale; it is negative
  // because the beam runs down. A ship 6 units away at scale 2 puts the end at -3. A zero scale
  // would divide by zero, so the beam is then left as it is.
  if (s != 0) SetFarEnd(-d / s);
}

void LaserEnemy::OnTriggerExit(Collider& other) {
  if (TouchedShipTag(other)) SetLaserToDefault();
}

// A beam switched off while cut short would otherwise come back at that length.
void LaserEnemy::OnDisable() { SetLaserToDefault(); }

void LaserBeamController::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("_spark", _spark, kOptional)("speed", speed)("lifeTime", lifeTime);
}

void LaserBeamController::OnWake() {
  m_transform = transform();
  m_rigid = Get<Body>();
  BulletDamage = GameConfig::DamageBulletEnemy[kDamageIndex] / kDamageDivisor;
}

void LaserBeamController::OnEnable() {
  FlyStraight(m_rigid, transform().up() * speed);
  StartRoutine(DespawnAfter(*this, lifeTime));
}

void LaserBeamController::OnTriggerStay(Collider& other) {
  // HitTarget only asks who would be hurt, so the sparks can move on frames that deal no damage.
  // It does not look at the time scale, hence the separate test for a pause.
  if (Time::scale() <= 0 || !HitTarget(TargetRule::Standard, other, transform().position())) return;
  ParticleSystem* spark = _spark.get();
  // The sparks show at the player's ship, whichever ship the segment is over.
  if (Transform* ship = PlayerTransform(); spark && ship) spark->transform().SetPosition(ship->position());
  if (!EveryNthFrame(kHitEveryFrames)) return;
  if (spark) spark->Play();
  HitShip(TargetRule::Standard, other, transform().position(), BulletDamage);
}

void LaserBeamController::OnTriggerExit(Collider& other) {
  if (ParticleSystem* spark = _spark.get(); spark && other.object().CompareTag(Tags::player)) spark->Stop();
}

void LaserBeamController::OnDisable() { StopAllRoutines(); }

SW_COMPONENT(LaserEnemy);
SW_COMPONENT(LaserBeamController);

}  // namespace sw
