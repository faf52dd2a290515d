/*
 * Finds a key by an exact, case-sensitive search of its list; the position found is also the index
 * of its record in the document.
 */
#include "home/quests/conquest_keys.hpp"

#include <algorithm>

namespace sw {

namespace {

template <size_t N>
int IndexOf(const std::array<std::string_view, N>& keys, std::string_view key) {
  auto it = std::find(keys.begin(), keys.end(), key);
  return it == keys.end() ? -1 : static_cast<int>(it - keys.begin());
}

}  // namespace

int DailyQuestKey::String2Id(std::string_view key) { return IndexOf(kKeys, key); }
int AchievementKey::String2Id(std::string_view key) { return IndexOf(kKeys, key); }

}  // namespace sw
