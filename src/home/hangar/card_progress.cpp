/*
 * Turns card counts and arena records into display values and yes-or-no answers. A ship's own
 * cards and the family's general cards form one total, which is set against a need to scale the
 * bar and fill the label. The arena functions all read the gladiator table and give false or empty
 * text where it has no entry.
 */
#include "home/hangar/card_progress.hpp"

#include <algorithm>

#include "foundation/data/gladiator_data.hpp"
#include "foundation/state/extension_methods.hpp"
#include "home/hangar/ship_kind.hpp"
#include "platform/engine.hpp"

namespace sw::KZV::UIHome {

int cardsOwned(const ShipKind& kind, int index) {
  // Adding in 64 bits before clamping keeps two large stored counts from overflowing int.
  long long sum = static_cast<long long>(kind.GetCard(index)) + Engine::prefs().GetInt(kind.generalCardKey);
  return static_cast<int>(std::clamp<long long>(sum, INT32_MIN, INT32_MAX));
}

float cardProgress(int owned, int need) {
  // This also keeps the division below from ever seeing zero.
  if (need <= 0) return 1;
  return std::min(1.f, std::max(0.f, static_cast<float>(owned) / static_cast<float>(need)));
}

void showCardProgress(Transform* bar, Text* label, int owned, int need) {
  // With 50 owned of 40 the bar stops at 1, while the label still reads 50/40.
  if (bar) bar->SetLocalScale({cardProgress(owned, need), 1});
  if (!label) return;
  if (need != 0)
    ExtensionMethods::SetText(*label, "{0}/{1}", owned, need);
  else
    ExtensionMethods::SetText(*label, owned);
}

bool arenaZeroDone() {
  const auto& arenas = GladiatorData::GetData().arenas;
  if (arenas.empty() || arenas[0].levels.empty()) return false;
  const auto& last = arenas[0].levels.back();
  return last.process >= last.requireWin;
}

bool arenaRoundOpen(int arena, int round) {
  const auto& arenas = GladiatorData::GetData().arenas;
  if (arena < 0 || arena >= static_cast<int>(arenas.size()) || !arenas[arena].unlock) return false;
  const auto& levels = arenas[arena].levels;
  return round >= 0 && round < static_cast<int>(levels.size()) && levels[round].unlock;
}

std::string arenaName(int arena) {
  const auto& arenas = GladiatorData::GetData().arenas;
  if (arena < 0 || arena >= static_cast<int>(arenas.size())) return {};
  return arenas[arena].name;
}

}  // namespace sw::KZV::UIHome
