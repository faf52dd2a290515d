#include "home/quests/achievement_in_game.hpp"

#include "foundation/state/static_variable.hpp"
#include "home/quests/conquest_keys.hpp"

namespace sw {

void AchievementInGame::Describe(Fields& f) { f("m_textAsset", m_textAsset); }

void AchievementInGame::OnWake() {
  if (!instance) instance = *this;
  if (StaticVariable::playmode() != PlayMode::ONBOARDING)
    container = ConquestDocument<AchievementCollection>::Load(m_textAsset);
}

void AchievementInGame::OnDestroy() {
  if (instance == this) instance.reset();
}

void AchievementInGame::SetConquest(std::string_view key, int value) {
  if (!container) return;
  ConquestDocument<AchievementCollection>::AddProgress(*container, AchievementKey::String2Id(key), value);
}

void AchievementInGame::SetConquestStage(std::string_view key, int value) {
  if (!container) return;
  int id = AchievementKey::String2Id(key);
  if (id < 0 || id >= static_cast<int>(container->Conquests.size())) return;
  if (value <= container->Conquests[id].progress) return;
  container->Conquests[id].progress = value;
  ConquestDocument<AchievementCollection>::Save(*container);
}

SW_COMPONENT(AchievementInGame);

}  // namespace sw
