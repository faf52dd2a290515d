/*
 * Loads the level table with the player's progress laid over it, and parses waves, wheel rewards
 * and ships for their callers. Creating the single XMLManager fills the static dataLoaded, which
 * later loads return as it is. Saving writes a table and then moves the shared lastleveldone mark
 * over the levels now open. Waves and rewards are parsed anew and returned by value, while ships
 * stay in their cache slots.
 */
#include "foundation/data/xml_manager.hpp"

#include <algorithm>

#include "foundation/data/cached_document.hpp"
#include "foundation/data/saved_document.hpp"
#include "foundation/data/text_resources.hpp"
#include "foundation/services/config/remote_config_wrapper.hpp"
#include "foundation/state/foundation_links.hpp"

namespace sw::DataXMl {
namespace {

// Only the completion is progress; whatever else a star holds stays as the document has it.
void TakeStar(DataLevel::StarData& to, const DataLevel::StarData& from) { to.complete = from.complete; }

void TakeStars(DataLevel::DifficultlyData& to, const DataLevel::DifficultlyData& from) {
  TakeStar(to.star1, from.star1);
  TakeStar(to.star2, from.star2);
  TakeStar(to.star3, from.star3);
}

// Moves the mark forward over the open levels that follow it.
void WalkOpenLevels(const DataLevel::RootData& table) {
  // The walk starts at the mark itself and never goes back. With the mark at 2, levels 2 to 4 open
  // and 5 closed, it ends at 4; if level 2 were closed, it would stay at 2. A negative mark starts
  // the walk at level 0.
  int& mark = DataLevel::RootData::lastleveldone;
  const int count = static_cast<int>(table.levels.size());
  for (int i = std::max(mark, 0); i < count && table.levels[i].unlock != 0; ++i) mark = i;
}

// The wallet's scene switch asks the level table for the last level done.
[[maybe_unused]] const bool kLinked = (
    FoundationLinks::lastLevelDone = [] { return XMLManager::GetInstance().getLastLevelDone(); }, true);

}  // namespace

XMLManager::XMLManager() { Initiation(); }

// The text is loaded before the cache is checked, so a missing resource throws even when a table
// is already cached.
void XMLManager::Initiation() { LoadDataLevelMap(GetLevelData(), kLevelPrefKey); }

XMLManager& XMLManager::GetInstance() {
  // A throwing load leaves no instance, so the next call tries again.
  static XMLManager instance;
  return instance;
}

// The choice takes effect only when a table is really loaded; a cached one stays when the setting
// changes.
std::string XMLManager::LevelDataName() {
  return RemoteConfigWrapper::isUseDataLevelV2() ? kLevelTableV2 : kLevelTable;
}

std::string XMLManager::GetLevelData() { return TextResources::Load(LevelDataName()); }

// Levels are matched by position: with 20 saved and 30 in the table, the last 10 keep the
// document's values.
void XMLManager::ApplyProgress(DataLevel::RootData& table, const DataLevel::RootData& saved) {
  size_t count = std::min(table.levels.size(), saved.levels.size());
  for (size_t i = 0; i < count; ++i) {
    auto& level = table.levels[i];
    const auto& from = saved.levels[i];
    level.unlock = from.unlock;
    TakeStars(level.Normal, from.Normal);
    TakeStars(level.Hard, from.Hard);
    TakeStars(level.Crazy, from.Crazy);
    level.lastChooseDifficult = from.lastChooseDifficult;
  }
}

DataLevel::RootData& XMLManager::LoadDataLevelMap(std::string_view xmlResource, std::string_view key_prefs) {
  auto& cached = DataLevel::RootData::dataLoaded;
  // Once a table is cached, both arguments are ignored.
  if (cached) return *cached;
  // Built aside and moved into the cache last, so a document that fails to parse leaves the cache
  // empty.
  auto table = std::make_unique<DataLevel::RootData>();
  ReadXml(xmlResource, *table, "level table");
  DataLevel::RootData saved;
  if (ReadSavedDocument(key_prefs, saved)) ApplyProgress(*table, saved);
  DebugLog("load level done");
  cached = std::move(table);
  return *cached;
}

// The text written comes from `data`, but the mark is walked over the cached table, so a newly
// opened level moves it only if it was opened there.
void XMLManager::SaveDataLevelMap(DataLevel::RootData& data, std::string_view key_pref) {
  Engine::prefs().SetString(key_pref, WriteXml(data, kLevelRoot));
  if (DataLevel::RootData::dataLoaded) WalkOpenLevels(*DataLevel::RootData::dataLoaded);
}

// Walks the table only while the mark is negative; after that, saving is what moves it on. Without
// a table the negative mark is logged and returned.
int XMLManager::getLastLevelDone() {
  int& mark = DataLevel::RootData::lastleveldone;
  if (mark < 0) {
    if (DataLevel::RootData::dataLoaded)
      WalkOpenLevels(*DataLevel::RootData::dataLoaded);
    else
      DebugLog("last level done " + std::to_string(mark));
  }
  return mark;
}

WaveLevel XMLManager::LoadDataLevelInGame(std::string_view text, std::string_view name) {
  WaveLevel level;
  ReadXml(text, level, name);
  return level;
}

SpinRewardData::RootData XMLManager::LoadDataSpinReward(std::string_view text) {
  SpinRewardData::RootData rewards;
  ReadXml(text, rewards, "SpinReward");
  return rewards;
}

// Slot and document share the index, so 3 pairs the fourth slot with "MainShip/mainship3".
MainShipData& XMLManager::LoadDataMainShip(int index) {
  return CachedDocument(At(MainShipData::dataloaded, index), "MainShip/mainship" + std::to_string(index),
                        [](MainShipData& ship) { ship.DeriveGemPrices(); });
}

// The name is also handed to SpreadUpgrades, so its error can tell which document lacks entries.
TinyShipData& XMLManager::LoadDataTinyShip(int index) {
  std::string name = "TiniShip/tiniship" + std::to_string(index);
  return CachedDocument(At(TinyShipData::dataloaded, index), name,
                        [&](TinyShipData& ship) { ship.SpreadUpgrades(name); });
}

}  // namespace sw::DataXMl
