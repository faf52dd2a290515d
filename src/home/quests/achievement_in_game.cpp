/*
 * Feeds the battle's reports into the stored achievements. On waking, the component takes the
 * shared instance if it is free, loads its document through the base class and installs callbacks
 * in the level and end-game links. The callbacks look the instance up at each report, so they do
 * nothing once it is gone.
 */
#include "home/quests/achievement_in_game.hpp"

#include "battle/flow/end_game_links.hpp"
#include "battle/level/level_links.hpp"

namespace sw {

void AchievementInGame::OnWake() {
  if (!instance) instance = *this;
  ConquestCounter::OnWake();
  // The battle reports through its links while this counter lives.
  auto report = [](const std::string& key, int value) {
    if (instance) instance->SetConquest(key, value);
  };
  LevelLinks::achievement = report;
  EndGameLinks::achievement = report;
  EndGameLinks::achievementStage = [](const std::string& key, int value) {
    if (instance) instance->SetConquestStage(key, value);
  };
}

void AchievementInGame::OnDestroy() {
  if (instance == this) instance.reset();
}

void AchievementInGame::SetConquestStage(std::string_view key, int value) {
  if (!container) return;
  int id = AchievementKey::String2Id(key);
  if (id < 0 || id >= static_cast<int>(container->Conquests.size())) return;
  // Stages keep the highest value, not a sum: with 12 stored, a report of 9 changes nothing and 15
  // stores 15.
  if (value <= container->Conquests[id].progress) return;
  container->Conquests[id].progress = value;
  ConquestDocument<AchievementCollection>::Save(*container);
}

SW_COMPONENT(AchievementInGame);

}  // namespace sw
