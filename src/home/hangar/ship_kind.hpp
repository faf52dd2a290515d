// What tells the two hangar panels apart: a table of keys, caps, prices, damage slopes and card accounts, read by
// the one implementation of the hangar in BaseShipUI.
#pragma once

#include <array>
#include <string_view>

namespace sw {
struct ShipData;
}

namespace sw::KZV::UIHome {

// The ranks; the name of a value is the label the panels show.
enum class RankShip { C = 0, B = 1, A = 2, S = 3 };
inline constexpr const char* kRankNames[] = {"C", "B", "A", "S"};

// One family of ships in the hangar.
struct ShipKind {
  // Damage above level 40 at a rank: base + slope * level + offset.
  struct DamageSlope {
    int slope = 0, offset = 0;
  };

  int maxShip = 0;
  const char* key_pref_upgrade = "";
  const char* key_pref_select_ship = "";
  RankShip topRank = RankShip::C;
  int topLevel = 0;
  // The level cap of each rank, which is also the level at which that rank is up-ranked.
  std::array<int, 4> rankCap{40, 60, 80, 100};
  // The unit price of a level at each rank, and of the up-rank into it; rank C has none.
  std::array<int, 4> unitGold{}, unitGem{};
  // The up-rank into rank r costs this many unit prices of r.
  int upRankPriceFactor = 1;
  std::array<DamageSlope, 4> damage{};
  // Ships from this index on start at rank B and are never bought (main ships 5 to 9); -1 when none do.
  int rankBShipsFrom = -1;
  // Damage base of those ships: rankBDamageBase + rankBDamageStep * index.
  int rankBDamageBase = 0, rankBDamageStep = 0;
  // The gold upgrade button follows the every-third-level rule from level 40.
  bool goldEveryThirdLevel = false;
  // A locked ship shows the damage of upgrade entry 1 (tiny ships); otherwise 0.
  bool lockedShowsEntry1Damage = false;
  // The buy dialog offers gold too (tiny ships); main ships are sold for gems only.
  bool buyForGold = false;
  // Main ships are crafted only once the last round of arena 0 is won.
  bool craftNeedsArenaZero = false;
  int skillSlots = 0;
  const char* generalCardKey = "";
  int (*GetCard)(int index) = nullptr;
  void (*SetCard)(int index, int delta) = nullptr;
  ShipData& (*LoadData)(int index) = nullptr;
  // The progress counted on every upgrade: the achievement and the two daily quests.
  std::string_view achievementKey, questKey3, questKey5;
  // Sprite folders of the ship and card pictures: "<ship prefix><n>" with n from 1.
  const char* shipSpritePrefix = "";
  const char* cardSpritePrefix = "";
  bool spritesByRank = false;

  // The rank of a stored level.
  RankShip RankOf(int level) const;
  int CapOf(RankShip rank) const { return rankCap[static_cast<int>(rank)]; }
  // Levels at which the ship waits for an up-rank.
  bool IsUpRankLevel(int level) const;
  // Levels from which one upgrade is sold: owned, below the top and not waiting for an up-rank.
  bool CanUpgrade(int level) const { return level >= 1 && level < topLevel && !IsUpRankLevel(level); }
  // The price of one upgrade from `level` (the gold or gem price from the document below 40, the rank's unit
  // price above); 0 where no upgrade is sold.
  int UpgradePrice(const ShipData& data, int level, bool gems) const;
  // The price of the up-rank out of `from`.
  int UpRankPrice(RankShip from, bool gems) const;
  // The damage shown for `index` at `level` (`level` >= 40); `maxDamageC` is the rank-C damage of the ship.
  int DamageFrom40(int index, int level, int maxDamageC) const;
  bool StartsAtRankB(int index) const { return rankBShipsFrom >= 0 && index >= rankBShipsFrom; }
};

// The two families.
const ShipKind& MainShipKind();
const ShipKind& TinyShipKind();

}  // namespace sw::KZV::UIHome
