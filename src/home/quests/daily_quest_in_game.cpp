#include "home/quests/daily_quest_in_game.hpp"

#include "foundation/state/static_variable.hpp"
#include "home/quests/conquest_keys.hpp"

namespace sw {

void DailyQuestInGame::Describe(Fields& f) { f("m_textAsset", m_textAsset); }

void DailyQuestInGame::OnWake() {
  if (!instance) instance = *this;
  if (StaticVariable::playmode() != PlayMode::ONBOARDING)
    container = ConquestDocument<DailyQuestCollection>::Load(m_textAsset);
}

void DailyQuestInGame::OnDestroy() {
  if (instance == this) instance.reset();
}

void DailyQuestInGame::SetConquest(std::string_view key, int value) {
  if (!container) return;
  ConquestDocument<DailyQuestCollection>::AddProgress(*container, DailyQuestKey::String2Id(key), value);
}

SW_COMPONENT(DailyQuestInGame);

}  // namespace sw
