/*
 * Passes damage from several kinds of enemy fire to the player's ships. The flame puff and the
 * one-shot trigger let HitShip decide whether a contact counts and leave for the pool after a hit.
 * The particle stream and the plain collider call DecreaHealth directly and stay in play, so they
 * can hurt again, and both do nothing while time is stopped. Damage by difficulty is copied on
 * enabling, so it can differ between uses of the same object.
 */
#include "enemies/projectiles/damage_zones.hpp"

#include "battle/damage/health_manager.hpp"
#include "battle/enemy/enemy_links.hpp"
#include "battle/recipes/by_difficulty.hpp"
#include "enemies/projectiles/hit_rule.hpp"
#include "enemies/projectiles/shot_recipe.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw {

namespace {

// Per-difficulty damage fields into `into`; a difficulty outside 0 to 2 leaves it as it was.
void CopyDamage(int& into, int normal, int hard, int crazy) {
  ByDifficulty<int>{normal, hard, crazy}.CopyCurrent(into);
}

// The circle's own radius is used as it stands, with no transform scale applied.
float RadiusOf(const Object& ship) {
  const CircleCollider* c = ship.Get<CircleCollider>();
  return c ? c->radius : ParticleTrigger::kShipRadius;
}

}  // namespace

void FlameParticle::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("time2despawn", time2despawn)("speed", speed)("damage", damage);
}

void FlameParticle::OnWake() {
  m_transform = transform();
  m_rigid = Get<Body>();
  // This replaces any BulletDamage set through the base class's field, so a puff is tuned by its
  // damage field.
  BulletDamage = damage;
}

void FlameParticle::OnEnable() {
  // With the default speed of -3 the puff moves against its up axis.
  FlyStraight(m_rigid, transform().up() * speed);
  StartRoutine(DespawnAfter(*this, time2despawn));
}

void FlameParticle::OnTriggerEnter(Collider& other) {
  if (HitShip(TargetRule::Standard, other, transform().position(), BulletDamage)) Pool::Despawn(object());
}

void FlameParticle::OnDisable() { StopAllRoutines(); }

void ParticleTrigger::Describe(Fields& f) {
  f("DamageParicle", DamageParicle)("DamageNormal", DamageNormal)("DamageHard", DamageHard);
  f("DamageCrazy", DamageCrazy);
}

void ParticleTrigger::OnWake() { ps = Get<ParticleSystem>(); }

void ParticleTrigger::OnEnable() {
  if (ParticleSystem* system = ps.get()) {
    HealthManager* player = EnemyLinks::Player();
    HealthManager* support = EnemyLinks::SupportShip();
    // Slot 0 is for the player's ship and slot 1 for the support ship. A filled slot is left alone
    // when the system is enabled again, and an empty one gets another chance then, so a ship that
    // was absent earlier can still be added.
    if (player && !system->Trigger(0)) system->SetTrigger(0, &player->object(), RadiusOf(player->object()));
    if (support && !system->Trigger(1)) system->SetTrigger(1, &support->object(), RadiusOf(support->object()));
  }
  ResetFireDamage();
}

void ParticleTrigger::ResetFireDamage() { CopyDamage(DamageParicle, DamageNormal, DamageHard, DamageCrazy); }

void ParticleTrigger::OnParticleTrigger() {
  ParticleSystem* system = ps.get();
  if (!system || Time::scale() <= 0) return;
  Vec2 at = system->contact().position;
  HealthManager* player = EnemyLinks::Player();
  HealthManager* support = EnemyLinks::SupportShip();
  // The support ship takes the particle unless the player's ship is strictly nearer.
  HealthManager* target = player;
  // At distances of 1.0 and 1.0 the support ship is hit; with the player's ship at 0.8 and the
  // support ship at 1.0 it is the player's. An inactive support ship is passed over, and an active
  // one takes the hit when there is no player's ship.
  if (support && support->object().activeInHierarchy() &&
      (!player ||
       Vec2::Distance(at, player->transform().position()) >= Vec2::Distance(at, support->transform().position())))
    target = support;
  if (target) target->DecreaHealth(DamageParicle);
}

void TriggerBulletenemy::Describe(Fields& f) {
  f("BulletDamage", BulletDamage)("Damage_Normal", Damage_Normal)("Damage_Hard", Damage_Hard);
  f("Damage_Crazy", Damage_Crazy)("explosionPrefab", explosionPrefab)("tr_parent", tr_parent, kOptional);
}

void TriggerBulletenemy::ResetParameter() { CopyDamage(BulletDamage, Damage_Normal, Damage_Hard, Damage_Crazy); }

// Runs on each enable, so a direct change to BulletDamage lasts only until the next one while the
// difficulty is within the table.
void TriggerBulletenemy::OnEnable() { ResetParameter(); }

void TriggerBulletenemy::OnTriggerEnter(Collider& other) {
  Vec2 at = transform().position();
  if (!HitShip(TargetRule::Standard, other, at, BulletDamage)) return;
  if (explosionPrefab) Pool::Spawn(explosionPrefab, at, 0);
  Pool::Despawn(object());
}

void TriggerBulletenemy::OnDisable() {
  // Runs on any disable, not just after a hit, so the parent must not hold anything meant to
  // outlive this trigger.
  if (Object* parent = tr_parent.get()) parent->Destroy();
}

// The other collider is not looked at: the player's ship loses health even when something else
// made the contact.
void ColliderAttackPlayer::OnTriggerEnter(Collider&) {
  if (Time::scale() <= 0) return;
  if (HealthManager* player = EnemyLinks::Player()) player->DecreaHealth(DamageAttack);
}

void MissileEnemy::OnDisable() {
  // Only a marker the pool handed out goes back to it; one that is part of the missile itself goes away with
  // the missile and must come back with it, where the pool would destroy it as an object not its own.
  if (Object* marker = WarningMissile.get(); marker && Pool::IsSpawned(*marker)) Pool::Despawn(*marker);
}

SW_COMPONENT(FlameParticle);
SW_COMPONENT(ParticleTrigger);
SW_COMPONENT(TriggerBulletenemy);
SW_COMPONENT(ColliderAttackPlayer);
SW_COMPONENT(MissileEnemy);

}  // namespace sw
