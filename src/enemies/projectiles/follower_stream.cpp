/*
 * Fires a carrier's stream of pooled shots and keeps them moving with the gun. The weapon poses
 * itself under its carrier from its own frame loop, while the carrier runs the firing routine,
 * which spawns the shots as children of the weapon. A shot takes its parent as its axis after one
 * end-of-frame wait, then keeps resetting its velocity from that axis. The same parent link is how
 * the weapon finds the shots it must hand back before it is reused.
 */
#include "enemies/projectiles/follower_stream.hpp"

#include "enemies/projectiles/hit_rule.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "enemies/projectiles/shot_recipe.hpp"

namespace sw {

const ByDifficulty<int> mEnemy16_projectile::kDamage{10, 15, 20};

// The weapon.

void mEnemy16_weapon::Describe(Fields& f) {
  f("prefab_projectile", prefab_projectile)("FireRate", FireRate)("delayShot", delayShot);
}

void mEnemy16_weapon::OnWake() {
  m_transform = transform();
  audio_shotEffect = Get<AudioSource>();
}

void mEnemy16_weapon::OnEnable() {
  ReturnShots();  // whatever took the weapon back mid-stream left its shots riding on it
  StartRoutine(OnUpdate());
}

void mEnemy16_weapon::OnDisable() { StopAllRoutines(); }

Routine mEnemy16_weapon::OnUpdate() {
  co_await EndOfFrame();
  for (;;) {
    // While the carrier is gone or inactive the weapon keeps its last pose.
    if (const Transform* carrier = tf_parrent.get(); carrier && carrier->object().activeInHierarchy())
      transform().SetPose(carrier->position() - carrier->up() * kHang, carrier->rotation());
    co_await NextFrame();
  }
}

Routine mEnemy16_weapon::CoroutineOnFire() {
  // The carrier owns this routine; the weapon may be gone before a later shot.
  Ref<mEnemy16_weapon> self(*this);
  PlayIfSet(audio_shotEffect.get());
  // `self` is tested before FireRate is read, because the weapon may go during the wait below.
  // With the defaults, 10 shots 0.08 s apart, the last leaves after about 0.72 s and the routine
  // ends after about 0.8 s.
  for (int shot = 0; self && shot < FireRate; ++shot) {
    Pool::Spawn(prefab_projectile, transform().position(), transform().rotation(), &transform());
    co_await Seconds(delayShot);
  }
}

void mEnemy16_weapon::OnDespawn() { StartRoutine(CoroutineOnDespawn()); }

Routine mEnemy16_weapon::CoroutineOnDespawn() {
  co_await Seconds(kDespawnSeconds);
  ReturnShots();
  Pool::Despawn(object());
}

void mEnemy16_weapon::ReturnShots() {
  // Gathered into a list first, so that the walk over the children does not depend on what a
  // despawn does to them.
  std::vector<Ref<Object>> riding;
  for (const Transform* child : transform().children())
    if (child->object().Get<mEnemy16_projectile>()) riding.emplace_back(child->object());
  for (const Ref<Object>& shot : riding)
    if (Object* o = shot.get()) Pool::Despawn(*o);
}

// The stream's shot.

void mEnemy16_projectile::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("m_renderer", m_renderer)("m_explosion", m_explosion);
}

void mEnemy16_projectile::OnWake() {
  m_rigid = Get<Body>();
  m_collider = Get<Collider>();
}

void mEnemy16_projectile::OnEnable() { StartRoutine(CoroutineOnEnable()); }

void mEnemy16_projectile::OnDisable() { StopAllRoutines(); }

Routine mEnemy16_projectile::CoroutineOnEnable() {
  co_await EndOfFrame();  // by now the weapon has taken it on
  if (Transform* weapon = transform().parent())
    tf_parrent = *weapon;
  else
    tf_parrent = {};
  BulletDamage = kDamage.Current();
  // Undoes what threadDisable switched off in the shot's previous flight.
  if (Collider* c = m_collider.get()) c->SetEnabled(true);
  if (Object* body = m_renderer.get()) body->SetActive(true);
  Flow();
  StartRoutine(DespawnAfter(*this, kLifeSeconds));
  StartRoutine(OnUpdate());
}

void mEnemy16_projectile::Flow() {
  // Away from the weapon along its down axis; a shot fired loose keeps to its own.
  const Transform* weapon = tf_parrent.get();
  // With the weapon upright, up is (0, 1) and the velocity becomes (0, -6).
  Vec2 down = -(weapon ? weapon->up() : transform().up());
  FlyStraight(m_rigid, down * kSpeed);
}

Routine mEnemy16_projectile::OnUpdate() {
  for (;;) {
    Flow();
    co_await EndOfFrame();
  }
}

void mEnemy16_projectile::OnTriggerEnter(Collider& other) {
  if (!HitShip(TargetRule::Standard, other, transform().position(), BulletDamage)) return;
  threadDisable(other);
}

// The shot's own object stays active, so its routines run on and the life timer still returns it
// to the pool. With the collider off it cannot hurt a ship twice.
void mEnemy16_projectile::threadDisable(const Collider& other) {
  if (m_explosion) Pool::Spawn(m_explosion, other.transform().position(), 0);
  if (Collider* c = m_collider.get()) c->SetEnabled(false);
  if (Object* body = m_renderer.get()) body->SetActive(false);
}

SW_COMPONENT(mEnemy16_weapon);
SW_COMPONENT(mEnemy16_projectile);

}  // namespace sw
