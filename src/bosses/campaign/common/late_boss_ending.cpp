/*
 * Runs the shared ending of a boss: gold while its health falls, then blasts, a final explosion
 * and the hand-over to the level. GoldDrip watches health by polling, while DeathSequence awaits
 * DeathBlasts and then acts by play mode. Both look the body up again after each wait, so it may
 * vanish midway. CountKill is not part of DeathSequence, so the boss has to call it separately.
 */
#include "bosses/campaign/common/late_boss_ending.hpp"

#include "battle/damage/health_manager.hpp"
#include "battle/enemy/enemy_links.hpp"
#include "battle/level/level_manager.hpp"
#include "foundation/state/static_variable.hpp"
#include "foundation/state/tags.hpp"
#include "platform/engine.hpp"

namespace sw {

Routine LateBossEnding::GoldDrip(Ref<HealthManager> body, int startHealth, int marks, GoldKind kind) {
  // Both values end up as divisors, so zero must stop here.
  if (marks <= 0 || startHealth <= 0) co_return;
  const float amplitude = static_cast<float>(startHealth) / static_cast<float>(marks);
  float mark = static_cast<float>(marks);
  for (;;) {
    HealthManager* health = body.get();
    // Health lost in the step that kills the body pays nothing, because this test comes first.
    if (!health || health->health <= 0) co_return;
    const float left = static_cast<float>(health->health) / amplitude;
    if (left < mark) {
      // With 1000 health and 20 marks a mark is 50 health. A fall from 1000 to 880 leaves 17.6
      // marks, so 2.4 rounds to two calls and the next check counts from 17.6.
      const int calls = RoundToInt(mark - left);
      const Vec2 at = health->transform().position();
      if (auto& gold = EnemyLinks::Get().spawnGold)
        for (int i = 0; i < calls; ++i) gold(at, kind(), kDripMin, kDripMax);
      mark = left;
    }
    co_await Seconds(kDripStep);
  }
}

LateBossEnding::GoldKind LateBossEnding::KindWithChance(int percent) {
  return [percent] { return Random::Range(0, 100) < percent ? 2 : 0; };
}

Routine LateBossEnding::DeathBlasts(Ref<Transform> body, BlastOffset offset) {
  for (int i = 0; i < kDeathBlasts; ++i) {
    co_await Seconds(kDeathBlastGap);
    // A missing body skips its blast but not the wait, so the sequence keeps its length of ten
    // gaps, 3 seconds.
    if (Transform* t = body.get()) EnemyLinks::Explosion(Tags::Explosion_Medium, t->position() + offset());
  }
}

LateBossEnding::BlastOffset LateBossEnding::Diagonal(float reach) {
  return [reach] {
    const float r = Random::Range(-reach, reach);
    return Vec2{r, r};
  };
}

void LateBossEnding::CountKill(Transform& body, int score) {
  EnemyLinks::AddScore(score);
  auto& links = EnemyLinks::Get();
  if (links.removeTarget) links.removeTarget(body);
  if (links.countKill) links.countKill();
}

Routine LateBossEnding::DeathSequence(Ref<Transform> body, BlastOffset offset, Template explosion, float linger,
                                      bool keptInEndless) {
  co_await DeathBlasts(body, offset);
  if (Transform* t = body.get()) Pool::Spawn(explosion, t->position(), 0);
  co_await Seconds(linger);
  const bool endless = StaticVariable::playmode() == PlayMode::ENDLESS;
  if (Transform* t = body.get(); t && !(endless && keptInEndless)) t->object().SetActive(false);
  LevelManager* level = LevelManager::instance.get();
  if (!level) co_return;
  if (endless)
    level->BossEndLessDied();
  else
    level->DoneLevel();
}

}  // namespace sw
