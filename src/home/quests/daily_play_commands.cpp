// Play-script commands for the quests page, whose rows are renamed by position ("Panel (2)") and so cannot be
// named in a tap: "daily claim quest ROW" and "daily claim achievement ROW" tap a row's claim button by its
// starting index, as a finger would (it must be shown, uncovered and usable); "daily tab daily|achievement"
// taps the page's tab.
#include "home/quests/achievement_manager.hpp"
#include "home/quests/daily_quest_manager.hpp"
#include "home/quests/scene_paths.hpp"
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

const bool kDaily = PlayCommands::Add("daily", [](const std::vector<std::string>& args) -> std::string {
  const char* usage = "daily claim quest|achievement ROW, daily tab daily|achievement";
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
