// The player's health, damage, death, booster, ship switches and support charges.
#include "battle/player/player_client.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "battle/flow/end_game_links.hpp"
#include "battle/level/level_manager.hpp"
#include "foundation/effects/camera_shake.hpp"
#include "foundation/services/config/remote_config_wrapper.hpp"
#include "multiplayer/kzv_player.hpp"
#include "platform/animation/animations.hpp"
#include "platform/animation/animator.hpp"
#include "platform/services/analytics.hpp"
#include "platform/services/remote_config.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "player_fixture.hpp"

namespace sw {
namespace {

// Puts a player built by the fixture through hits, death, ship switches, pickups and support
// charges, and reads the outcome from its public fields. The player settles its ships, health and
// charges as it wakes inside Player(), so preferences, play mode and links that matter at waking
// are set before that call, while buttons are attached after it. Time passes only through Frames,
// at 60 frames to the second, which turns the length of a shield or a super into a frame count.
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

// In an arena the pair comes from the player data, so main ship 1 wins over the stored choice of
// 0.
TEST_F(PlayerClientTest, AnArenaFliesTheDrawnPair) {
  StaticVariable::SetPlaymode(PlayMode::ARENA);
  KZVPlayer::PlayerData().Battle.state = Battle::BATTLE_FINISHED;  // nothing to tell a peer
  KZVPlayer::PlayerData().MainShip = 1;
  KZVPlayer::PlayerData().TinyShip = 1;
  prefs.SetInt("SelectedMainShip", 0);
  PlayerClient& p = Player();
  EXPECT_EQ(p.CurrentMainShip, 1);
  EXPECT_TRUE(p.listTinyShip[1]->activeSelf());
  EXPECT_FALSE(p.listTinyShip[0]->activeSelf());
}

TEST_F(PlayerClientTest, DamageIsIgnoredUnderAShieldAtZeroAndWhileTimeStandsStill) {
  LevelManager level;
  LevelManager::instance = Ref<LevelManager>(level);
  PlayerClient& p = Player();
  // A hit of 0 must leave UnDamaged set as well, not just the health.
  p.DecreaHealth(0);
  p.UsingShield = true;
  p.DecreaHealth(30);
  p.UsingShield = false;
  Time::SetScale(0);
  p.DecreaHealth(30);
  // Time has to run again before the last hit, or that one would be ignored too.
  Time::SetScale(1);
  EXPECT_EQ(p.currentHealth, 100);
  EXPECT_TRUE(level.UnDamaged);
  p.DecreaHealth(30);
  EXPECT_FALSE(level.UnDamaged);
  EXPECT_EQ(p.currentHealth, 70);
  EXPECT_FLOAT_EQ(p.percentHealth, 0.7f);
}

TEST_F(PlayerClientTest, DeathOffersTheReviveOnceAndReviveRestores) {
  int offers = 0;
  PlayerLinks::onPlayerDead = [&] { ++offers; };
  PlayerClient& p = Player();
  // 150 is more than the full 100, so this hit kills. The next one lands on a dead ship and must
  // not offer the revive again.
  p.DecreaHealth(150);
  p.DecreaHealth(10);
  EXPECT_TRUE(p.is_died);
  EXPECT_EQ(offers, 1);
  p.ReviveHealth(100);
  EXPECT_FALSE(p.is_died);
  EXPECT_EQ(p.currentHealth, 100);
  EXPECT_TRUE(p.UsingShield);
  // 4.5 s are 270 frames, so the shield is checked one frame before its end and one frame after.
  Frames(269);  // a revive shield lasts 4.5 s
  EXPECT_TRUE(p.UsingShield);
  Frames(2);
  EXPECT_FALSE(p.UsingShield);
}

TEST_F(PlayerClientTest, OnboardingHitsCostTwoAndNeverGoBelowTen) {
  StaticVariable::SetPlaymode(PlayMode::ONBOARDING);
  PlayerClient& p = Player();
  // Two points above the floor leave room for one hit: the first goes from 12 to 10, and the
  // second would reach 8 but stops at 10.
  p.currentHealth = 12;
  p.DecreaHealth(500);
  p.DecreaHealth(500);
  EXPECT_EQ(p.currentHealth, 10);
  EXPECT_FALSE(p.is_died);
}

// Once the tutorial's boss has lit its laser, hits count in full and the ship can die.
TEST_F(PlayerClientTest, OnboardingHitsCountInFullOnceTheTutorialHurts) {
  StaticVariable::SetPlaymode(PlayMode::ONBOARDING);
  bool hurt = false;
  // The link holds the flag by reference, so flipping the flag below changes the answer for a
  // player that is already awake.
  EndGameLinks::onboardingHurt = [&hurt] { return hurt; };
  PlayerClient& p = Player();
  p.DecreaHealth(1000);
  EXPECT_EQ(p.currentHealth, p.StartHealth - 2);
  hurt = true;
  p.DecreaHealth(1000);
  EXPECT_TRUE(p.is_died);
  // ResetLinks does not touch this link, and its lambda refers to a local of this test, so it has
  // to be cleared here.
  EndGameLinks::onboardingHurt = nullptr;
}

TEST_F(PlayerClientTest, AssistedHealthIsTwiceTheFullHealthEvenWhenHurt) {
  PlayerLinks::shouldAssistPlayer = [](int) { return true; };
  PlayerClient& p = Player();
  EXPECT_EQ(p.StartHealth, 200);
  EXPECT_EQ(p.currentHealth, 200);
  p.DecreaHealth(180);  // 10 % left
  // Both ships have 100 in the document, doubled to 200 by the assist, so the 20 points left are a
  // tenth before and after the switch. The switch must neither refill the ship nor double it
  // again.
  p.SwitchMainShip(1);
  EXPECT_EQ(p.StartHealth, 200);
  EXPECT_EQ(p.currentHealth, 20);
}

TEST_F(PlayerClientTest, BoosterRisesToFiveAndPickingTheActiveShipCountsAsUpgrade) {
  PlayerClient& p = Player();
  auto* w = p.ActiveWeapon();
  // Item 0 names the ship already flying, so each pickup raises the booster instead of switching:
  // 1, 2, 3, 4, 5, and the last two change nothing.
  for (int i = 0; i < 7; ++i) p.ApplyItem(0, false);
  EXPECT_EQ(p.currentBooster, 5);
  EXPECT_EQ(w->booster, 5);
  p.ApplyItem(1, false);  // main ship 2: a switch keeps the booster
  EXPECT_EQ(p.CurrentMainShip, 1);
  EXPECT_EQ(p.ActiveWeapon()->booster, 5);
  // The pointer taken before the switch still names ship 0's weapon, whose object must now be off.
  EXPECT_FALSE(w->object().activeSelf());
}

TEST_F(PlayerClientTest, ABoosterRiseDuringSuperReachesTheWeaponOnlyLater) {
  PlayerClient& p = Player();
  p.StartSuperPower();
  p.UpBoosterWeapon();
  // The player's own count moves at once, while the weapon keeps its old booster as long as the
  // super runs.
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
  // In a campaign the first charge is the bonus and costs no stock: with 5 in stock the first use
  // leaves 5 and the second leaves 4, even though the first shield is still up. Where only one
  // charge was given, the second press does nothing.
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
    // The next round builds another rig in the same world, so this one is taken out of play first.
    p.object().SetActive(false);
  }
}

TEST_F(PlayerClientTest, AShieldFromTheButtonLastsSevenAndAHalfSeconds) {
  PlayerClient& p = Player();
  p.ActiveShield();
  // 7.5 s are 450 frames. The shield is up at 420 and gone at 455, which also shows that the
  // second press did not renew it.
  Frames(60 * 7);
  EXPECT_TRUE(p.UsingShield);
  p.ActiveShield();  // no charges left: nothing changes
  Frames(35);
  EXPECT_FALSE(p.UsingShield);
}

TEST_F(PlayerClientTest, AHealthItemHealsByTheRemoteBonus) {
  constexpr const char* kBonus = RemoteConfigWrapper::ConstantValue::TAG_EXTRA_HEALTH_BONUS;
  RemoteConfigWrapper::RegisterDefaults();
  RemoteConfig::Shared().SetDefaults({{kBonus, int64_t{35}}});
  PlayerClient& p = Player();
  p.DecreaHealth(50);
  p.ApplyItem(9, false);
  // The configuration is shared with other tests, so the bonus is changed back once the item has
  // used it. The result, 100 - 50 + 35 = 85, stays below full health, so no upper limit can hide
  // the amount healed.
  RemoteConfig::Shared().SetDefaults({{kBonus, int64_t{20}}});
  EXPECT_EQ(p.currentHealth, 85);
}

TEST_F(PlayerClientTest, TheBombShakesTheCameraAndBothItemsAreLogged) {
  std::string folder = (std::filesystem::temp_directory_path() / "starwake-items-XXXXXX").string();
  // mkdtemp writes the real name over the X's in place, so from here on the string holds the
  // folder that exists.
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  Analytics::Shared().UseDataFolder(folder);
  World::Get().Create("Shake").Add<CameraShake>();
  PlayerClient& p = Player();  // a campaign: one bonus shield and bomb
  p.ActiveBomb();
  EXPECT_TRUE(CameraShake::instance && CameraShake::instance->shaking());
  p.ActiveShield();
  std::ifstream in(std::filesystem::path(folder) / Analytics::kFileName);
  std::stringstream text;
  text << in.rdbuf();
  // Analytics is shared, so it is turned away from the folder before the folder is deleted. The
  // log's text has already been read.
  Analytics::Shared().UseDataFolder("");
  std::filesystem::remove_all(folder);
  std::string log = text.str();
  size_t bomb = log.find(R"("name":"action_use_item","parameters":{"item_type":"bomb"})");
  size_t shield = log.find(R"("name":"action_use_item","parameters":{"item_type":"shield"})");
  // A missing entry gives npos, the largest size_t, so the order check alone would pass if the
  // shield were never logged.
  EXPECT_NE(bomb, std::string::npos) << log;
  EXPECT_NE(shield, std::string::npos) << log;
  EXPECT_LT(bomb, shield);
}

TEST_F(PlayerClientTest, AHelpBoxShowsItsButtonThenPulsesIt) {
  Animations::AddController("helpbox", R"(<controller><state name="Idle"/><state name="AddHelpBox"/></controller>)",
                            "helpbox.controller.xml");
  Object& button = World::Get().Create("HelpBox");
  button.SetActive(false);
  Animator& pulse = button.Add<Animator>();
  pulse.SetController("helpbox");
  PlayerClient& p = Player();
  // The rig has no buttons of its own, so the test attaches one after the player has woken.
  p.btn_HelpBox = Ref<Button>(button.Add<Button>());
  p.AddHelpBox();
  EXPECT_TRUE(button.activeSelf());
  EXPECT_EQ(pulse.stateName(), "Idle");
  p.AddHelpBox();
  EXPECT_EQ(pulse.stateName(), "AddHelpBox");
  EXPECT_EQ(p.totalHelpBox, 2);
}

TEST_F(PlayerClientTest, ATutorialChargeMakesTheButtonTouchableAgain) {
  PlayerClient& p = Player();
  Object& button = World::Get().Create("Shield");
  ui::Image& image = button.Add<ui::Image>();
  image.raycastTarget = false;
  p.btn_Shield = Ref<Button>(button.Add<Button>());
  p.btn_Shield->interactable = false;
  p.SetFreeShield();
  // A campaign already gives one charge at waking, so a count of 1 shows that the tutorial's
  // charge is not added on top.
  EXPECT_EQ(p.totalShield, 1);
  EXPECT_TRUE(p.btn_Shield->interactable);
  EXPECT_TRUE(image.raycastTarget);
}

}  // namespace
}  // namespace sw
