// The two ship families of the hangar: ranks, caps, prices and damage from one table each.
#include "home/hangar/ship_kind.hpp"

#include <gtest/gtest.h>

#include "foundation/data/ship_data.hpp"

namespace sw {
namespace {

using KZV::UIHome::MainShipKind;
using KZV::UIHome::RankShip;
using KZV::UIHome::ShipKind;
using KZV::UIHome::TinyShipKind;

// A ship document whose every level below 40 costs 1005 gold and 14 gems.
ShipData FlatPrices() {
  ShipData d;
  d.upgrades.resize(41);
  for (auto& u : d.upgrades) u.PriceUpgradeGold = 1005, u.PriceUpgradeGem = 14;
  return d;
}

TEST(ShipKinds, RanksCapsAndUpgradePricesFollowEachFamilysTable) {
  struct Case {
    const ShipKind* kind;
    int level;
    RankShip rank;
    int cap, gold, gems;  // the price of one upgrade from `level`; 0 where none is sold
  };
  const ShipKind& m = MainShipKind();
  const ShipKind& t = TinyShipKind();
  ShipData doc = FlatPrices();
  for (Case c : {Case{&m, 1, RankShip::C, 40, 904, 12}, Case{&m, 39, RankShip::C, 40, 904, 12},
                 Case{&m, 40, RankShip::C, 40, 0, 0}, Case{&m, 41, RankShip::B, 60, 36000, 450},
                 Case{&m, 60, RankShip::B, 60, 0, 0}, Case{&m, 65, RankShip::A, 80, 40500, 540},
                 Case{&m, 99, RankShip::S, 100, 54000, 720}, Case{&m, 100, RankShip::S, 100, 0, 0},
                 Case{&t, 45, RankShip::B, 60, 24300, 225}, Case{&t, 79, RankShip::A, 80, 27000, 270},
                 Case{&t, 80, RankShip::A, 80, 0, 0}, Case{&t, 0, RankShip::C, 40, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << (c.kind == &m ? "main " : "tiny ") << c.level);
    EXPECT_EQ(c.kind->RankOf(c.level), c.rank);
    EXPECT_EQ(c.kind->CapOf(c.rank), c.cap);
    EXPECT_EQ(c.kind->UpgradePrice(doc, c.level, false), c.gold);
    EXPECT_EQ(c.kind->UpgradePrice(doc, c.level, true), c.gems);
  }
}

TEST(ShipKinds, UpRankPricesAndDamageSlopes) {
  const ShipKind& m = MainShipKind();
  const ShipKind& t = TinyShipKind();
  EXPECT_EQ(m.UpRankPrice(RankShip::C, false), 36000);
  EXPECT_EQ(m.UpRankPrice(RankShip::B, true), 540);
  EXPECT_EQ(m.UpRankPrice(RankShip::A, true), 720);
  EXPECT_EQ(m.UpRankPrice(RankShip::S, true), 0);
  EXPECT_EQ(t.UpRankPrice(RankShip::C, false), 48600);
  EXPECT_EQ(t.UpRankPrice(RankShip::C, true), 450);
  EXPECT_EQ(t.UpRankPrice(RankShip::B, true), 540);
  EXPECT_EQ(t.UpRankPrice(RankShip::A, true), 0);

  // c = 3000 for ships 0 to 4; ships 5 to 9 have 3850 + 50 x index whatever they hold.
  EXPECT_EQ(m.DamageFrom40(2, 40, 3000), 3000);
  EXPECT_EQ(m.DamageFrom40(2, 50, 3000), 3000 + 1000 - 800);
  EXPECT_EQ(m.DamageFrom40(2, 70, 3000), 3000 + 700 - 200);
  EXPECT_EQ(m.DamageFrom40(2, 90, 3000), 3000 + 450 + 200);
  EXPECT_EQ(m.DamageFrom40(6, 41, 0), 4170);
  EXPECT_EQ(t.DamageFrom40(6, 41, 900), 900 + 820 - 800);
  EXPECT_EQ(t.DamageFrom40(6, 70, 900), 900 + 1750 - 1100);
  EXPECT_TRUE(m.StartsAtRankB(5));
  EXPECT_FALSE(t.StartsAtRankB(7));
}

}  // namespace
}  // namespace sw
