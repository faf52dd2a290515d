// Free-reward waits: a slot remembers when its wait began, counts down on its timer, ends with its own action,
// and keeps the right remaining time across a restart.
#include <gtest/gtest.h>

#include "../shop/rewards_fixture.hpp"
#include "home/countdown/time_count_down_manager.hpp"

namespace sw {
namespace {

using Countdown = test::RewardsTest;

constexpr const char* kTimer5 = "MapCanvas/Shop/Pages/Pack/Free5/Watch/Timer";
constexpr const char* kWatch5 = "MapCanvas/Shop/Pages/Pack/Free5/Watch";

// Stores a slot's starting moment `secondsAgo` before now (negative: in the future).
void Began(PrefStore& prefs, Clock& clock, int slot, int secondsAgo) {
  prefs.SetString(TimeCountDownManager::PrefKey(slot),
                  Clock::Format(clock.NowLocal() - std::chrono::seconds(secondsAgo)));
}

TEST_F(Countdown, TheSlotTableAndItsKeys) {
  const int durations[] = {0, 120, 180, 1200, 600, 60, 600, 0};
  for (int slot = 0; slot <= 7; ++slot) EXPECT_EQ(TimeCountDownManager::Duration(slot), durations[slot]) << slot;
  EXPECT_EQ(TimeCountDownManager::PrefKey(3), "last_set_time3");
}

TEST_F(Countdown, ASlotThatNeverStartedOrCannotBeReadIsAvailableAndAWaitingOneShowsWhatIsLeft) {
  Build();
  struct Case {
    const char* stored;  // nullptr: no key; "" a readable moment `ago` seconds back
    int ago;
    bool available;
    const char* text;  // shown at once by a waiting slot
  };
  for (Case c : {Case{nullptr, 0, true, ""}, Case{"not a date", 0, true, ""}, Case{"", 60, true, ""},
                 Case{"", 59, false, "00:00:00"}, Case{"", 0, false, "00:00:59"}, Case{"", -100, false, "00:02:39"}}) {
    timers->StopThreatTimeCountDown(5);
    At(kTimer5).SetActive(false);
    At(kTimer5 + std::string("/Text")).Require<Text>().text = "";
    At(kWatch5).Require<Button>().interactable = false;
    prefs.DeleteKey("last_set_time5");
    if (c.stored && *c.stored) prefs.SetString("last_set_time5", c.stored);
    if (c.stored && !*c.stored) Began(prefs, clock, 5, c.ago);
    SCOPED_TRACE(std::string(c.stored ? c.stored : "absent") + " " + std::to_string(c.ago));
    EXPECT_EQ(timers->Check_Time_Remaining(5), c.available);
    EXPECT_EQ(timers->counting(5), !c.available);
    EXPECT_EQ(At(kTimer5).activeSelf(), !c.available);
    EXPECT_EQ(TextAt(kTimer5 + std::string("/Text")), c.text);
    // A missing key runs no end action; an ended wait makes the button usable.
    EXPECT_EQ(Usable(kWatch5), c.available && c.stored != nullptr);
  }
}

TEST_F(Countdown, TheEndActionFollowsTheLastSecondAndEachSlotEndsInItsOwnFeature) {
  Build();
  struct Case {
    int slot;
    const char* timer;
    const char* becomesUsable;  // empty for the box slot
  };
  for (Case c :
       {Case{1, "LuckyWheel/Buttons/Video/Timer", "LuckyWheel/Buttons/Video"},
        Case{2, "LuckyWheel/Buttons/Free/Timer", "LuckyWheel/Buttons/Free"}, Case{3, "LuckyBox/Common/Timer", ""},
        Case{4, "MapCanvas/Shop/Pages/Pack/Free20/Watch/Timer", "MapCanvas/Shop/Pages/Pack/Free20/Watch"},
        Case{5, kTimer5, kWatch5}}) {
    SCOPED_TRACE(c.slot);
    if (*c.becomesUsable) At(c.becomesUsable).Require<Button>().interactable = false;
    prefs.SetInt("commonbox", 0);
    Began(prefs, clock, c.slot, TimeCountDownManager::Duration(c.slot) - 2);
    EXPECT_FALSE(timers->Check_Time_Remaining(c.slot));
    EXPECT_TRUE(At(c.timer).activeSelf());
    EXPECT_EQ(TextAt(c.timer + std::string("/Text")), "00:00:01");
    Frames(30);
    EXPECT_TRUE(At(c.timer).activeSelf()) << "half a second in";
    Wait(2);
    EXPECT_FALSE(At(c.timer).activeSelf());
    EXPECT_FALSE(timers->counting(c.slot));
    if (*c.becomesUsable)
      EXPECT_TRUE(Usable(c.becomesUsable));
    else
      EXPECT_EQ(Pref("commonbox"), 1) << "the free box came back";
  }
  // The achievements' button has no timer on this screen; its slot still ends and frees its button.
  shop->btnFree20Gem_Achiv = At(kWatch5).Require<Button>();  // a stand-in button to watch
  shop->btnFree20Gem_Achiv->interactable = false;
  Began(prefs, clock, 6, 599);
  EXPECT_FALSE(timers->Check_Time_Remaining(6));
  Wait(2);
  EXPECT_TRUE(shop->btnFree20Gem_Achiv->interactable);
}

TEST_F(Countdown, CheckingAgainReplacesTheCountdownAndAWaitRunsOnAcrossARestart) {
  Build();
  Began(prefs, clock, 5, 0);
  EXPECT_FALSE(timers->Check_Time_Remaining(5));
  clock.Advance(20);  // the frames do not move: only the second check sees the time pass
  EXPECT_FALSE(timers->Check_Time_Remaining(5));
  EXPECT_EQ(TextAt(kTimer5 + std::string("/Text")), "00:00:39");
  Frames(60);
  EXPECT_EQ(TextAt(kTimer5 + std::string("/Text")), "00:00:38") << "one countdown, not two";

  // The game closes and opens 30 s later: the shop finds the rest of the wait.
  root->Destroy();
  World::Get().FindRoot("Ads")->Destroy();
  Frames(1);
  clock.Advance(30);
  Build();
  EXPECT_TRUE(timers->counting(5));
  EXPECT_FALSE(Usable(kWatch5));
  EXPECT_EQ(TextAt(kTimer5 + std::string("/Text")), "00:00:09");
  Wait(10);
  EXPECT_TRUE(Usable(kWatch5));
  EXPECT_FALSE(At(kTimer5).activeSelf());
}

}  // namespace
}  // namespace sw
