/*
 * Checks the rewards earned by time spent online: cells open as the counted seconds pass their
 * milestones, a claim pays once, and a reset closes them all again. Open stores the starting count
 * and the clock mark before the component wakes, because the component counts on from both. The
 * tests then let frames run or set the timer directly, claim, and read the result from the widgets
 * and the stored keys.
 */
#include "home/online_reward/online_reward.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "../quests/daily_fixture.hpp"

namespace sw::test {
namespace {

class OnlineRewardTest : public DailyFixture {
 protected:
  // The four cells (0 claim button, 1 received mark) and the controller, counting from `counted` seconds.
  OnlineReward& Open(int counted) {
    KZVPrefs::SetInt(OnlineReward::kTimerKey, counted);
    // The mark is static and outlives a test, so it is set to the present second here to keep
    // earlier time out of the count.
    OnlineReward::minusTimer() = std::floor(Time::time());
    Object& home = Root("Home");
    Object& logic = Make("Online", home, false);
    auto& reward = logic.Add<OnlineReward>();
    reward.txtCountTimer = With<Text>("Timer", home);
    for (int i = 0; i < 4; ++i) {
      Object& cell = Make("Cell" + std::to_string(i), home);
      buttons.push_back(&With<Button>("Claim", cell));
      // The buttons start disabled, so a usable one has been opened by the component.
      buttons.back()->interactable = false;
      marks.push_back(&Make("Received", cell, false));
      reward.receivedObjects.emplace_back(&cell.transform());
    }
    logic.SetActive(true);
    Frames(1);
    return reward;
  }
  bool Usable(int i) const { return buttons[i]->object().activeSelf() && buttons[i]->interactable; }

  std::vector<Button*> buttons;
  std::vector<Object*> marks;
};

TEST_F(OnlineRewardTest, MilestonesOpenAsTimeIsCountedAndEachPaysOnce) {
  // From 1197 seconds, the first tick opens only cell 0. The next 3.2 seconds pass 1200, which is
  // 20 minutes, and open cell 1.
  OnlineReward& reward = Open(1197);
  Seconds(1.2);
  EXPECT_TRUE(Usable(0));
  EXPECT_FALSE(Usable(1));
  reward.Claim(0);
  // The second claim of cell 0 and the indices 4 and -1, outside the four cells, must pay nothing,
  // so the gold stays at one reward.
  reward.Claim(0);
  reward.Claim(4);
  reward.Claim(-1);
  EXPECT_EQ(Gold(), OnlineReward::kGold1);
  EXPECT_FALSE(buttons[0]->object().activeSelf());
  EXPECT_TRUE(marks[0]->activeSelf());
  // The stored keys count from 1, so cell 0 is kept under the key ending in 1.
  EXPECT_EQ(KZVPrefs::GetInt("onlinerewardreceived1"), 1);
  Seconds(3.2);
  EXPECT_TRUE(Usable(1));
  EXPECT_FALSE(Usable(2));
  EXPECT_EQ(reward.txtCountTimer->text.substr(0, 6), "00:20:");
  // A claimed button never comes back, however long the count runs.
  reward.timer = 4000;
  Seconds(1.1);
  EXPECT_TRUE(Usable(3));
  EXPECT_FALSE(buttons[0]->object().activeSelf());
  reward.Claim(3);
  EXPECT_EQ(KZVPrefs::GetInt("commonbox"), OnlineReward::kBoxes4);
}

TEST_F(OnlineRewardTest, StopsAddTheRoundedClockAndTheDayChangeResetsEverything) {
  Seconds(1);  // a stop in the first half second of a run counts nothing
  OnlineReward& reward = Open(100);
  // Moves the mark back so that the stop has about 50 seconds to add.
  double mark = std::floor(Time::time()) - 50;
  OnlineReward::minusTimer() = mark;
  double t = Time::time();
  reward.StopCount();
  // With a clock of 1.6 and a mark of -49, the timer becomes 100 + 2 + 49 = 151, while the new
  // mark is the floor, 1.
  EXPECT_EQ(reward.timer, 100 + std::nearbyint(t) - mark);
  EXPECT_EQ(OnlineReward::minusTimer(), std::floor(t));
  EXPECT_EQ(KZVPrefs::GetInt(OnlineReward::kTimerKey), static_cast<int>(reward.timer));

  reward.StartCount();
  reward.timer = 4000;
  Seconds(1.1);
  // Leaves one cell received, so the reset has a key, a mark and a hidden button to put back.
  reward.Claim(1);
  reward.GetDefaults(true);
  EXPECT_EQ(reward.timer, 0);
  EXPECT_EQ(KZVPrefs::GetInt(OnlineReward::kTimerKey), 0);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(KZVPrefs::GetInt("onlinerewardreceived" + std::to_string(i + 1)), 0);
    EXPECT_TRUE(buttons[i]->object().activeSelf());
    EXPECT_FALSE(buttons[i]->interactable);
    EXPECT_FALSE(marks[i]->activeSelf());
  }
}

}  // namespace
}  // namespace sw::test
