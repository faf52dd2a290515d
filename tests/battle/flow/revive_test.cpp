// The revive budget per mode, the offer by gold, video and the daily free one, the defeat after a refused or
// spent offer, and the time-scale ramp behind the offer.
#include <gtest/gtest.h>

#include "battle/flow/end_game_manager.hpp"
#include "battle/flow/run_fixture.hpp"
#include "foundation/state/kzv_prefs.hpp"
#include "foundation/state/static_funtion.hpp"
#include "foundation/state/transform_utils.hpp"
#include "support/error_guard.hpp"

namespace sw {
namespace {

using test::RunTest;

TEST_F(RunTest, ReviveBudgetFollowsThePlayMode) {
  struct Case {
    PlayMode mode;
    bool helping, noRevival;
    int budget;
  };
  const Case cases[] = {
      {PlayMode::CAMPAIGN_NORMAL, false, false, 1}, {PlayMode::MINI_LEVEL, false, false, 1},
      {PlayMode::CAMPAIGN_TEAM, false, false, 1},   {PlayMode::ONBOARDING, false, false, 0},
      {PlayMode::TRIAL, false, false, 0},           {PlayMode::PVP_MODE, false, false, 0},
      {PlayMode::ARENA, false, false, 0},           {PlayMode::ENDLESS, false, false, 100},
      {PlayMode::BOSS_EVENT, false, false, 100},    {PlayMode::BOSSEVENT_TEAM, false, false, 100},
      {PlayMode::BOSSEVENT_TEAM, true, false, 3},   {PlayMode::CHALLENGE, false, false, 1},
      {PlayMode::CHALLENGE, false, true, 0},        {PlayMode::SUMMONER, false, false, 0},
  };
  for (const Case& c : cases) {
    StaticVariable::SetPlaymode(c.mode);
    StaticVariable::IsHelpOtherPlayer = c.helping;
    EndGameLinks::challenge = [&] { return ChallengeState{.IsNoRevival = c.noRevival}; };
    EXPECT_EQ(Run().maxRevive, c.budget) << PlayModeName(c.mode) << " helping " << c.helping;
  }
}

TEST_F(RunTest, TheFirstDeathOffersARevivalAndTheSecondGoesStraightToDefeat) {
  EndGameManager& m = Run();
  m.ShowRevive();
  EXPECT_TRUE(m.MenuRevive->activeSelf());
  EXPECT_FALSE(mainShip->activeSelf());
  EXPECT_EQ(m.maxRevive, 0);
  // The ramp takes the time scale down over 101 frames, never to exactly 0.
  Frames(60);
  EXPECT_NEAR(Time::scale(), 0.4f, 0.02f);
  EXPECT_NEAR(Time::physicsStep(), 0.02f * Time::scale(), 1e-6f);
  Frames(45);
  EXPECT_GT(Time::scale(), 0.f);
  EXPECT_LT(Time::scale(), 0.011f);

  m.ReviveUsingGold(0);
  EXPECT_FALSE(m.MenuRevive->activeSelf());
  EXPECT_TRUE(mainShip->activeSelf());
  EXPECT_EQ(Time::scale(), 1.f);
  EXPECT_EQ(Time::physicsStep(), 0.02f);

  m.ShowRevive();
  EXPECT_FALSE(m.MenuRevive->activeSelf());
  EXPECT_TRUE(m.levelFailed);
  // The defeat waits half a second of real time, then the dialog opens as a loss.
  passed = true;
  Frames(40);
  EXPECT_FALSE(passed);
  EXPECT_TRUE(m.DialogEndGame->activeSelf());
}

TEST_F(RunTest, GoldRevivesAtThePriceAndTheFreeRevivalComesOncePerDay) {
  StaticVariable::SetPlaymode(PlayMode::ENDLESS);
  EndGameManager& m = Run();
  StaticFuntion::SetItemPrefs("gold", 5000);

  // Today's first offer is free and takes no gold.
  m.ShowRevive();
  EXPECT_EQ(GoldText(m), "FREE");
  GoldButton(m).onClick.Invoke();
  EXPECT_FALSE(m.MenuRevive->activeSelf());
  EXPECT_EQ(StaticFuntion::GetGold(), 5000);

  // The next one the same day costs 5000: exactly enough revives.
  m.ShowRevive();
  EXPECT_EQ(GoldText(m), "5000");
  GoldButton(m).onClick.Invoke();
  EXPECT_FALSE(m.MenuRevive->activeSelf());
  EXPECT_EQ(StaticFuntion::GetGold(), 0);

  // One gold short: the notice (which has no toast template here), and the offer stays open.
  StaticFuntion::SetItemPrefs("gold", 4999);
  m.ShowRevive();
  test::ExpectEngineErrors(1);
  GoldButton(m).onClick.Invoke();
  EXPECT_TRUE(m.MenuRevive->activeSelf());
  EXPECT_EQ(StaticFuntion::GetGold(), 4999);

  // The next calendar day it is free again.
  m.ReviveDone();
  clock.Advance(24 * 3600);
  m.ShowRevive();
  EXPECT_EQ(GoldText(m), "FREE");
}

TEST_F(RunTest, BossEventRevivalsCostTenThousand) {
  StaticVariable::SetPlaymode(PlayMode::BOSS_EVENT);
  EndGameManager& m = Run();
  KZVPrefs::SetString("lastdate_use_revive", "2026-03-02");
  m.ShowRevive();
  EXPECT_EQ(GoldText(m), "10000");
}

TEST_F(RunTest, APaidVideoRevivesAndCountsTheQuest) {
  EndGameManager& m = Run();
  Object& ads = World::Get().Create("Ads");
  ads.SetActive(false);
  Admob& admob = ads.Add<Admob>();
  Admob::admob_instance = Ref<Admob>(admob);
  m.ShowRevive();
  admob.keyListener = EndGameManager::keyAdmobListenerRevive;
  m.onRewardedVideo();
  Admob::admob_instance = {};
  EXPECT_FALSE(m.MenuRevive->activeSelf());
  EXPECT_TRUE(mainShip->activeSelf());
  EXPECT_EQ(quests, std::vector<std::string>{"WatchVideo+1"});
}

TEST_F(RunTest, ClosingTheOfferSpendsItAndEndsTheRun) {
  EndGameManager& m = Run();
  m.ShowRevive();
  m.CancelRevive();
  EXPECT_FALSE(m.MenuRevive->activeSelf());
  Frames(40);
  EXPECT_TRUE(m.DialogEndGame->activeSelf());
  EXPECT_EQ(m.maxRevive, 0);
}

TEST_F(RunTest, CoOperativeOffersCountDownInRealTimeWithoutVideo) {
  StaticVariable::SetPlaymode(PlayMode::CAMPAIGN_TEAM);
  bool partnerDown = false;
  EndGameLinks::partnerDown = [&] { return partnerDown; };
  EndGameManager& m = Run();
  m.ShowRevive();
  Button* video = TransformUtils::GetRecursive<Button>(m.MenuRevive->transform(), "ReviveWatchVideo");
  EXPECT_FALSE(video->interactable);
  EXPECT_EQ(m.txt_reviveCountDown->text, "5");
  Frames(130);
  EXPECT_EQ(Time::scale(), 1.f);
  EXPECT_EQ(m.txt_reviveCountDown->text, "3");
  Frames(200);
  // The partner still flies: the panel closes and the run goes on.
  EXPECT_FALSE(m.MenuRevive->activeSelf());
  EXPECT_FALSE(m.DialogEndGame->activeSelf());
  EndGameLinks::partnerDown = nullptr;
}

}  // namespace
}  // namespace sw
