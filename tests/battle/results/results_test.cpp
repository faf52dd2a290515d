// Rewards and progress of a run's end per mode: star missions, the level unlock, run gold with VIP and the
// double-gold count-up, the end actions, the player upload's counters, and the event boss's health record.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/flow/end_game_manager.hpp"
#include "battle/flow/run_fixture.hpp"
#include "foundation/services/config/remote_config_wrapper.hpp"
#include "foundation/state/kzv_prefs.hpp"
#include "foundation/state/static_funtion.hpp"

namespace sw {
namespace {

using test::RunTest;
using DataLevel = DataXMl::DataLevel;

// Returns a reference into the level, so what the tests write there is what the manager reads.
// Anything other than 0 or 1 means Crazy.
DataLevel::DifficultlyData& Record(DataLevel::LevelData& l, int difficulty) {
  return difficulty == 0 ? l.Normal : difficulty == 1 ? l.Hard : l.Crazy;
}

TEST_F(RunTest, CampaignRewardsAndProgressByOutcome) {
  // A row describes one finished run and what it must leave in the wallet, the dialog and the
  // level table. The flags for stars done before stand for earlier runs: one marks mission 1 on
  // Normal, the other mission 2 in the difficulty being played.
  struct Case {
    const char* name;
    bool won, undamaged;
    int difficulty, kills, enemies;
    bool star1DoneElsewhere, star2DoneHere;
    int vip;
    int gold;  // paid into the wallet: run gold 100 (doubled by VIP) and round(1.5 × reward) per new star
    int stars;
    const char* percent;
    bool unlockNext, unlockNewLevel;
  };
  // Rewards 25, 35 and 40 pay 38, 52 and 60.
  const Case cases[] = {
      {"first win, all killed, no damage", true, true, 0, 10, 10, false, false, 0, 100 + 38 + 52 + 60, 3, "100%", true,
       true},
      {"win with a kill short", true, false, 0, 9, 10, false, false, 0, 100 + 38, 1, "90%", true, true},
      {"win again in another difficulty", true, false, 1, 9, 10, true, false, 0, 100 + 38, 1, "90%", true, false},
      {"defeat still pays missions 2 and 3", false, true, 0, 12, 10, false, false, 0, 100 + 52 + 60, 2, "100%", false,
       false},
      {"defeat with mission 2 already done", false, false, 0, 10, 10, false, true, 0, 100, 0, "100%", false, false},
      {"defeat over no enemies", false, false, 0, 0, 0, false, true, 0, 100, 0, "0%", false, false},
      {"VIP doubles the run gold", false, false, 0, 1, 10, false, false, 3, 200, 0, "10%", false, false},
  };
  // Wallet, stars and the unlock flag are stored outside the manager, so each row clears them to
  // keep the totals of the row before out of its own.
  for (const Case& c : cases) {
    KZVPrefs::SetInt("gold", 0);
    KZVPrefs::SetInt("star", 0);
    StaticVariable::UnlockNewLevel = false;
    StaticVariable::Choose_difficultly = c.difficulty;
    EndGameLinks::vipIndex = [&] { return c.vip; };
    // Doubling starts at VIP 2 here, the same threshold that the symbol and button checks below
    // use.
    EndGameLinks::vipDoublesGold = [](int vip) { return vip >= 2; };
    passed = c.won, undamaged = c.undamaged, kills = c.kills, enemies = c.enemies;
    EndGameManager& m = Run();
    DataLevel::LevelData& level = m.dataLevels->levels[0];
    // All three difficulties get the same rewards, so the payout depends on the outcome and not on
    // the difficulty. Halves round to the even number: 25 pays 37.5 as 38, and 35 pays 52.5 as 52.
    for (int d = 0; d < 3; ++d) {
      Record(level, d).star1 = {"", 25, 0};
      Record(level, d).star2 = {"", 35, 0};
      Record(level, d).star3 = {"", 40, 0};
    }
    // With difficulty 1 the star on Hard is still new and pays 38, but the level was already won
    // on Normal, so UnlockNewLevel must stay false.
    if (c.star1DoneElsewhere) Record(level, 0).star1.complete = 1;
    if (c.star2DoneHere) Record(level, c.difficulty).star2.complete = 1;
    // The next level is locked by hand, so an unlock seen afterwards comes from this run.
    m.dataLevels->levels[1].unlock = 0;
    m.AddCoin(100);
    m.ShowDialogEndGame();
    EXPECT_TRUE(m.DialogEndGame->activeSelf()) << c.name;
    EXPECT_EQ(StaticFuntion::GetGold(), c.gold) << c.name;
    EXPECT_EQ(StaticFuntion::GetStar(), c.stars) << c.name;
    // The share of kills is capped and guarded against zero: 12 of 10 shows 100%, 0 of 0 shows 0%.
    EXPECT_EQ(m.txt_SumaryPercentDestroyEnemy->text, c.percent) << c.name;
    EXPECT_EQ(m.dataLevels->levels[1].unlock == 1, c.unlockNext) << c.name;
    EXPECT_EQ(StaticVariable::UnlockNewLevel, c.unlockNewLevel) << c.name;
    EXPECT_EQ(m.objVIPRewardSymbol->activeSelf(), c.vip >= 2) << c.name;
    // A run whose gold VIP has already doubled does not offer the double-gold button as well.
    EXPECT_EQ(m.bt_watchx2gold->object().activeSelf(), c.vip < 2) << c.name;
    m.object().SetActive(false);
  }
}

TEST_F(RunTest, AWinOfTheLastEntryUnlocksNothingBeyondTheTable) {
  EndGameManager& m = Run();
  size_t entries = m.dataLevels->levels.size();
  // Selected levels count from 1, so the table's size selects its last entry, and the level to
  // unlock after it would lie past the end.
  StaticVariable::Selected_Level = static_cast<int>(entries);
  passed = true;
  m.ShowDialogEndGame();
  EXPECT_EQ(m.dataLevels->levels.size(), entries);
  EXPECT_EQ(m.dataLevels->levels.back().Normal.star1.complete, 1);
}

TEST_F(RunTest, DoubleGoldCountsUpInRealTimeToTwiceTheRunGold) {
  struct Case {
    int gold;
    int afterOneStep;
  };
  // The first step adds 1 to 20 and to 45 but 100 to 3000, so a large sum does not take thousands
  // of steps.
  for (Case c : {Case{0, 0}, Case{20, 21}, Case{45, 46}, Case{3000, 3100}}) {
    KZVPrefs::SetInt("gold", 0);
    EndGameManager& m = Run();
    Object& ads = World::Get().Create("Ads");
    ads.SetActive(false);
    // The instance is in place while the video is requested and rewarded, and cleared again before
    // the next row. Its object stays inactive.
    Admob::admob_instance = Ref<Admob>(ads.Add<Admob>());
    m.totalCoinCollected = c.gold;
    m.StartWatchAdsX2Gold();
    // Calling the reward handler directly takes the place of watching a video.
    m.onRewardedVideo();
    Admob::admob_instance = {};
    // The bonus, equal to the run gold, is in the wallet before the count-up has run; the steps
    // that follow change just the text. The run gold itself is not paid here, because the end
    // dialog is not shown.
    EXPECT_EQ(StaticFuntion::GetGold(), c.gold);
    // With no gold the text must read 0 without a single frame passing.
    Frames(c.gold == 0 ? 0 : 5);
    EXPECT_EQ(m.txt_SumaryGold->text, std::to_string(c.afterOneStep)) << c.gold;
    Frames(200);
    EXPECT_EQ(m.txt_SumaryGold->text, std::to_string(2 * c.gold)) << c.gold;
    m.object().SetActive(false);
  }
}

TEST_F(RunTest, EndActionsSetTheFlagsTheHomeScreenReads) {
  struct Case {
    PlayMode mode;
    const char* action;
    PlayMode after;
    bool restart, next, upgrade, loads;
  };
  // Going home from endless or trial returns to the normal campaign, and trial also asks for the
  // upgrade screen. Restart raises its flag in the campaign but not in a challenge, and nextlevel
  // keeps its mode. An unknown action changes nothing and loads no scene.
  const Case cases[] = {
      {PlayMode::ENDLESS, "home", PlayMode::CAMPAIGN_NORMAL, false, false, false, true},
      {PlayMode::TRIAL, "home", PlayMode::CAMPAIGN_NORMAL, false, false, true, true},
      {PlayMode::CAMPAIGN_NORMAL, "restart", PlayMode::CAMPAIGN_NORMAL, true, false, false, true},
      {PlayMode::CHALLENGE, "restart", PlayMode::CAMPAIGN_NORMAL, false, false, false, true},
      {PlayMode::MINI_LEVEL, "nextlevel", PlayMode::MINI_LEVEL, false, true, false, true},
      {PlayMode::CAMPAIGN_NORMAL, "homeupgrade", PlayMode::CAMPAIGN_NORMAL, false, false, true, true},
      {PlayMode::ENDLESS, "dance", PlayMode::ENDLESS, false, false, false, false},
  };
  for (const Case& c : cases) {
    StaticVariable::SetPlaymode(c.mode);
    // These flags are static and would carry over from the row before.
    StaticVariable::restartCurrentLevel = StaticVariable::playNextLevel = StaticVariable::showUpgradeHome = false;
    StaticVariable::Selected_Level = 4;
    loaded.clear();
    EndGameManager& m = Run();
    m.EndGameClickEvent(c.action);
    EXPECT_EQ(StaticVariable::playmode(), c.after) << c.action;
    EXPECT_EQ(StaticVariable::restartCurrentLevel, c.restart) << c.action;
    EXPECT_EQ(StaticVariable::playNextLevel, c.next) << c.action;
    // The next level moves the selection from 4 to 5; the other actions leave it.
    EXPECT_EQ(StaticVariable::Selected_Level, c.next ? 5 : 4) << c.action;
    EXPECT_EQ(StaticVariable::showUpgradeHome, c.upgrade) << c.action;
    EXPECT_EQ(loaded, c.loads ? std::vector<std::string>{"Home"} : std::vector<std::string>{}) << c.action;
  }
}

TEST_F(RunTest, AnAcceptedUploadTakesOffOnlyWhatItCarried) {
  StaticVariable::SetPlaymode(PlayMode::ENDLESS);
  KZVPrefs::SetString("key_prefs_device_id", "device-1");
  KZVPrefs::SetInt("SCORE_ENDLESS", 50);
  // Replies are held back instead of being called at once, so the test can change the counters
  // between an upload and its answer.
  std::vector<std::function<void()>> replies;
  std::vector<PlayerUploadModel> sent;
  EndGameLinks::submitPlayerInfo = [&](const PlayerUploadModel& m, std::function<void()> ok) {
    sent.push_back(m);
    replies.push_back(std::move(ok));
  };
  EndGameManager& first = Run();
  first.AddScore(100);
  first.ShowDialogEndGame();
  ASSERT_EQ(sent.size(), 1u);
  // The saved 50 and the run's 100 go up together as 150. The same 100 also counts toward the
  // campaign score, though the mode is endless.
  EXPECT_EQ(sent[0].endless_score_weekly, 150);
  EXPECT_EQ(sent[0].score_campaign, 100);
  EXPECT_EQ(sent[0].player_name, "KZV player");
  // Another run ends before the first reply: its score stays for the next upload.
  KZVPrefs::SetInt("SCORE_ENDLESS", KZVPrefs::GetInt("SCORE_ENDLESS") + 30);
  // The mode changes before the reply comes, yet the reply must still take its amount off the
  // endless counter: 150 + 30 - 150 leaves 30.
  StaticVariable::SetPlaymode(PlayMode::CAMPAIGN_NORMAL);
  replies[0]();
  EXPECT_EQ(KZVPrefs::GetInt("SCORE_ENDLESS"), 30);
  // Without a device id nothing is sent, and the sums grow.
  KZVPrefs::SetString("key_prefs_device_id", "");
  StaticVariable::SetPlaymode(PlayMode::ENDLESS);
  EndGameManager& second = Run();
  second.AddScore(5);
  second.ShowDialogEndGame();
  EXPECT_EQ(sent.size(), 1u);
  EXPECT_EQ(KZVPrefs::GetInt("SCORE_ENDLESS"), 35);
  // The accepted upload took nothing off the campaign score, so the second run adds 5 to the 100
  // already there.
  EXPECT_EQ(KZVPrefs::GetInt("SCORE_CAMPAIGN"), 105);
}

class BossEventTest : public RunTest {
 protected:
  // The growth factor that makes the boss's full health `full`.
  void FullHealth(double full) {
    // Full health is the configured base times this factor, so dividing by the base gives the
    // wanted total.
    prefs.SetFloat("arithmetic_progression_boss_event",
                   static_cast<float>(full / RemoteConfigWrapper::GetBaseHealthBossEvent()));
  }
};

TEST_F(BossEventTest, TheRecordIsTheRemainingShareOfFullHealthSavedOncePerRun) {
  StaticVariable::SetPlaymode(PlayMode::BOSS_EVENT);
  FullHealth(20000000);
  EndGameManager& m = Run();
  // 1,000,000 left of 20,000,000 is a share of 0.05.
  StaticVariable::CurrentHealthBossEvent = 1000000;
  m.AddCoin(70);
  m.IeSummaryBossEvent(false);
  EXPECT_NEAR(prefs.GetFloat("health_boss_event"), 0.05f, 1e-4f);
  EXPECT_EQ(KZVPrefs::GetString("datetime_save_health_boss"), "2026-03-02 09:30:00");
  EXPECT_EQ(StaticFuntion::GetGold(), 70);
  EXPECT_TRUE(m.SumaryTrial->transform().Find("Lines/Loss")->object().activeSelf());
  // The summary's way home runs the end action, which neither pays nor writes again.
  StaticVariable::CurrentHealthBossEvent = 0;
  // A second save would now write 0, and a second payment would bring the gold to 140; both must
  // still show the first result.
  Frames(200);
  EXPECT_EQ(loaded, std::vector<std::string>{"Home"});
  EXPECT_EQ(StaticFuntion::GetGold(), 70);
  EXPECT_NEAR(prefs.GetFloat("health_boss_event"), 0.05f, 1e-4f);
}

TEST_F(BossEventTest, NoRecordWhileHelpingNorBeforeTheBossIsSetUp) {
  struct Case {
    PlayMode mode;
    bool helping, bossSetUp;
    bool written;
  };
  const Case cases[] = {
      {PlayMode::BOSS_EVENT, false, true, true},
      {PlayMode::BOSSEVENT_TEAM, false, true, true},
      {PlayMode::BOSSEVENT_TEAM, true, true, false},
      {PlayMode::BOSS_EVENT, false, false, false},
  };
  FullHealth(1000);
  for (const Case& c : cases) {
    // 0.9 differs from the 0.25 that 250 of 1000 would write, so a record left alone can be told
    // from a new one.
    prefs.SetFloat("health_boss_event", 0.9f);
    KZVPrefs::SetInt("gold", 0);
    StaticVariable::SetPlaymode(c.mode);
    StaticVariable::IsHelpOtherPlayer = c.helping;
    EndGameManager& m = Run();
    // The health is set after Run has built the manager. The last row skips this and must write
    // nothing, although the rows before it left 250 in the same static.
    if (c.bossSetUp) StaticVariable::CurrentHealthBossEvent = 250;
    m.AddCoin(40);
    // Leaving through the pause menu, and the event's time running out, both try to save.
    m.EndGameClickEvent("home");
    // Of the two attempts only one may count: the gold ends at 40, not 80. Where no record is
    // written, the gold is not paid either.
    m.EventTimeOut();
    EXPECT_FLOAT_EQ(prefs.GetFloat("health_boss_event"), c.written ? 0.25f : 0.9f) << PlayModeName(c.mode);
    EXPECT_EQ(StaticFuntion::GetGold(), c.written ? 40 : 0) << PlayModeName(c.mode);
    m.object().SetActive(false);
  }
}

TEST_F(BossEventTest, TimeOverClosesTheOfferIgnoresRevivalsAndGoesHome) {
  StaticVariable::SetPlaymode(PlayMode::BOSS_EVENT);
  FullHealth(1000);
  EndGameManager& m = Run();
  StaticVariable::CurrentHealthBossEvent = 0;
  // The revive offer is opened first, so that the time running out has something to close.
  m.ShowRevive();
  m.EventTimeOut();
  EXPECT_FALSE(m.MenuRevive->activeSelf());
  EXPECT_TRUE(m.SumaryTrial->transform().Find("Lines/TimeOver")->object().activeSelf());
  // The default of 1 tells a stored 0 from a record that was never written.
  EXPECT_FLOAT_EQ(prefs.GetFloat("health_boss_event", 1), 0.f);
  // A revival that arrives after the time is over must not bring the ship back.
  m.ReviveDone();
  EXPECT_FALSE(mainShip->activeSelf());
  Frames(200);
  EXPECT_EQ(loaded, std::vector<std::string>{"Home"});
  // Unlike the home action from endless or trial, this way home keeps the mode.
  EXPECT_EQ(StaticVariable::playmode(), PlayMode::BOSS_EVENT);
}

}  // namespace
}  // namespace sw
