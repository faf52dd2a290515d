// The stats of the main ships and tiny ships: upgrade levels, prices, name, skills, health by rank.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace sw {

class Fields;

// One ship document (root "Ship"); the ship model and the hangar interpret the values.
struct ShipData {
  // One upgrade level: its damage and health, and what the upgrade costs.
  struct ShipUpgradeData {
    int id = 0;
    int Damage = 0, Health = 0;
    int PriceUpgradeGold = 0, PriceUpgradeGem = 0;
    void Describe(Fields& f);
  };
  // What the ship costs to obtain.
  struct ShipPrice {
    int priceGold = 0, priceGem = 0;
    int requireCardCraft = 0;  // ship cards needed to craft it
    void Describe(Fields& f);
  };
  // Display name and description.
  struct ShipInfo {
    std::string Name, def_Description, key_Localize;
    void Describe(Fields& f);
  };
  // What one rank-up requires.
  struct RequireUprank {
    int requireCards = 0;
    int arena_index = 0, levelArena_index = 0;
    void Describe(Fields& f);
  };

  std::vector<ShipUpgradeData> upgrades;  // by upgrade level
  ShipPrice shipPrice;
  ShipInfo shipInfo;
  std::vector<int> indexSkillRank;             // rank B, A and S skill indices
  std::vector<int> healthRank;                 // by rank: C 0, B 1, A 2, S 3
  std::vector<RequireUprank> conditionUprank;  // by the current rank
  // Working values of the hangar, not in the document.
  std::string description;
  int max_Damage_Rank_C = 0;

  void Describe(Fields& f);
};

// A main ship's document "MainShip/mainship"N; gem prices follow the gold prices.
struct MainShipData : ShipData {
  static constexpr int kCount = 10;
  static std::array<std::unique_ptr<MainShipData>, kCount> dataloaded;
  // Sets every upgrade's gem price to its gold price / 75, rounded half to even.
  void DeriveGemPrices();
};

// A tiny ship's document "TiniShip/tiniship"N; its first two upgrades span the whole table.
struct TinyShipData : ShipData {
  static constexpr int kCount = 8;
  static constexpr int kLastUpgrade = 40;
  static std::array<std::unique_ptr<TinyShipData>, kCount> dataloaded;
  // Replaces the upgrades by 41 levels running evenly from the document's first entry to its second.
  // Throws ContentError (naming `file`) when the document has fewer than two.
  void SpreadUpgrades(const std::string& file);
};

}  // namespace sw
