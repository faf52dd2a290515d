// Lucky boxes: the odds of a roll, what opening and closing a box pays, and the free common box.
#include "home/lucky_box/lucky_box.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "../shop/rewards_fixture.hpp"

namespace sw {
namespace {

using Boxes = test::RewardsTest;
using Reward = LuckyBox::Reward;

// Hands out scripted draws in order.
struct Draws {
  std::deque<int> values;
  // The bounds a roll passes are ignored, so a script decides the outcome whatever range is asked
  // for. front() and pop_front() need a value to be there, so a case must script at least as many
  // draws as its roll takes.
  int operator()(int, int) {
    int v = values.front();
    values.pop_front();
    return v;
  }
};

bool Same(const Reward& a, const Reward& b) {
  return a.typeGift == b.typeGift && a.typeItem == b.typeItem && a.Amount == b.Amount;
}

// Each case sits at an edge of the odds. The first draw chooses gold up to 19 and something else
// from 20. In a common box the second draw then picks the amount (49 gives 1000, 50 gives 2000, 80
// gives 3000) or is itself the item, so {20, 4} gives item 4. An epic box shifts the amounts up:
// 69 gives 3000, 70 gives 5000, 90 gives 6000.
TEST(LuckyBoxRolls, DrawsMapToGoldBoostersAndCommonBoxes) {
  const std::vector<int> gold{1000, 2000, 3000, 5000, 6000};
  struct Case {
    bool epic;
    std::deque<int> draws;
    Reward expected;
  };
  for (const Case& c :
       {Case{false, {19, 49}, {0, 0, 1000}}, Case{false, {19, 50}, {0, 0, 2000}}, Case{false, {0, 79}, {0, 0, 2000}},
        Case{false, {19, 80}, {0, 0, 3000}}, Case{false, {20, 4}, {1, 4, 1}}, Case{false, {99, 0}, {1, 0, 1}},
        Case{true, {19, 69}, {0, 0, 3000}}, Case{true, {19, 70}, {0, 0, 5000}}, Case{true, {19, 90}, {0, 0, 6000}},
        Case{true, {20, 2}, {1, 6, 1}}, Case{true, {20, 3, 2, 2}, {1, 2, 2}}, Case{true, {99, 99, 5, 1}, {1, 5, 1}}}) {
    // The script is copied, so c.draws still has its first value for the failure message after the
    // roll has emptied the copy.
    Draws draws{c.draws};
    // std::ref lets the roll pop from this very object. With a copy the values here would stay in
    // place and the check that they are used up would fail.
    Reward r = c.epic ? LuckyBox::RollEpic(std::ref(draws), gold) : LuckyBox::RollCommon(std::ref(draws), gold);
    EXPECT_TRUE(Same(r, c.expected)) << (c.epic ? "epic" : "common") << " " << c.draws.front() << " gives "
                                     << r.typeGift << "/" << r.typeItem << "/" << r.Amount;
    // The number of draws depends on the branch: epic {20, 2} is settled after two draws, while
    // {20, 3, 2, 2} goes on to draw an item (2) and then a count (2).
    EXPECT_TRUE(draws.values.empty()) << "every draw used";
  }
}

TEST_F(Boxes, OnlyTheLastCommonBoxStartsTheFreeBoxWait) {
  prefs.SetInt("commonbox", 2);
  Build();
  EXPECT_EQ(TextAt("LuckyBox/Common/Open/Count/Text"), "x2");
  Open("LuckyBox");
  Press("LuckyBox/Common/Open");
  EXPECT_TRUE(box->is_openingBox);
  EXPECT_EQ(Pref("commonbox"), 1);
  EXPECT_EQ(TextAt("LuckyBox/Common/Open/Count/Text"), "x1");
  // One of the two boxes is left, so no start time may be stored yet. The wait belongs to a player
  // who has run out.
  EXPECT_FALSE(prefs.HasKey("last_set_time3"));
  Seconds(2.5f);
  Press("LuckyBox/CommonReward/Close");
  EXPECT_FALSE(box->is_openingBox);
  Press("LuckyBox/Common/Open");
  EXPECT_EQ(Pref("commonbox"), 0);
  EXPECT_FALSE(Usable("LuckyBox/Common/Open"));
  EXPECT_TRUE(prefs.HasKey("last_set_time3"));
  EXPECT_TRUE(At("LuckyBox/Common/Timer").activeSelf());
  // The wait is 20 minutes, and the display already reads one second less just after it began.
  EXPECT_EQ(TextAt("LuckyBox/Common/Timer/Text"), "00:19:59");
}

TEST_F(Boxes, ClosingPaysTheRollsOnceAndASecondOpeningMeanwhileIsIgnored) {
  prefs.SetInt("commonbox", 3);
  prefs.SetInt("gold", 0);
  Build();
  Open("LuckyBox");
  Press("LuckyBox/Common/Open");
  // The display shows every child again and reveals the rolls at 2 s.
  EXPECT_TRUE(At("LuckyBox/CommonReward").activeSelf());
  EXPECT_FALSE(At("LuckyBox/CommonReward/Rolls/Roll1").activeSelf());
  Seconds(2.5f);
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(At("LuckyBox/CommonReward/Rolls/Roll" + std::to_string(i)).activeSelf());
  // The claim is called directly instead of through the button, so it is the method's own check
  // for an open display that has to refuse it. Without it the count would drop from 2 to 1.
  box->ClaimCommon();
  EXPECT_EQ(Pref("commonbox"), 2) << "a second opening under the display takes no box";
  // Closing pays what this field holds, so the random rolls are replaced with known ones: 2000
  // gold once and item 4 twice, which is why shield ends at 2.
  box->m_rewardCommons = {Reward{0, 0, 2000}, Reward{1, 4, 1}, Reward{1, 4, 1}};
  EXPECT_EQ(Pref("gold"), 0) << "nothing is paid while the display is open";
  Press("LuckyBox/CommonReward/Close");
  // The second close finds the display already paid. Paying again would leave 4000 gold and 4
  // shields.
  box->CloseCommonReward();
  EXPECT_EQ(Pref("gold"), 2000);
  EXPECT_EQ(Pref("shield"), 2);
  EXPECT_FALSE(At("LuckyBox/CommonReward").activeSelf());

  // Opened again, the display's children are all shown again by its clip.
  Press("LuckyBox/Common/Open");
  EXPECT_TRUE(At("LuckyBox/CommonReward/Title").activeSelf());
  EXPECT_TRUE(At("LuckyBox/CommonReward/Box").activeSelf());
}

// The contents are saved as waiting with the box that paid for them: closing the display pays them once, and a
// game that ends with the display open has them paid at the next start.
TEST_F(Boxes, TheContentsWaitFromTheOpeningAndArePaidOnceWhetherTheDisplayClosesOrTheGameEnds) {
  // Both passes share the same preferences, so the second starts with what the first one paid. The
  // expected counts are therefore built from the current values and not from zero.
  for (bool gameEnds : {false, true}) {
    prefs.SetInt("epicbox", 1);
    Build();
    Open("LuckyBox");
    Press("LuckyBox/Epic/Open");
    EXPECT_EQ(Pref("epicbox"), 0);
    // The counts are read after the opening, when the box is already spent but its contents are
    // not yet paid.
    std::map<std::string, int64_t> want;
    for (const char* key : LuckyBox::kItemPrefs) want[key] = Pref(key);
    want["gold"] = Pref("gold");
    const auto contents = LuckyBox::Grants(box->m_rewardEpics);
    EXPECT_EQ(PendingPrize::Waiting(LuckyBox::kPrizePending), contents);
    // Amounts are added to the entry, so several grants with the same key sum up in the
    // expectation.
    for (const auto& grant : contents) want[grant.key] += grant.amount;
    Seconds(2.5f);
    if (gameEnds) {
      // Destroying the whole scene without a close stands for the game ending, which leaves the
      // saved contents as the one record of the prize.
      root->Destroy();
      Frames(1);
    } else {
      Press("LuckyBox/EpicReward/Close");
    }
    // After a close nothing may be left waiting, and after a game end something must be.
    EXPECT_TRUE(PendingPrize::Names().empty() != gameEnds);
    // This plays the part of the next start. After a close it must change nothing, which is how a
    // double payment would show in the counts below.
    PendingPrize::PayAll();
    for (const auto& [key, count] : want)
      EXPECT_EQ(Pref(key.c_str()), count) << key << (gameEnds ? " after the game ended" : " after the close");
    // The other branch has already destroyed its scene. Either way the next Build starts without
    // an old one.
    if (!gameEnds) root->Destroy(), Frames(1);
  }
}

TEST_F(Boxes, AnEpicCommonBoxFreesTheCommonButtonAndEndsTheFreeBoxWait) {
  prefs.SetInt("commonbox", 1);
  prefs.SetInt("epicbox", 1);
  Build();
  Open("LuckyBox");
  // This takes the only common box, so the free box wait is running before the epic box is opened.
  Press("LuckyBox/Common/Open");
  Seconds(2.5f);
  Press("LuckyBox/CommonReward/Close");
  ASSERT_TRUE(At("LuckyBox/Common/Timer").activeSelf());
  ASSERT_FALSE(Usable("LuckyBox/Common/Open"));

  prefs.SetInt("magnet", 0);
  prefs.SetInt("bomb", 0);
  Press("LuckyBox/Epic/Open");
  EXPECT_EQ(Pref("epicbox"), 0);
  EXPECT_FALSE(Usable("LuckyBox/Epic/Open"));
  // The contents are replaced after the opening and before the close that pays them. Item 6 is one
  // common box, item 2 comes as 2 and 1 and so makes 3 magnets, and item 5 is one bomb.
  box->m_rewardEpics = {Reward{1, 6, 1}, Reward{1, 2, 2}, Reward{0, 0, 6000}, Reward{1, 5, 1}, Reward{1, 2, 1}};
  Seconds(2.5f);
  Press("LuckyBox/EpicReward/Close");
  EXPECT_EQ(Pref("commonbox"), 1);
  EXPECT_EQ(Pref("magnet"), 3);
  EXPECT_EQ(Pref("bomb"), 1);
  EXPECT_EQ(TextAt("LuckyBox/Common/Open/Count/Text"), "x1");
  EXPECT_TRUE(Usable("LuckyBox/Common/Open"));
  EXPECT_FALSE(At("LuckyBox/Common/Timer").activeSelf());
  // Hiding the timer is not enough. The countdown itself has to stop, since the player holds a box
  // again.
  EXPECT_FALSE(timers->counting(TimeCountDownManager::kFreeCommonBox));
}

TEST_F(Boxes, TheFreeBoxComesOnlyToAPlayerWithoutOne) {
  // Never started and no box: the panel gives one when it starts.
  Build();
  EXPECT_EQ(Pref("commonbox"), 1);
  EXPECT_TRUE(Usable("LuckyBox/Common/Open"));

  // A wait that ends while boxes arrived meanwhile adds nothing.
  prefs.SetInt("commonbox", 3);
  // The start is set 1200 s back, the full 20 minutes, so the next check finds the wait over.
  prefs.SetString("last_set_time3", Clock::Format(clock.NowLocal() - std::chrono::seconds(1200)));
  EXPECT_TRUE(timers->Check_Time_Remaining(3));
  EXPECT_EQ(Pref("commonbox"), 3);
  prefs.SetInt("commonbox", 0);
  // The same callback with no box held does give one, taking the count from 0 to 1.
  box->FreeCommonReady();
  EXPECT_EQ(Pref("commonbox"), 1);
  EXPECT_EQ(TextAt("LuckyBox/Common/Open/Count/Text"), "x1");
}

TEST_F(Boxes, GrantedBoxesRefreshThePanelAndStopTheFreeBoxWait) {
  prefs.SetInt("commonbox", 0);
  // A wait that has just begun keeps the panel from giving a box at its start, so the count is
  // still 0 when the grant comes.
  prefs.SetString("last_set_time3", Clock::Format(clock.NowLocal()));
  Build();
  EXPECT_TRUE(At("LuckyBox/Common/Timer").activeSelf());
  // The arguments are the common and then the epic boxes. The panel is already open, so its
  // counts, buttons and timer must follow without being reopened.
  grantBoxes(2, 3);
  Frames(3);
  EXPECT_EQ(Pref("commonbox"), 2);
  EXPECT_EQ(Pref("epicbox"), 3);
  EXPECT_EQ(TextAt("LuckyBox/Common/Open/Count/Text"), "x2");
  EXPECT_EQ(TextAt("LuckyBox/Epic/Open/Count/Text"), "x3");
  EXPECT_TRUE(Usable("LuckyBox/Epic/Open"));
  EXPECT_FALSE(At("LuckyBox/Common/Timer").activeSelf());
  EXPECT_FALSE(timers->counting(TimeCountDownManager::kFreeCommonBox));
}

}  // namespace
}  // namespace sw
