#include "home/quests/daily_quest_in_game.hpp"

#include "battle/flow/end_game_links.hpp"
#include "battle/level/level_links.hpp"

namespace sw {

void DailyQuestInGame::OnWake() {
  if (!instance) instance = *this;
  ConquestCounter::OnWake();
  // The battle reports through its links while this counter lives.
  auto report = [](const std::string& key, int value) {
    if (instance) instance->SetConquest(key, value);
  };
  LevelLinks::dailyQuest = report;
  EndGameLinks::dailyQuest = report;
}

void DailyQuestInGame::OnDestroy() {
  if (instance == this) instance.reset();
}

SW_COMPONENT(DailyQuestInGame);

}  // namespace sw
