// The play scripts' checks of a boss met in the endless run, so that a script can meet one boss twice:
//   endless boss N    every segment of the run ends in endless boss N (1 to 6) from now on
//   endlessboss       (condition) an endless boss is in play; the first look at a new one notes when it came
//   endless meet      each part's start health against the boss's last meeting: grown as 1 + 0.03 t, t seconds
//                     into the level when the boss came
//   endlesshurt       (condition) the boss has lost health since it was met
//   endless beaten N  N endless bosses have died in this run
//   endlessnext       (condition) the cloud has passed and the next segment's wave is in play, with no boss
//   endless clean     nothing of a dead boss is left: no part, shot, warning, bar, escort or target, and time runs
//                     at 1; run it before the next wave's first enemy comes
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/damage/health_manager.hpp"
#include "battle/level/level_manager.hpp"
#include "bosses/campaign/boss3/boss3_controller.hpp"
#include "bosses/campaign/boss3/boss3_health_manager.hpp"
#include "bosses/campaign/common/boss_endless.hpp"
#include "bosses/campaign/common/boss_part_health.hpp"
#include "bosses/campaign/common/gun_boss_manager.hpp"
#include "foundation/data/general_data.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/app/play_commands.hpp"
#include "platform/content/templates.hpp"

namespace sw {
namespace {

constexpr int kEndlessBosses = 6;
// The time is read in the frame the boss came, which may be a frame before its parts set their health.
constexpr double kHealthTolerance = 0.001;

// What the script knows of the boss in play and of each boss's last meeting.
struct Meeting {
  float seconds = 0;            // into the level when the boss came
  std::vector<int> health;      // of each part, in the order of the boss's hierarchy
  std::vector<std::string> at;  // where each part sits
};

struct Notes {
  Ref<Object> boss;
  float bossSeconds = 0;
  long long metHealth = 0;
  std::map<std::string, Meeting> last;  // by the boss's template
};

Notes& Noted() {
  static Notes notes;
  return notes;
}

LevelManager* EndlessLevel() {
  LevelManager* level = LevelManager::instance.get();
  return level && StaticVariable::playmode() == PlayMode::ENDLESS ? level : nullptr;
}

Object* BossInPlay() {
  LevelManager* level = EndlessLevel();
  return level ? level->currentBossEndless.get() : nullptr;
}

// Every health below the boss's holder, parts that wait inactive included.
std::vector<HealthManager*> PartsOf(Object& boss) {
  std::vector<HealthManager*> all;
  boss.GetAllInChildren(all, true);
  return all;
}

// The health a part started this meeting with, or nothing for what only carries the damage contract (boss 3's
// tubes). The body of boss 3 keeps no start health, but cannot be hit before its parts fall.
std::optional<int> StartOf(HealthManager& part) {
  float start = 0;
  if (auto* gun = dynamic_cast<GunBossManager*>(&part))
    start = gun->StartHealth;
  else if (auto* late = dynamic_cast<Boss4::Manager::BossPartHealth*>(&part))
    start = late->StartHealth;
  else if (auto* third = dynamic_cast<Boss3HealthManager*>(&part))
    start = third->StartHealth;
  else if (dynamic_cast<Boss3Controller*>(&part))
    return part.health;
  else
    return std::nullopt;
  return RoundToInt(start);
}

long long HealthOf(Object& boss) {
  long long sum = 0;
  for (HealthManager* h : PartsOf(boss)) sum += h->health;
  return sum;
}

// The names the boss templates give their objects: the bosses, their parts' bars, shots, warnings and escorts.
std::vector<std::string> BossObjectNames() {
  std::vector<std::string> names{"Boss"};
  for (const std::string& name : Templates::Names())
    if (name.rfind("Bosses/", 0) == 0 && name != "Bosses/EndlessBossReward") names.push_back(name.substr(7));
  return names;
}

bool Whole(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [at, fault] = std::from_chars(text.data(), end, out);
  return fault == std::errc() && at == end && !text.empty();
}

std::string ForceBoss(const std::vector<std::string>& args) {
  int boss = 0;
  if (args.size() != 2 || !Whole(args[1], boss) || boss < 1 || boss > kEndlessBosses) return "usage: endless boss 1-6";
  GeneralData* hub = GeneralData::instance.get();
  if (!EndlessLevel() || !hub) return "no endless run";
  for (Template& entry : hub->BossPrefabs) entry = Template("Bosses/EndlessBoss" + std::to_string(boss));
  return "";
}

std::string Meet() {
  Notes& notes = Noted();
  Object* boss = BossInPlay();
  if (!boss || notes.boss.get() != boss) return "no endless boss has come since the last look";
  notes.metHealth = HealthOf(*boss);
  Meeting now{notes.bossSeconds, {}, {}};
  for (HealthManager* part : PartsOf(*boss)) {
    std::optional<int> start = StartOf(*part);
    if (!start) continue;
    now.health.push_back(*start);
    now.at.push_back(part->object().Path());
  }
  const std::string kind = boss->name();
  auto before = notes.last.find(kind);
  if (before == notes.last.end()) {
    notes.last[kind] = now;
    return "";
  }
  const Meeting then = std::exchange(before->second, now);
  if (then.health.size() != now.health.size()) return kind + " came with other parts";
  const double growth = BossEndless::Factor(now.seconds) / BossEndless::Factor(then.seconds);
  for (size_t i = 0; i < now.health.size(); ++i) {
    const double want = then.health[i] * growth;
    // Each part's health is rounded on its own: a half point either way, beside the frame of reading.
    if (now.health[i] > then.health[i] && std::abs(now.health[i] - want) <= want * kHealthTolerance + 1) continue;
    return fmt::format("{} came with {} at {:.1f} s, and with {} at {:.1f} s, not {:.0f}", now.at[i], then.health[i],
                       then.seconds, now.health[i], now.seconds, want);
  }
  return "";
}

std::string Beaten(const std::vector<std::string>& args) {
  int want = 0;
  if (args.size() != 2 || !Whole(args[1], want)) return "usage: endless beaten N";
  LevelManager* level = EndlessLevel();
  if (!level) return "no endless run";
  return level->countBossDie == want ? "" : fmt::format("{} endless bosses died, not {}", level->countBossDie, want);
}

std::string Clean() {
  LevelManager* level = EndlessLevel();
  if (!level) return "no endless run";
  if (level->currentBossEndless) return "the boss's holder is still there";
  if (Time::scale() != 1) return fmt::format("time runs at {}", Time::scale());
  for (const Ref<Transform>& target : level->listEnemy)
    if (!target || !target->object().activeInHierarchy())
      return "the target list holds " + (target ? target->object().Path() : std::string("a destroyed object"));
  const std::vector<std::string> names = BossObjectNames();
  std::string left;
  World::Get().ForEachObject([&](Object& o) {
    if (!left.empty() || !o.activeInHierarchy() || o.destroying()) return;
    // The next segment's wave has not sent its first enemy yet: no enemy or enemy shot may be about.
    if (o.CompareTag("enemy") || o.CompareTag("bullet_enemy")) left = o.Path();
    for (const std::string& name : names)
      if (o.name() == name) left = o.Path();
  });
  return left.empty() ? "" : "\"" + left + "\" is left of the boss";
}

const bool kEndless = PlayCommands::Add("endless", [](const std::vector<std::string>& args) -> std::string {
  const std::string usage = "usage: endless boss N | endless meet | endless beaten N | endless clean";
  if (args.empty()) return usage;
  if (args[0] == "boss") return ForceBoss(args);
  if (args.size() != 1 && args[0] != "beaten") return usage;
  if (args[0] == "meet") return Meet();
  if (args[0] == "beaten") return Beaten(args);
  if (args[0] == "clean") return Clean();
  return usage;
});

const bool kBossCame = PlayCommands::AddCondition("endlessboss", [] {
  Object* boss = BossInPlay();
  if (!boss) return false;
  Notes& notes = Noted();
  if (notes.boss.get() != boss) {
    notes.boss = *boss;
    notes.bossSeconds = BossEndless::SecondsIntoLevel();
  }
  return true;
});

const bool kBossHurt = PlayCommands::AddCondition("endlesshurt", [] {
  Object* boss = BossInPlay();
  return boss && Noted().boss.get() == boss && HealthOf(*boss) < Noted().metHealth;
});

const bool kNextSegment = PlayCommands::AddCondition("endlessnext", [] {
  LevelManager* level = EndlessLevel();
  if (!level || level->currentBossEndless) return false;
  const bool cloud = level->CloudChangeBackground && level->CloudChangeBackground->activeInHierarchy();
  return !cloud && level->totalEnemyActive > 0;
});

}  // namespace
}  // namespace sw
