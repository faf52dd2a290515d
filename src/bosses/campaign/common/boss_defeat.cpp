/*
 * Books a boss's death: the kill count and score are paid in each mode, then the endless branch
 * returns early, so the level's completion and the boss's deactivation happen only outside it.
 */
#include "bosses/campaign/common/boss_defeat.hpp"

#include "battle/enemy/enemy_links.hpp"
#include "battle/level/level_manager.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/engine.hpp"

namespace sw {

void BossDefeat::Credit(Object& boss, int score) {
  LevelManager* level = LevelManager::instance.get();
  if (level) level->SetTotalEnemyKilled(level->totalEnemyKilled() + 1);
  EnemyLinks::AddScore(score);
  if (StaticVariable::playmode() == PlayMode::ENDLESS) {
    if (level) level->BossEndLessDied();  // the level runner removes the boss
    return;
  }
  if (level) level->DoneLevel();
  boss.SetActive(false);
}

}  // namespace sw
