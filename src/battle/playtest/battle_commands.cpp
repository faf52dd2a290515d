// The play scripts' way straight into a battle ("battle campaign 5 hard", "battle scene NAME 5 hard",
// "battle endless", "battle trial"), a pickup dropped where a script wants it ("item ItemMainShip5 0 -1.5"), the
// check of the ship flown ("flying 3"), the conditions "victory", "defeat", "over" (won, lost or the ship down),
// "hurt" and "unhurt" (the ship), "shaking" (the camera), "enemyfire" and "shipfire" (shots in flight), "killed" (an
// enemy destroyed) and "notrialship" that scripts wait for, the check of saved campaign progress and the opening of a
// level as a player who reached it would find it:
//   progress LEVEL open | progress LEVEL locked | progress LEVEL normal|hard|crazy stars N | progress LEVEL unlock
// and a record of the fight to compare later ("fight remember", then "fight same"): every ship, enemy, shot and
// pickup where it is, the run's score and gold, and the ship's health.
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/flow/end_game_manager.hpp"
#include "battle/level/level_manager.hpp"
#include "battle/player/player_client.hpp"
#include "foundation/data/xml_manager.hpp"
#include "foundation/effects/camera_shake.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/app/engine.hpp"
#include "platform/app/play_commands.hpp"
#include "platform/content/scenes.hpp"
#include "platform/content/templates.hpp"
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

// The level runner of the battle that the last "battle" left, until its scene goes at the frame's end.
Ref<LevelManager>& LeftLevel() {
  static Ref<LevelManager> left;
  return left;
}

// The level runner of the battle in play: not the one of a battle that a new "battle" is about to replace.
LevelManager* LiveLevel() {
  LevelManager* level = LevelManager::instance.get();
  return level && level != LeftLevel().get() ? level : nullptr;
}

std::string Enter(PlayMode mode, int level, int difficulty, const std::string& scene) {
  if (!Scenes::Exists(scene)) return "no battle scene \"" + scene + "\"";
  EnsureShips();
  StaticVariable::SetPlaymode(mode);
  StaticVariable::Selected_Level = level;
  StaticVariable::Choose_difficultly = difficulty;
  StaticVariable::isPause = false;
  LeftLevel() = Ref<LevelManager>(LevelManager::instance.get());
  Scenes::Load(scene);
  return "";
}

const bool kBattle = PlayCommands::Add("battle", [](const std::vector<std::string>& args) -> std::string {
  const std::string usage =
      "usage: battle campaign LEVEL normal|hard|crazy | battle scene NAME LEVEL normal|hard|crazy | battle endless | "
      "battle trial";
  if (args.empty()) return usage;
  // A campaign battle on a scene of its own, for fights staged outside the level list.
  const bool staged = args[0] == "scene";
  if (args[0] == "campaign" || staged) {
    if (args.size() != (staged ? 4u : 3u)) return usage;
    const size_t at = staged ? 2 : 1;  // the level's place among the arguments
    int level = 0;
    try {
      size_t used = 0;
      level = std::stoi(args[at], &used);
      if (used != args[at].size()) return usage;
    } catch (...) {
      return usage;
    }
    if (level < 1 || level > kLastLevel) return "no campaign level " + args[at];
    int difficulty = DifficultyOf(args[at + 1]);
    if (difficulty < 0) return usage;
    return Enter(PlayMode::CAMPAIGN_NORMAL, level, difficulty, staged ? args[1] : "level" + std::to_string(level));
  }
  if (args.size() != 1) return usage;
  if (args[0] == "endless") return Enter(PlayMode::ENDLESS, StaticVariable::Selected_Level, 0, "levelEndless");
  if (args[0] == "trial") return Enter(PlayMode::TRIAL, StaticVariable::Selected_Level, 0, "leveltrial1");
  return usage;
});

// "item NAME X Y": a pickup "Items/NAME" from the pool at (X, Y), to fall like a drop.
const bool kItem = PlayCommands::Add("item", [](const std::vector<std::string>& args) -> std::string {
  const std::string usage = "usage: item NAME X Y";
  if (args.size() != 3) return usage;
  float x = 0, y = 0;
  try {
    size_t a = 0, b = 0;
    x = std::stof(args[1], &a);
    y = std::stof(args[2], &b);
    if (a != args[1].size() || b != args[2].size()) return usage;
  } catch (...) {
    return usage;
  }
  const std::string name = "Items/" + args[0];
  if (!Templates::Has(name)) return "no item template \"" + name + "\"";
  Pool::Spawn(Template(name), {x, y}, 0);
  return "";
});

// "flying N": the battle's main ship is ship N (0-based), the one a trial or the hangar chose.
const bool kFlying = PlayCommands::Add("flying", [](const std::vector<std::string>& args) -> std::string {
  if (args.size() != 1) return "usage: flying SHIP";
  PlayerClient* ship = PlayerClient::instance.get();
  if (!ship) return "no ship in play";
  std::string have = std::to_string(ship->CurrentMainShip);
  return have == args[0] ? "" : "flies ship " + have + ", not " + args[0];
});

// No ship is borrowed for a trial any more: both trial overrides are back to none.
const bool kNoTrialShip = PlayCommands::AddCondition(
    "notrialship", [] { return StaticVariable::TestMainShip == -1 && StaticVariable::TestTinyShip == -1; });

const bool kVictory = PlayCommands::AddCondition("victory", [] {
  LevelManager* level = LiveLevel();
  return level && level->PassLevel;
});

// The player's ship has lost health, or been hit in this battle (an immortal pilot's ship loses none).
const bool kHurt = PlayCommands::AddCondition("hurt", [] {
  PlayerClient* ship = PlayerClient::instance.get();
  LevelManager* level = LiveLevel();
  return ship && (static_cast<float>(ship->currentHealth) < ship->StartHealth || (level && !level->UnDamaged));
});

// Its opposite: the ship has lost no health and taken no hit in this battle.
const bool kUnhurt = PlayCommands::AddCondition("unhurt", [] {
  PlayerClient* ship = PlayerClient::instance.get();
  LevelManager* level = LiveLevel();
  return ship && static_cast<float>(ship->currentHealth) >= ship->StartHealth && level && level->UnDamaged;
});

// The battle camera is shaking.
const bool kShaking = PlayCommands::AddCondition("shaking", [] {
  CameraShake* camera = CameraShake::instance.get();
  return camera && camera->shaking();
});

// Some active object carries the tag: a shot in flight, since the pool deactivates the shots it takes back.
bool AnyActiveTagged(const char* tag) {
  bool seen = false;
  World::Get().ForEachObject([&](Object& o) {
    if (!seen && o.activeInHierarchy() && o.CompareTag(tag)) seen = true;
  });
  return seen;
}

// An enemy's shot is in flight; the ship's or its wing's shot is in flight.
const bool kEnemyFire = PlayCommands::AddCondition("enemyfire", [] { return AnyActiveTagged("bullet_enemy"); });
const bool kShipFire = PlayCommands::AddCondition("shipfire", [] { return AnyActiveTagged("bullet_player"); });

// The battle's fire has destroyed an enemy.
const bool kKilled = PlayCommands::AddCondition("killed", [] {
  LevelManager* level = LiveLevel();
  return level && level->totalEnemyKilled() > 0;
});

// The run is lost: failed for good, or its end dialog shows without the level passed.
bool Defeated() {
  EndGameManager* run = EndGameManager::instance.get();
  LevelManager* level = LiveLevel();
  if (!run || (LevelManager::instance && !level)) return false;
  bool dialog = run->DialogEndGame && run->DialogEndGame->activeSelf();
  return run->levelFailed || (dialog && !(level && level->PassLevel));
}

const bool kDefeat = PlayCommands::AddCondition("defeat", Defeated);

// The fight is decided: the level is won, or lost, or the ship is down and a revive is on offer.
const bool kOver = PlayCommands::AddCondition("over", [] {
  LevelManager* level = LiveLevel();
  PlayerClient* ship = PlayerClient::instance.get();
  EndGameManager* run = EndGameManager::instance.get();
  return (level && level->PassLevel) || (ship && ship->is_died) || (run && run->ReviveOpen()) || Defeated();
});

bool ParseWhole(const std::string& text, int& out) {
  try {
    size_t used = 0;
    out = std::stoi(text, &used);
    return used == text.size();
  } catch (...) {
    return false;
  }
}

const bool kProgress = PlayCommands::Add("progress", [](const std::vector<std::string>& args) -> std::string {
  const std::string usage =
      "usage: progress LEVEL open|locked | progress LEVEL normal|hard|crazy stars N | progress LEVEL unlock";
  int number = 0;
  if (args.size() < 2 || !ParseWhole(args[0], number)) return usage;
  auto& xml = DataXMl::XMLManager::GetInstance();
  auto& table = xml.LoadDataLevelMap(DataXMl::XMLManager::GetLevelData(), DataXMl::XMLManager::kLevelPrefKey);
  if (number < 1 || number > static_cast<int>(table.levels.size())) return "no campaign level " + args[0];
  if (args.size() == 2 && args[1] == "unlock") {
    table.levels[static_cast<size_t>(number - 1)].unlock = 1;
    xml.SaveDataLevelMap(table, DataXMl::XMLManager::kLevelPrefKey);
    return "";
  }
  const DataXMl::DataLevel::LevelData& level = table.levels[static_cast<size_t>(number - 1)];
  if (args.size() == 2 && (args[1] == "open" || args[1] == "locked")) {
    bool open = level.unlock == 1;
    if (open == (args[1] == "open")) return "";
    return "level " + args[0] + " is " + (open ? "open" : "locked");
  }
  int difficulty = DifficultyOf(args[1]), want = 0;
  if (args.size() != 4 || difficulty < 0 || args[2] != "stars" || !ParseWhole(args[3], want)) return usage;
  const auto& d = difficulty == 0 ? level.Normal : difficulty == 1 ? level.Hard : level.Crazy;
  int stars = (d.star1.complete == 1) + (d.star2.complete == 1) + (d.star3.complete == 1);
  if (stars == want) return "";
  return "level " + args[0] + " " + args[1] + " has " + std::to_string(stars) + " stars";
});

// One line per thing in the fight, sorted, since the pool hands out its objects in the order they came back; then
// the counters.
std::vector<std::string> FightState() {
  std::vector<std::string> lines;
  World::Get().ForEachObject([&](Object& o) {
    if (!o.activeInHierarchy()) return;
    for (const char* tag : {"Player", "enemy", "bullet_enemy", "bullet_player", "coin", "item", "SupportShip"}) {
      if (!o.CompareTag(tag)) continue;
      Vec2 p = o.transform().position();
      lines.push_back(fmt::format("{} {} ({:.4f}, {:.4f}) {:.3f}", o.Path(), tag, p.x, p.y, o.transform().rotation()));
    }
  });
  std::sort(lines.begin(), lines.end());
  if (EndGameManager* run = EndGameManager::instance.get())
    lines.push_back(fmt::format("score {} gold {}", run->totalScore, run->totalCoinCollected));
  if (PlayerClient* ship = PlayerClient::instance.get()) lines.push_back(fmt::format("health {}", ship->currentHealth));
  return lines;
}

std::vector<std::string>& Remembered() {
  static std::vector<std::string> lines;
  return lines;
}

const bool kFight = PlayCommands::Add("fight", [](const std::vector<std::string>& args) -> std::string {
  if (args.size() != 1 || (args[0] != "remember" && args[0] != "same")) return "usage: fight remember|same";
  if (args[0] == "remember") {
    Remembered() = FightState();
    return Remembered().empty() ? "no fight to remember" : "";
  }
  std::vector<std::string> now = FightState();
  const std::vector<std::string>& then = Remembered();
  if (then.empty()) return "nothing remembered: fight remember first";
  for (size_t i = 0; i < std::max(now.size(), then.size()); ++i) {
    std::string a = i < then.size() ? then[i] : "(nothing)", b = i < now.size() ? now[i] : "(nothing)";
    if (a != b) return "was " + a + ", is " + b;
  }
  return "";
});

}  // namespace
}  // namespace sw
