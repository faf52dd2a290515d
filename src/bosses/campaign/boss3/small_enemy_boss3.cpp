/*
 * Drives an escort fighter's gun from one routine, started on enable and stopped on disable. The
 * shot kind is drawn before the routine starts and read once after the protected wait, so it holds
 * for that whole run. The linked enemy must be set, as its health and insideScreen flag are
 * written without a check.
 */
#include "bosses/campaign/boss3/small_enemy_boss3.hpp"

#include <cmath>

#include "battle/enemy/enemy.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "platform/engine.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw {

SW_COMPONENT(smallEnemyBoss3);

void smallEnemyBoss3::Describe(Fields& f) {
  f("m_bullet", m_bullet)("bullet_supper", bullet_supper)("Spark", Spark, kOptional)("shotEffect", shotEffect,
                                                                                     kOptional);
  f("shotSupperEffect", shotSupperEffect, kOptional)("m_enemy", m_enemy);
}

void smallEnemyBoss3::OnWake() {
  m_transform = Ref<Transform>(&transform());
  wait4fire = kProtectFor;
  if (!shotEffect) shotEffect = Ref<AudioSource>(Get<AudioSource>());
}

// The test includes 30 itself, so 31 of the 100 possible draws, 0 to 30, give a super shot.
int smallEnemyBoss3::GetTypeEnemy() const { return Random::Range(0, 100) <= kSuperChance ? 1 : 2; }

void smallEnemyBoss3::OnEnable() {
  attackType = GetTypeEnemy();
  StartRoutine(Fire());
}

void smallEnemyBoss3::OnDisable() { StopAllRoutines(); }

Routine smallEnemyBoss3::Fire() {
  co_await Seconds(kProtectAfter);
  m_enemy->insideScreen = false;
  co_await Seconds(wait4fire);
  Enemy& enemy = *m_enemy;
  // A start health of 10 becomes 13. Current health is then refilled from it, which discards any
  // earlier loss.
  enemy.StartHealth = static_cast<float>(RoundToInt(enemy.StartHealth * kHealthFactor));
  enemy.health = static_cast<int>(enemy.StartHealth);
  enemy.insideScreen = true;
  const bool super = attackType == 1;
  for (;;) {
    const Vec2 p = transform().position();
    // Outside this area the shot is skipped but the rest still follows, so the position is tested
    // again after each rest.
    if (p.y > kFireMinY && std::abs(p.x) < kFireMaxX) {
      if (ParticleSystem* spark = Spark.get()) spark->Play();
      PlayIfSet(super ? shotSupperEffect.get() : shotEffect.get());
      Pool::Spawn(super ? bullet_supper : m_bullet, p, 0);
    }
    co_await Seconds(super ? Random::Range(kSuperRestMin, kSuperRestMax)
                           : Random::Range(kNormalRestMin, kNormalRestMax));
  }
}

}  // namespace sw
