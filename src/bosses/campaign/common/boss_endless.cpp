/*
 * Takes the level's start from the clock in double precision and narrows only the difference to
 * float.
 */
#include "bosses/campaign/common/boss_endless.hpp"

#include "battle/enemy/enemy_links.hpp"
#include "platform/engine.hpp"

namespace sw {

float BossEndless::SecondsIntoLevel() {
  const auto& start = EnemyLinks::Get().levelStartTime;
  return static_cast<float>(Time::time() - (start ? start() : 0.0));
}

}  // namespace sw
