/*
 * Turns each report's key into a catalogue number and adds the value to that entry of the loaded
 * document; an unknown key becomes -1, which AddProgress refuses.
 */
#include "home/quests/conquest_counter.hpp"

#include "foundation/state/static_variable.hpp"
#include "home/quests/conquest_keys.hpp"

namespace sw {

template <class Collection, class Key>
void ConquestCounter<Collection, Key>::Describe(Fields& f) {
  f("m_textAsset", m_textAsset);
}

template <class Collection, class Key>
void ConquestCounter<Collection, Key>::OnWake() {
  if (StaticVariable::playmode() != PlayMode::ONBOARDING) container = ConquestDocument<Collection>::Load(m_textAsset);
}

template <class Collection, class Key>
void ConquestCounter<Collection, Key>::SetConquest(std::string_view key, int value) {
  if (container) ConquestDocument<Collection>::AddProgress(*container, Key::String2Id(key), value);
}

// The member bodies are defined here, not in the header, so another pair of collection and key
// needs its own line to link.
template class ConquestCounter<DailyQuestCollection, DailyQuestKey>;
template class ConquestCounter<AchievementCollection, AchievementKey>;

}  // namespace sw
