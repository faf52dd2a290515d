/*
 * Maps the wave documents to records and answers a few questions about them. Difficulties and
 * rescue-box times stay in the records as comma-separated text, which ItemAt and SpawnBoxTimes
 * parse again at each call through ForEachItem. CountEnemies works on the loaded path groups and
 * stores nothing, so its caller keeps the total.
 */
#include "foundation/data/wave_level.hpp"

#include <algorithm>

namespace sw::DataXMl {
namespace {

// Calls `each` with every non-empty comma-separated item of the text, trimmed.
template <class F>
void ForEachItem(std::string_view text, F each) {
  size_t start = 0;
  // A start equal to the size is still allowed: it is the empty item after a trailing comma, or an
  // empty text, and is skipped below.
  while (start <= text.size()) {
    // Without a further comma find returns npos, which min cuts to the text's end; start then
    // passes the size and the loop stops.
    size_t comma = std::min(text.find(',', start), text.size());
    std::string_view item = text.substr(start, comma - start);
    while (!item.empty() && std::isspace(static_cast<unsigned char>(item.front()))) item.remove_prefix(1);
    while (!item.empty() && std::isspace(static_cast<unsigned char>(item.back()))) item.remove_suffix(1);
    if (!item.empty()) each(item);
    start = comma + 1;
  }
}

}  // namespace

void EnemyData::Describe(Fields& f) {
  f("id", id)("SpawnItem", typeItemSpawn)("DifficultlySpawn", difficultlySpawn);
  f("ConnectOrbit", orbitConnect)("indexInOrbit", id_InOrbitConnect);
  f("speedParentMove", speedParentMove)("startAngle", startAngle)("Duration", duration);
}

// With typeItemSpawn 5 and the list "0, 2", difficulty 2 gives 5 and difficulty 1 gives 0. An
// empty list gives 0 at every difficulty. Items after a match are still parsed.
int EnemyData::ItemAt(int difficulty) const {
  bool listed = false;
  ForEachItem(difficultlySpawn, [&](std::string_view item) {
    long long value = 0;
    detail::ParseNumber(item, value);
    listed = listed || value == difficulty;
  });
  return listed ? typeItemSpawn : 0;
}

void EnviromentData::Describe(Fields& f) {
  f("id", id)("startScaleX", startScaleX)("startScaleY", startScaleY)("startAngle", startAngle);
  f("speedParentMove", speedParentMove);
}

void OrbitData::Describe(Fields& f) {
  f("id", id)("timestart", timeStart)("timedelay", timeDelay);
  f("IncreaseEnemyHard", increaseEnemyHard)("IncreaseEnemyCrazy", increaseEnemyCrazy)("idChild", idChild);
  f("enemy", enemys)("environment", environments);
}

void WaveData::Describe(Fields& f) {
  f("id", id)("timeSpawnBox", timeSpawnBox)("mapType", mapType)("fixedMapEndless", fixedMapEndless);
  f("orbit", orbits);
}

// The times keep the order of the text and are not sorted here, so ascending order is up to the
// document.
std::vector<float> WaveData::SpawnBoxTimes() const {
  std::vector<float> times;
  ForEachItem(timeSpawnBox, [&](std::string_view item) {
    double seconds = 0;
    detail::ParseNumber(item, seconds);
    times.push_back(static_cast<float>(seconds));
  });
  return times;
}

// Ids 3, -1 and 500 count as two enemies, as only the negative one is a gap. Scenery is not
// counted.
int WaveData::CountEnemies() const {
  int count = 0;
  for (const auto& group : orbits)
    count += static_cast<int>(
        std::count_if(group.enemys.begin(), group.enemys.end(), [](const EnemyData& e) { return !e.IsGap(); }));
  return count;
}

void WaveLevel::Describe(Fields& f) {
  f("IncreaseHealthHard", increaseHealthHardMode)("IncreaseHealthCrazy", increaseHealthCrazyMode);
  f("wave", waves);
}

void WaveOrbit::Describe(Fields& f) { f("orbit", orbit); }

}  // namespace sw::DataXMl
