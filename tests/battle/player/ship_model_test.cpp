// Ranks, damage and full health of main and tiny ships from their documents and stored upgrade levels.
#include <gtest/gtest.h>

#include "battle/player/base_main_ship.hpp"
#include "battle/player/base_tiny_ship.hpp"
#include "player_fixture.hpp"

namespace sw {
namespace {

using KZV::Ship::BaseShip;
using KZV::Ship::MainShip::BaseMainShip;
using KZV::Ship::TinyShip::BaseTinyShip;
using Rank = BaseShip::TypeRankShip;

// A document whose upgrade u deals 100 + 10 u, with health 100, 150, 200, 300 by rank.
const ShipStats& Document() {
  // The last entry is number 100, which deals 1100; a higher level has no entry to read.
  static ShipStats doc = [] {
    ShipStats d;
    for (int u = 0; u <= 100; ++u) d.damage.push_back(100 + 10 * u);
    d.healthRank = {100, 150, 200, 300};
    d.indexSkillRank = {0, 2, 0};
    return d;
  }();
  return doc;
}

// An escort that holds its fire, which leaves just the rank and damage worked out at waking to
// check.
class EscortForTest : public BaseTinyShip {
 public:
  void ResumeFire() override {}
};

class ShipModelTest : public test::PlayerTest {
 protected:
  void SetUp() override {
    // Must come first: it resets the links to the game's documents and would undo the two set
    // below.
    PlayerTest::SetUp();
    PlayerLinks::mainShipStats = [](int) { return &Document(); };
    PlayerLinks::tinyShipStats = [](int) { return &Document(); };
  }
  // Stores the level, then wakes a new ship that reads it. The index picks the preference key, so
  // it is set while the object is off. Play mode and the double-health flag must also be set
  // before this call.
  BaseMainShip& Main(int index, int level) {
    prefs.SetInt("StatusUpgradeMainShip" + std::to_string(index), level);
    Object& o = World::Get().Create("Main");
    o.SetActive(false);
    auto& s = o.Add<BaseMainShip>();
    s.index = index;
    o.SetActive(true);
    return s;
  }
  BaseTinyShip& Tiny(int level) {
    prefs.SetInt("StatusUpgradeTiniShip0", level);
    Object& o = World::Get().Create("Tiny");
    o.SetActive(false);
    auto& s = o.Add<EscortForTest>();
    o.SetActive(true);
    return s;
  }
};

// Each pair of rows sits on both sides of a border: 40 and 41, 60 and 61, 80 and 81. An escort has
// no rank S, so it stays at A from 61 on.
TEST_F(ShipModelTest, RanksChangeAtTheFirstLevelOfEachBand) {
  struct Case {
    int level;
    Rank main, tiny;
  } cases[] = {{40, Rank::C, Rank::C}, {41, Rank::B, Rank::B}, {60, Rank::B, Rank::B},
               {61, Rank::A, Rank::A}, {80, Rank::A, Rank::A}, {81, Rank::S, Rank::A}};
  for (const Case& c : cases) {
    EXPECT_EQ(Main(1, c.level).currentrankShip, c.main) << c.level;
    EXPECT_EQ(Tiny(c.level).currentrankShip, c.tiny) << c.level;
  }
}

// In a campaign the rating by rank is raised by a fifth. Level 500 has no entry in the document,
// yet rank S gives 500 + 5 * 500 + 200 = 3200, and 640 more make 3840. Onboarding and the arena
// add no fifth, while health still follows the rank of the stored level.
TEST_F(ShipModelTest, MainShipDamageAndHealthFollowTheDocumentByRank) {
  // Entry 40 deals 500, the reference of ships 0 to 4; ships 5 to 9 have fixed references.
  struct Case {
    int index, level;
    PlayMode mode;
    bool doubleHealth;
    int damage, health;
  } cases[] = {
      {1, 10, PlayMode::CAMPAIGN_NORMAL, false, 240, 100},    // C: entry 10, +20 %
      {1, 41, PlayMode::CAMPAIGN_NORMAL, false, 624, 150},    // B: 500 + 820 - 800 = 520
      {7, 70, PlayMode::CAMPAIGN_NORMAL, false, 5640, 200},   // A: 4200 + 700 - 200 = 4700
      {1, 100, PlayMode::CAMPAIGN_NORMAL, true, 1440, 600},   // S: 500 + 500 + 200; health doubled
      {1, 70, PlayMode::ONBOARDING, false, 110, 200},         // onboarding: entry 1
      {7, 10, PlayMode::ARENA, false, 4200, 100},             // arena: the reference alone
      {1, 500, PlayMode::CAMPAIGN_NORMAL, false, 3840, 300},  // S beyond the table rates by formula
  };
  for (const Case& c : cases) {
    // Marks a failure with ship and level in one number: 7070 is ship 7 at level 70.
    SCOPED_TRACE(c.index * 1000 + c.level);
    StaticVariable::SetPlaymode(c.mode);
    StaticVariable::bUsedDoubleHealth = c.doubleHealth;
    BaseMainShip& s = Main(c.index, c.level);
    EXPECT_EQ(s.baseDamageStatic, c.damage);
    EXPECT_EQ(s.baseDamageShip, c.damage);
    EXPECT_EQ(s.maxHealth, c.health);
  }
}

TEST_F(ShipModelTest, AStoredLevelOutsideTheDocumentReadsNoDamage) {
  // A rank-C level below 0 must not index the document.
  EXPECT_EQ(Main(1, -3).baseDamageStatic, 0);
}

TEST_F(ShipModelTest, ThePartnersShipsRateWithoutTheBonus) {
  BaseMainShip& s = Main(1, 10);
  // The level passed in replaces the stored 10 and the ship is rated again: 500 + 5 * 100 + 200 =
  // 1200, where the bonus would have made it 1440.
  s.GetDataOtherPlayer(100);
  EXPECT_EQ(s.currentrankShip, Rank::S);
  EXPECT_EQ(s.baseDamageShip, 500 + 700);
  BaseTinyShip& t = Tiny(10);
  t.GetDataOtherPlayer(61);
  EXPECT_EQ(t.currentrankShip, Rank::A);
  // 500 + 1525 - 1100 = 925, again without the added fifth.
  EXPECT_EQ(t.baseDamageShip, 500 + 25 * 61 - 1100);
}

// Only the campaign rows carry the extra fifth: 200 becomes 240 and 700 becomes 840. The trial
// reads entry 1 whatever the level, and the arena's 1600 is above the document's highest entry,
// 1100.
TEST_F(ShipModelTest, TinyShipDamageByRankAndMode) {
  struct Case {
    int level;
    PlayMode mode;
    int damage;
  } cases[] = {
      {10, PlayMode::CAMPAIGN_NORMAL, 240},  // C: entry 10
      {50, PlayMode::CAMPAIGN_NORMAL, 840},  // B: 500 + 1000 - 800 = 700
      {70, PlayMode::TRIAL, 110},            // trial: entry 1
      {10, PlayMode::ARENA, 1600},
  };
  for (const Case& c : cases) {
    StaticVariable::SetPlaymode(c.mode);
    EXPECT_EQ(Tiny(c.level).baseDamageShip, c.damage) << c.level;
  }
}

TEST_F(ShipModelTest, TheGameDocumentsRateEveryShip) {
  // Replaces the links from SetUp; otherwise the checks below would only look at this file's own
  // document.
  PlayerLinks::UseDocuments();
  for (int i = 0; i < BaseMainShip::kShipCount; ++i) {
    const ShipStats* d = PlayerLinks::mainShipStats(i);
    ASSERT_NE(d, nullptr);
    // Entry 40 has to exist, as it is the reference that the ratings of ships 0 to 4 build on.
    EXPECT_GT(d->damage.size(), 40u) << i;
    EXPECT_EQ(d->healthRank.size(), 4u) << i;
    // The formula changes between these two levels, so a rise is not a matter of course. Each call
    // stores its level and wakes its own ship before it returns, so the order in which the two run
    // does not matter.
    EXPECT_GT(Main(i, 81).baseDamageStatic, Main(i, 80).baseDamageStatic) << i;
  }
  for (int i = 0; i < BaseTinyShip::kShipCount; ++i) EXPECT_GT(PlayerLinks::tinyShipStats(i)->damage.size(), 40u) << i;
  // An index past the last ship gives null, so a caller has to check before reading the document.
  EXPECT_EQ(PlayerLinks::mainShipStats(10), nullptr);
}

}  // namespace
}  // namespace sw
