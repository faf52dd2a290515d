// The play scripts' way straight into a battle ("battle campaign 5 hard", "battle endless", "battle trial"), and
// the conditions "victory" and "defeat" that scripts wait for.
#include <string>
#include <vector>

#include "battle/level/level_manager.hpp"
#include "battle/player/player_client.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/app/engine.hpp"
#include "platform/app/play_commands.hpp"
#include "platform/content/scenes.hpp"
#include "platform/storage/pref_store.hpp"

namespace sw {
namespace {

constexpr int kLastLevel = 52;

int DifficultyOf(const std::string& name) {
  if (name == "normal") return 0;
  if (name == "hard") return 1;
  if (name == "crazy") return 2;
  return -1;
}

// A player who never reached the home screen owns no ship yet; give the first pair, as the first play does.
void EnsureShips() {
  PrefStore& prefs = Engine::prefs();
  if (prefs.GetInt("StatusUpgradeMainShip0") == 0 && prefs.GetInt("StatusUpgradeMainShip1") == 0) {
    for (int ship : {0, 1}) {
      prefs.SetInt("StatusUpgradeMainShip" + std::to_string(ship), 1);
      prefs.SetInt("StatusUpgradeTiniShip" + std::to_string(ship), 1);
    }
  }
}

std::string Enter(PlayMode mode, int level, int difficulty, const std::string& scene) {
  if (!Scenes::Exists(scene)) return "no battle scene \"" + scene + "\"";
  EnsureShips();
  StaticVariable::SetPlaymode(mode);
  StaticVariable::Selected_Level = level;
  StaticVariable::Choose_difficultly = difficulty;
  StaticVariable::isPause = false;
  Scenes::Load(scene);
  return "";
}

const bool kBattle = PlayCommands::Add("battle", [](const std::vector<std::string>& args) -> std::string {
  const std::string usage = "usage: battle campaign LEVEL normal|hard|crazy | battle endless | battle trial";
  if (args.empty()) return usage;
  if (args[0] == "campaign") {
    if (args.size() != 3) return usage;
    int level = 0;
    try {
      size_t used = 0;
      level = std::stoi(args[1], &used);
      if (used != args[1].size()) return usage;
    } catch (...) {
      return usage;
    }
    if (level < 1 || level > kLastLevel) return "no campaign level " + args[1];
    int difficulty = DifficultyOf(args[2]);
    if (difficulty < 0) return usage;
    return Enter(PlayMode::CAMPAIGN_NORMAL, level, difficulty, "level" + std::to_string(level));
  }
  if (args.size() != 1) return usage;
  if (args[0] == "endless") return Enter(PlayMode::ENDLESS, StaticVariable::Selected_Level, 0, "levelEndless");
  if (args[0] == "trial") return Enter(PlayMode::TRIAL, StaticVariable::Selected_Level, 0, "leveltrial1");
  return usage;
});

const bool kVictory = PlayCommands::AddCondition("victory", [] {
  LevelManager* level = LevelManager::instance.get();
  return level && level->PassLevel;
});

const bool kDefeat = PlayCommands::AddCondition("defeat", [] {
  PlayerClient* player = PlayerClient::instance.get();
  return player && player->is_died;
});

}  // namespace
}  // namespace sw
