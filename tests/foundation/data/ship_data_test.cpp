// Ship upgrade tables as the loaders finish them: gem prices from gold, tiny-ship levels spread from two entries.
#include "foundation/data/ship_data.hpp"

#include <gtest/gtest.h>

#include "foundation/data/xml_manager.hpp"

namespace sw::test {
namespace {

// Checks the arithmetic that finishes ship tables, on entries built by hand and without any
// document. DeriveGemPrices replaces each gem price with a rounded share of the gold price, and
// SpreadUpgrades replaces the source list with 41 levels running from its first entry to its
// second. Ship numbers outside the slots are refused by the loaders.
ShipData::ShipUpgradeData Upgrade(int damage, int gold, int gem = 0) {
  ShipData::ShipUpgradeData u;
  u.Damage = damage;
  u.PriceUpgradeGold = gold;
  u.PriceUpgradeGem = gem;
  return u;
}

TEST(ShipDataTest, MainShipGemPricesAreGoldOverSeventyFiveHalvesToEven) {
  struct Case {
    int gold, gem;
  };
  MainShipData ship;
  // 112 / 75 is 1.49 and gives 1, while 113 / 75 is 1.51 and gives 2. The 999 passed as gem price
  // below has to be overwritten.
  const Case cases[] = {{30000, 400}, {112, 1}, {113, 2}, {37, 0}, {38, 1}, {0, 0}};
  for (const Case& c : cases) ship.upgrades.push_back(Upgrade(0, c.gold, 999));
  ship.DeriveGemPrices();
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(ship.upgrades[i].PriceUpgradeGem, cases[i].gem) << i;
}

TEST(ShipDataTest, TinyShipLevelsRunEvenlyFromTheFirstEntryToTheSecond) {
  TinyShipData ship;
  // The third entry is there to be ignored. Damage rises by (500 - 100) / 40 = 10 a level and gold
  // by 20 / 40 = 0.5.
  ship.upgrades = {Upgrade(100, 1000), Upgrade(500, 1020), Upgrade(9999, 9999)};
  // An id and a health on the source entry show that neither is carried into the spread levels.
  ship.upgrades[0].id = 7;
  ship.upgrades[0].Health = 50;
  ship.SpreadUpgrades("tiny");
  ASSERT_EQ(ship.upgrades.size(), 41u);
  EXPECT_EQ(ship.upgrades[0].Damage, 100);
  EXPECT_EQ(ship.upgrades[1].Damage, 110);
  EXPECT_EQ(ship.upgrades[20].Damage, 300);
  EXPECT_EQ(ship.upgrades[40].Damage, 500);
  EXPECT_EQ(ship.upgrades[1].PriceUpgradeGold, 1000);  // 1000.5, half to even
  EXPECT_EQ(ship.upgrades[3].PriceUpgradeGold, 1002);  // 1001.5
  EXPECT_EQ(ship.upgrades[40].PriceUpgradeGold, 1020);
  // Gem prices are derived from the spread gold: 1020 / 75 = 13.6, rounded to 14.
  EXPECT_EQ(ship.upgrades[40].PriceUpgradeGem, 14);
  EXPECT_EQ(ship.upgrades[0].id, 0);
  EXPECT_EQ(ship.upgrades[0].Health, 0);
}

TEST(ShipDataTest, ATinyShipNeedsTwoEntriesAndShipsStayInsideTheirSlots) {
  TinyShipData ship;
  ship.upgrades = {Upgrade(100, 1000)};
  EXPECT_THROW(ship.SpreadUpgrades("TiniShip/tiniship0"), ContentError);
  EXPECT_THROW(DataXMl::XMLManager::LoadDataMainShip(10), EngineError);
  EXPECT_THROW(DataXMl::XMLManager::LoadDataMainShip(-1), EngineError);
  EXPECT_THROW(DataXMl::XMLManager::LoadDataTinyShip(8), EngineError);
}

}  // namespace
}  // namespace sw::test
