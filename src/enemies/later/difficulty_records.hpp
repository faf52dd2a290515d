// Tables of tuning records written on a template, one record each for normal, hard and crazy.
#pragma once

#include <algorithm>
#include <vector>

#include "battle/recipes/by_difficulty.hpp"

namespace sw {

// The record of a difficulty, the battle's unless another is given. A difficulty outside 0 to 2 counts as the nearest
// of them, and a table with fewer than three records lends its last one; a table with none gives the record's defaults.
template <class T>
const T& RecordFor(const std::vector<T>& records, int difficulty = CurrentDifficulty()) {
  static const T kNone{};
  if (records.empty()) return kNone;
  size_t i = static_cast<size_t>(std::clamp(difficulty, 0, 2));
  return records[std::min(i, records.size() - 1)];
}

}  // namespace sw
