/*
 * Maps the ship documents to records and derives the values that follow from others. Both kinds of
 * ship share one layout, but after reading, a main ship goes through DeriveGemPrices and a tiny
 * ship through SpreadUpgrades. XMLManager runs these steps and keeps the ships in the dataloaded
 * slots, one per index.
 */
#include "foundation/data/ship_data.hpp"

#include <cmath>
#include <limits>

namespace sw {
namespace {

constexpr float kGoldPerGem = 75.f;

// Rounds half to even, kept inside the int range.
int RoundPrice(float value) {
  // INT_MAX itself becomes 2^31 as a float, which no longer fits an int.
  constexpr float kLimit = 2147483520.f;  // the largest float below 2^31
  // fmax returns the other operand for a NaN, so a NaN ends up as -kLimit.
  return RoundToInt(std::fmin(std::fmax(value, -kLimit), kLimit));
}

}  // namespace

std::array<std::unique_ptr<MainShipData>, MainShipData::kCount> MainShipData::dataloaded;
std::array<std::unique_ptr<TinyShipData>, TinyShipData::kCount> TinyShipData::dataloaded;

void ShipData::ShipUpgradeData::Describe(Fields& f) {
  f("id", id)("Damage", Damage, kChild)("Health", Health, kChild);
  f("PriceGold", PriceUpgradeGold, kChild)("PriceGem", PriceUpgradeGem, kChild);
}

void ShipData::ShipPrice::Describe(Fields& f) {
  f("PriceGold", priceGold, kChild)("PriceGem", priceGem, kChild)("CardCraft", requireCardCraft, kChild);
}

void ShipData::ShipInfo::Describe(Fields& f) {
  f("Name", Name, kChild)("def_Description", def_Description, kChild)("key_Localize", key_Localize, kChild);
}

void ShipData::RequireUprank::Describe(Fields& f) {
  f("RequireCards", requireCards, kChild)("RequireArena", arena_index, kChild);
  f("RequireLevelArena", levelArena_index, kChild);
}

void ShipData::Describe(Fields& f) {
  f("Upgrade", upgrades)("ShipPrice", shipPrice)("ShipInfo", shipInfo)("Skills/SkillIndex", indexSkillRank);
  f("HealthRank/Health", healthRank)("ConditionUprank/Rank", conditionUprank);
}

// Overwrites any gem price from the document: 1000 gold gives 13.33, so 13 gems.
void MainShipData::DeriveGemPrices() {
  for (auto& level : upgrades)
    level.PriceUpgradeGem = RoundPrice(static_cast<float>(level.PriceUpgradeGold) / kGoldPerGem);
}

// Must run once per loaded ship, since a second run would take levels 0 and 1 of the spread table
// as its ends. With Damage 100 and 500 each level adds 10, so level 20 has 300. The new entries
// keep id and Health at 0.
void TinyShipData::SpreadUpgrades(const std::string& file) {
  if (upgrades.size() < 2)
    throw ContentError(file, 0, "a tiny ship needs two upgrade entries, the first level and the last");
  // In float and in this order, so the table is the same on every device.
  const float d0 = static_cast<float>(upgrades[0].Damage), d1 = static_cast<float>(upgrades[1].Damage);
  const float g0 = static_cast<float>(upgrades[0].PriceUpgradeGold);
  const float g1 = static_cast<float>(upgrades[1].PriceUpgradeGold);
  const float steps = static_cast<float>(kLastUpgrade);
  std::vector<ShipUpgradeData> spread(kLastUpgrade + 1);
  for (int i = 0; i <= kLastUpgrade; ++i) {
    const float at = static_cast<float>(i);
    spread[i].Damage = RoundPrice((d1 - d0) / steps * at + d0);
    spread[i].PriceUpgradeGold = RoundPrice((g1 - g0) / steps * at + g0);
    // Taken from the rounded gold price, so the two stored prices agree with each other.
    spread[i].PriceUpgradeGem = RoundPrice(static_cast<float>(spread[i].PriceUpgradeGold) / kGoldPerGem);
  }
  upgrades = std::move(spread);
}

}  // namespace sw
