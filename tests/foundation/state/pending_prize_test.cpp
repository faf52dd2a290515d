// Prizes waiting to be paid: saved with their payment, forgotten when their owner pays them, paid at the start
// when the game ended first, and never overwritten unpaid.
#include "foundation/state/pending_prize.hpp"

#include <gtest/gtest.h>

#include "engine_fixture.hpp"
#include "support/error_guard.hpp"

namespace sw {
namespace {

using Grants = std::vector<PendingPrize::Grant>;
using PendingPrizes = test::EngineFixture;

TEST_F(PendingPrizes, WaitThroughAKillUntilForgottenOrPaidAtTheStartAndAreNeverOverwritten) {
  prefs.SetInt("gold", 100);
  const Grants box{{"gold", 3000}, {"shield", 1}, {"commonbox", 1}};
  PendingPrize::Store("wheel", {{"gold", 1000}});
  PendingPrize::Store("luckybox", box);
  PendingPrize::Store("wheel_release", {{"last_set_time2", 0, true}});
  ASSERT_TRUE(prefs.CommitFrame());
  // What one frame saved is there for the next game.
  prefs.Close();
  ASSERT_TRUE(prefs.Open(dir.string()).ok);
  EXPECT_EQ(PendingPrize::Names(), (std::vector<std::string>{"wheel", "luckybox", "wheel_release"}));
  EXPECT_EQ(PendingPrize::Waiting("luckybox"), box);
  EXPECT_EQ(prefs.GetInt("gold"), 100) << "nothing is paid while it waits";

  PendingPrize::Forget("wheel");  // its owner paid it
  EXPECT_EQ(prefs.GetInt("gold"), 100);
  PendingPrize::Store("luckybox", {{"gem", 5}});  // the box still waiting is paid first
  EXPECT_EQ(prefs.GetInt("gold"), 3100);
  EXPECT_EQ(prefs.GetInt("shield"), 1);
  EXPECT_EQ(prefs.GetInt("commonbox"), 1);
  EXPECT_EQ(PendingPrize::Waiting("luckybox"), (Grants{{"gem", 5}}));

  PendingPrize::PayAll();  // the next start
  EXPECT_EQ(prefs.GetInt("gem"), 5);
  EXPECT_EQ(prefs.GetString("last_set_time2"), Clock::Format(clock.NowLocal()));
  EXPECT_TRUE(PendingPrize::Names().empty());
  EXPECT_FALSE(prefs.HasKey(PendingPrize::kPrefKey));
  PendingPrize::PayAll();
  EXPECT_EQ(prefs.GetInt("gem"), 5) << "paid once";
  EXPECT_EQ(prefs.GetInt("gold"), 3100);
}

TEST_F(PendingPrizes, AKeyThatCannotBeSavedIsRefused) {
  test::ExpectEngineErrors(2);
  PendingPrize::Store("wheel", {{"two words", 1}});
  PendingPrize::Store("a=b", {{"gold", 1}});
  EXPECT_TRUE(PendingPrize::Names().empty());
}

}  // namespace
}  // namespace sw
