// The player's health, damage, death, booster, ship switches and support charges.
#include "battle/player/player_client.hpp"

#include <gtest/gtest.h>

#include "player_fixture.hpp"

namespace sw {
namespace {

class PlayerClientTest : public test::PlayerRigTest {};

TEST_F(PlayerClientTest, WakeActivatesTheSelectedPairWithFullHealth) {
  prefs.SetInt("SelectedMainShip", 1);
  PlayerClient& p = Player();
  EXPECT_TRUE(p.listMainShip[1]->activeSelf());
  EXPECT_FALSE(p.listMainShip[0]->activeSelf());
  EXPECT_TRUE(p.listTinyShip[0]->activeSelf());
  EXPECT_EQ(p.CurrentMainShip, 1);
  EXPECT_EQ(p.currentHealth, 100);
  EXPECT_EQ(p.StartHealth, 100);
}

TEST_F(PlayerClientTest, DamageIsIgnoredUnderAShieldAtZeroAndWhileTimeStandsStill) {
  PlayerClient& p = Player();
  p.DecreaHealth(0);
  p.UsingShield = true;
  p.DecreaHealth(30);
  p.UsingShield = false;
  Time::SetScale(0);
  p.DecreaHealth(30);
  Time::SetScale(1);
  EXPECT_EQ(p.currentHealth, 100);
  p.DecreaHealth(30);
  EXPECT_EQ(p.currentHealth, 70);
  EXPECT_FLOAT_EQ(p.percentHealth, 0.7f);
}

TEST_F(PlayerClientTest, DeathOffersTheReviveOnceAndReviveRestores) {
  int offers = 0;
  PlayerLinks::onPlayerDead = [&] { ++offers; };
  PlayerClient& p = Player();
  p.DecreaHealth(150);
  p.DecreaHealth(10);
  EXPECT_TRUE(p.is_died);
  EXPECT_EQ(offers, 1);
  p.ReviveHealth(100);
  EXPECT_FALSE(p.is_died);
  EXPECT_EQ(p.currentHealth, 100);
  EXPECT_TRUE(p.UsingShield);
  Frames(269);  // a revive shield lasts 4.5 s
  EXPECT_TRUE(p.UsingShield);
  Frames(2);
  EXPECT_FALSE(p.UsingShield);
}

TEST_F(PlayerClientTest, OnboardingHitsCostTwoAndNeverGoBelowTen) {
  StaticVariable::SetPlaymode(PlayMode::ONBOARDING);
  PlayerClient& p = Player();
  p.currentHealth = 12;
  p.DecreaHealth(500);
  p.DecreaHealth(500);
  EXPECT_EQ(p.currentHealth, 10);
  EXPECT_FALSE(p.is_died);
}

TEST_F(PlayerClientTest, AssistedHealthIsTwiceTheFullHealthEvenWhenHurt) {
  PlayerLinks::shouldAssistPlayer = [](int) { return true; };
  PlayerClient& p = Player();
  EXPECT_EQ(p.StartHealth, 200);
  EXPECT_EQ(p.currentHealth, 200);
  p.DecreaHealth(180);  // 10 % left
  p.SwitchMainShip(1);
  EXPECT_EQ(p.StartHealth, 200);
  EXPECT_EQ(p.currentHealth, 20);
}

TEST_F(PlayerClientTest, BoosterRisesToFiveAndPickingTheActiveShipCountsAsUpgrade) {
  PlayerClient& p = Player();
  auto* w = p.ActiveWeapon();
  for (int i = 0; i < 7; ++i) p.ApplyItem(0, false);
  EXPECT_EQ(p.currentBooster, 5);
  EXPECT_EQ(w->booster, 5);
  p.ApplyItem(1, false);  // main ship 2: a switch keeps the booster
  EXPECT_EQ(p.CurrentMainShip, 1);
  EXPECT_EQ(p.ActiveWeapon()->booster, 5);
  EXPECT_FALSE(w->object().activeSelf());
}

TEST_F(PlayerClientTest, ABoosterRiseDuringSuperReachesTheWeaponOnlyLater) {
  PlayerClient& p = Player();
  p.StartSuperPower();
  p.UpBoosterWeapon();
  EXPECT_EQ(p.currentBooster, 1);
  EXPECT_EQ(p.ActiveWeapon()->booster, 0);
  Frames(301);  // the 5 s super ends
  EXPECT_FALSE(p.ActiveWeapon()->isSuper);
}

TEST_F(PlayerClientTest, SupportChargesComeFromTheStockAndTheCampaignBonus) {
  struct Case {
    PlayMode mode;
    bool chosen;
    int stock, charges, stockAfterOne, stockAfterTwo;
  } cases[] = {
      {PlayMode::CAMPAIGN_NORMAL, true, 5, 4, 5, 4},
      {PlayMode::CAMPAIGN_NORMAL, false, 5, 1, 5, 5},
      {PlayMode::ARENA, true, 5, 1, 5, 5},
  };
  for (const Case& c : cases) {
    StaticVariable::SetPlaymode(c.mode);
    StaticVariable::bUsedShield = c.chosen;
    prefs.SetInt("shield", c.stock);
    PlayerClient& p = Player();
    EXPECT_EQ(p.totalShield, c.charges);
    p.ActiveShield();
    EXPECT_EQ(prefs.GetInt("shield"), c.stockAfterOne);
    p.ActiveShield();
    EXPECT_EQ(prefs.GetInt("shield"), c.stockAfterTwo);
    p.object().SetActive(false);
  }
}

TEST_F(PlayerClientTest, AShieldFromTheButtonLastsSevenAndAHalfSeconds) {
  PlayerClient& p = Player();
  p.ActiveShield();
  Frames(60 * 7);
  EXPECT_TRUE(p.UsingShield);
  p.ActiveShield();  // no charges left: nothing changes
  Frames(35);
  EXPECT_FALSE(p.UsingShield);
}

}  // namespace
}  // namespace sw
