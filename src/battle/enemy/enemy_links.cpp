/*
 * Holds the one shared set of calls and wraps some of them so that users need not test for an
 * empty one. Ship lookups then give null, while score and endless kills fall back to the
 * EndGameManager instance and are dropped without it.
 */
#include "battle/enemy/enemy_links.hpp"

#include "battle/flow/end_game_manager.hpp"
#include "foundation/data/general_data.hpp"

namespace sw {

EnemyLinks& EnemyLinks::Get() {
  // Built on first use, so even static initializers can install calls.
  static EnemyLinks links;
  return links;
}

HealthManager* EnemyLinks::Player() {
  auto& player = Get().player;
  return player ? player() : nullptr;
}

HealthManager* EnemyLinks::SupportShip() {
  auto& support = Get().supportShip;
  return support ? support() : nullptr;
}

void EnemyLinks::AddScore(int points) {
  if (auto& add = Get().addScore) {
    add(points);
  } else if (EndGameManager* end = EndGameManager::instance.get()) {
    end->AddScore(points);
  }
}

void EnemyLinks::EndlessEnemyDestroyed() {
  if (auto& count = Get().endlessEnemyDestroyed) {
    count();
  } else if (EndGameManager* end = EndGameManager::instance.get()) {
    end->SetDataEndlessMissionDestroyEnemy();
  }
}

void EnemyLinks::Explosion(std::string_view name, Vec2 at) {
  if (GeneralData* hub = GeneralData::instance.get()) hub->SpawnExplosion(name, at);
}

}  // namespace sw
