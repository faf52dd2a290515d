// Play-script commands for the quests page, whose rows are renamed by position ("Panel (2)") and so cannot be
// named in a tap: "daily claim quest ROW" and "daily claim achievement ROW" tap a row's claim button by its
// starting index, as a finger would (it must be shown, uncovered and usable); "daily tab daily|achievement"
// taps the page's tab; "daily count quest|achievement KEY N" checks the saved progress of a key's counter, in
// battle or at home (a player with no saved document has counted nothing yet); N may be "kills", the kill
// count of the battle in play.
#include "battle/level/level_manager.hpp"
#include "home/quests/achievement_manager.hpp"
#include "home/quests/conquest_document.hpp"
#include "home/quests/conquest_keys.hpp"
#include "home/quests/daily_quest_manager.hpp"
#include "home/quests/scene_paths.hpp"
#include "platform/app/engine.hpp"
#include "platform/storage/pref_store.hpp"
#include "platform/ui/widget_probe.hpp"

namespace sw {

namespace {

std::string Press(Button* button) {
  if (!button) return "no such button";
  Tappability t = IsTappable(button->object());
  if (!t.tappable) return button->object().Path() + " " + t.reason;
  button->Press();
  return "";
}

// The saved progress of catalogue entry `id`, 0 while the player has no document.
template <class Collection>
int SavedProgress(const char* templateName, int id) {
  if (id < 0 || !Engine::prefs().HasKey(Collection::kPrefKey)) return 0;
  std::optional<Collection> document = ConquestDocument<Collection>::Load(templateName);
  if (!document || id >= static_cast<int>(document->Conquests.size())) return 0;
  return document->Conquests[static_cast<size_t>(id)].progress;
}

std::string Count(const std::vector<std::string>& args) {
  bool quest = args[1] == "quest";
  int id = quest ? DailyQuestKey::String2Id(args[2]) : AchievementKey::String2Id(args[2]);
  if (id < 0 || (!quest && args[1] != "achievement")) return "no " + args[1] + " key \"" + args[2] + "\"";
  int have = quest ? SavedProgress<DailyQuestCollection>("Quests/DailyQuest", id)
                   : SavedProgress<AchievementCollection>("Quests/Achievement", id);
  std::string want = args[3];
  if (want == "kills") {
    if (!LevelManager::instance) return "no battle in play";
    want = std::to_string(LevelManager::instance->totalEnemyKilled());
  }
  return std::to_string(have) == want ? "" : args[2] + " counts " + std::to_string(have) + ", not " + want;
}

const bool kDaily = PlayCommands::Add("daily", [](const std::vector<std::string>& args) -> std::string {
  const char* usage =
      "daily claim quest|achievement ROW, daily tab daily|achievement, daily count quest|achievement KEY N";
  if (args.size() == 4 && args[0] == "count") return Count(args);
  if (args.size() == 3 && args[0] == "claim") {
    int row = std::atoi(args[2].c_str());
    if (args[1] == "quest" && DailyQuestManager::instance) return Press(DailyQuestManager::instance->ClaimButton(row));
    if (args[1] == "achievement" && AchievementManager::instance)
      return Press(AchievementManager::instance->ClaimButton(row));
    return "no " + args[1] + " page";
  }
  if (args.size() == 2 && args[0] == "tab" && DailyQuestManager::instance) {
    std::string_view path = args[1] == "daily" ? ScenePaths::kQuestTabDaily : ScenePaths::kQuestTabAchievements;
    Transform* tab = ScenePaths::Find(*DailyQuestManager::instance, path);
    return Press(tab ? tab->object().Get<Button>() : nullptr);
  }
  return usage;
});

}  // namespace

}  // namespace sw
