// How the running level meets the end of battle and the damage contract: the runner answers their
// questions about the level, and reaches the end of battle by its class.
#include "battle/damage/health_manager.hpp"
#include "battle/enemy/enemy_links.hpp"
#include "battle/flow/end_game_links.hpp"
#include "battle/flow/end_game_manager.hpp"
#include "battle/level/level_links.hpp"
#include "battle/level/level_manager.hpp"
#include "battle/player/player_links.hpp"
#include "battle/support/support_ship.hpp"
#include "foundation/state/transform_utils.hpp"
#include "platform/ui/text.hpp"

namespace sw {
namespace {

LevelManager* Level() { return LevelManager::instance.get(); }

}  // namespace

void LevelManager::ConnectNeighbours() {
  LevelLinks::onStart = [] {
    if (EndGameManager::instance) EndGameManager::instance->onStart();
  };
  LevelLinks::stopSlowMotion = [] {
    if (EndGameManager::instance) EndGameManager::instance->StopSlowMotion();
  };
  LevelLinks::showVictory = [] {
    if (EndGameManager::instance) EndGameManager::instance->ShowVictory();
  };
  LevelLinks::showMiniLevelVictory = [] {
    if (EndGameManager::instance) EndGameManager::instance->ShowMiniLevelVictory();
  };

  // An endless boss's death: the end of battle shows the missions' progress, and the reward panel its amounts.
  LevelLinks::endlessBossDestroyed = [] {
    if (EndGameManager::instance) EndGameManager::instance->SetDataEndlessMissionDestroyBosses();
  };
  LevelLinks::setPanelText = [](Object& panel, const std::string& which, const std::string& text) {
    if (Object* field = TransformUtils::GetRecursive(panel.transform(), which))
      if (Text* label = field->Get<Text>()) label->text = text;
  };

  EndGameLinks::passLevel = [] { return Level() && Level()->PassLevel; };
  EndGameLinks::setPassLevel = [](bool passed) {
    if (Level()) Level()->PassLevel = passed;
  };
  EndGameLinks::totalEnemyKilled = [] { return Level() ? Level()->totalEnemyKilled() : 0; };
  EndGameLinks::totalEnemyInGame = [] { return Level() ? Level()->totalEnemyInGame : 0; };
  EndGameLinks::setTotalEnemyKilled = [](int kills) {
    if (Level()) Level()->SetTotalEnemyKilled(kills);
  };
  EndGameLinks::unDamaged = [] { return Level() && Level()->UnDamaged; };
  EndGameLinks::percentCoinCollected = [] { return Level() ? Level()->GetPercentCoinCollected() : 0; };

  // The damage contract and the support ship that enemy fire looks for, unless their owners connected them.
  auto& enemies = EnemyLinks::Get();
  if (!enemies.supportShip)
    enemies.supportShip = []() -> HealthManager* {
      SupportShip* s = SupportShip::instance.get();
      return s && s->object().activeInHierarchy() ? s : nullptr;
    };
  if (!PlayerLinks::dealDamage)
    PlayerLinks::dealDamage = [](Object& target, int damage) {
      HealthManager* health = target.Get<HealthManager>();
      if (!health) return false;  // a hit object without health takes no damage
      health->DecreaHealth(damage);
      return true;
    };
}

}  // namespace sw
