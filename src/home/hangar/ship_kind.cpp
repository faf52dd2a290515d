/*
 * Builds one rule table per ship family and answers rank, price and damage questions from it. Each
 * table is built on first use and the same constant object is handed out afterwards, so panels can
 * keep a reference to it. RankOf turns a level into a rank, which then indexes the unit prices and
 * damage slopes; those arrays must therefore keep the C, B, A, S order of rankCap.
 */
#include "home/hangar/ship_kind.hpp"

#include "battle/cards/card_ship_manager.hpp"
#include "battle/player/ship_config.hpp"
#include "foundation/data/xml_manager.hpp"
#include "home/quests/conquest_keys.hpp"

namespace sw::KZV::UIHome {
namespace {

using Constant::SuperShipConfig;
using Constant::TinyshipConfig;
using Ship::CardShipManager;

// The last level of rank C, where the document's upgrade list ends.
constexpr int kRankCTop = 40;
// Document prices below level 40 are sold at nine tenths.
constexpr int kDiscountNumerator = 9, kDiscountDenominator = 10;

ShipKind MakeMain() {
  ShipKind k;
  k.maxShip = 10;
  k.key_pref_upgrade = "StatusUpgradeMainShip";
  k.key_pref_select_ship = "SelectedMainShip";
  k.topRank = RankShip::S;
  k.topLevel = 100;
  k.rankCap = {40, 60, 80, 100};
  k.unitGold = {0, SuperShipConfig::UPGRADE_UNIT_RANK_B_GOLDS, SuperShipConfig::UPGRADE_UNIT_RANK_A_GOLDS,
                SuperShipConfig::UPGRADE_UNIT_RANK_S_GOLDS};
  k.unitGem = {0, SuperShipConfig::UPGRADE_UNIT_RANK_B_GEMS, SuperShipConfig::UPGRADE_UNIT_RANK_A_GEMS,
               SuperShipConfig::UPGRADE_UNIT_RANK_S_GEMS};
  k.upRankPriceFactor = 1;
  // The offsets make the lines meet at the caps: B adds 0 at level 40 and 400 at 60, where A also
  // gives 400, and A and S both give 600 at 80.
  k.damage = {{{0, 0}, {20, -800}, {10, -200}, {5, 200}}};
  k.rankBShipsFrom = 5;
  k.rankBDamageBase = 3850;
  k.rankBDamageStep = 50;
  k.goldEveryThirdLevel = true;
  k.buyForGold = false;
  k.craftNeedsArenaZero = true;
  k.skillSlots = 3;
  k.generalCardKey = CardShipManager::KEY_GENERAL_CARD_MAINSHIP;
  k.GetCard = &CardShipManager::GetCardMainShip;
  k.SetCard = &CardShipManager::SetCardMainShip;
  k.LoadData = [](int index) -> ShipData& { return DataXMl::XMLManager::LoadDataMainShip(index); };
  k.achievementKey = AchievementKey::UpgradeMainShip;
  k.questKey3 = DailyQuestKey::UpgradeMainShip3;
  k.questKey5 = DailyQuestKey::UpgradeMainShip5;
  k.shipSpritePrefix = "ships/main_ship";
  k.cardSpritePrefix = "cards/main_card";
  k.spritesByRank = true;
  return k;
}

ShipKind MakeTiny() {
  ShipKind k;
  k.maxShip = 8;
  k.key_pref_upgrade = "StatusUpgradeTiniShip";
  k.key_pref_select_ship = "SelectedTinyShip";
  k.topRank = RankShip::A;
  k.topLevel = 80;
  // This family ends at A, so the fourth slot here and in the unit prices is filler that no rank
  // lookup reaches.
  k.rankCap = {40, 60, 80, 80};
  k.unitGold = {0, TinyshipConfig::UPGRADE_UNIT_RANK_B_GOLDS, TinyshipConfig::UPGRADE_UNIT_RANK_A_GOLDS, 0};
  k.unitGem = {0, TinyshipConfig::UPGRADE_UNIT_RANK_B_GEMS, TinyshipConfig::UPGRADE_UNIT_RANK_A_GEMS, 0};
  k.upRankPriceFactor = 2;
  k.damage = {{{0, 0}, {20, -800}, {25, -1100}, {0, 0}}};
  k.rankBShipsFrom = -1;
  k.goldEveryThirdLevel = false;
  k.buyForGold = true;
  k.lockedShowsEntry1Damage = true;
  k.craftNeedsArenaZero = false;
  k.skillSlots = 2;
  k.generalCardKey = CardShipManager::KEY_GENERAL_CARD_TINYSHIP;
  k.GetCard = &CardShipManager::GetCardTinyShip;
  k.SetCard = &CardShipManager::SetCardTinyShip;
  k.LoadData = [](int index) -> ShipData& { return DataXMl::XMLManager::LoadDataTinyShip(index); };
  k.achievementKey = AchievementKey::UpgradeTinyShip;
  k.questKey3 = DailyQuestKey::UpgradeTinyShip3;
  k.questKey5 = DailyQuestKey::UpgradeTinyShip5;
  k.shipSpritePrefix = "ships/tiny_ship";
  k.cardSpritePrefix = "cards/tiny_card";
  k.spritesByRank = false;
  return k;
}

}  // namespace

// Caps are inclusive: level 40 is still C and 41 is B. Levels past the last cap tested count as
// the top rank.
RankShip ShipKind::RankOf(int level) const {
  int top = static_cast<int>(topRank);
  for (int r = 0; r < top; ++r)
    if (level <= rankCap[r]) return static_cast<RankShip>(r);
  return topRank;
}

bool ShipKind::IsUpRankLevel(int level) const {
  // The top rank's own cap is left out because no rank follows it: main ships match at 40, 60 and
  // 80, tiny ships at 40 and 60.
  for (int r = 0; r < static_cast<int>(topRank); ++r)
    if (level == rankCap[r]) return true;
  return false;
}

int ShipKind::UpgradePrice(const ShipData& data, int level, bool gems) const {
  if (!CanUpgrade(level)) return 0;
  if (level < kRankCTop) {
    if (level >= static_cast<int>(data.upgrades.size())) return 0;
    const auto& entry = data.upgrades[level];
    long long price = gems ? entry.PriceUpgradeGem : entry.PriceUpgradeGold;
    // The 64-bit product cannot overflow, and the division drops the remainder: a listed 1005
    // sells at 904.
    return static_cast<int>(price * kDiscountNumerator / kDiscountDenominator);
  }
  int r = static_cast<int>(RankOf(level));
  return gems ? unitGem[r] : unitGold[r];
}

int ShipKind::UpRankPrice(RankShip from, bool gems) const {
  // The price belongs to the rank being entered, so C to B costs B's unit price times the family's
  // factor.
  int next = static_cast<int>(from) + 1;
  if (next > static_cast<int>(topRank)) return 0;
  return upRankPriceFactor * (gems ? unitGem[next] : unitGold[next]);
}

int ShipKind::DamageFrom40(int index, int level, int maxDamageC) const {
  // Ships starting at rank B take their base from the index: index 7 gives 3850 + 50 * 7 = 4200.
  // For others, a maxDamageC of 2000 at level 50 gives 2000 + 20 * 50 - 800 = 2200.
  int c = StartsAtRankB(index) ? rankBDamageBase + rankBDamageStep * index : maxDamageC;
  RankShip r = RankOf(level);
  if (r == RankShip::C) return c;
  const DamageSlope& d = damage[static_cast<int>(r)];
  return c + d.slope * level + d.offset;
}

const ShipKind& MainShipKind() {
  static const ShipKind kind = MakeMain();
  return kind;
}
const ShipKind& TinyShipKind() {
  static const ShipKind kind = MakeTiny();
  return kind;
}

}  // namespace sw::KZV::UIHome
