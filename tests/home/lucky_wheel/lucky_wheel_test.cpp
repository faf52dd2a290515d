// The lucky wheel: the weights and the pointer rule, the four ways to pay for a spin, the payout where the wheel
// stops, and the release that starts the free and video spins' waits.
#include "home/lucky_wheel/lucky_wheel.hpp"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "../shop/rewards_fixture.hpp"
#include "foundation/data/text_resources.hpp"
#include "foundation/data/xml_manager.hpp"
#include "foundation/state/pending_prize.hpp"

namespace sw {
namespace {

using Wheel = test::RewardsTest;

// Adds the weights up in place on a copy. The cases below show the first sums as 3, 4 and 14 and
// the last two as 98 and 100.
std::array<int, LuckyWheel::totalPart> RunningSums() {
  std::array<int, LuckyWheel::totalPart> sums = LuckyWheel::kWeights;
  std::partial_sum(sums.begin(), sums.end(), sums.begin());
  return sums;
}

TEST(LuckyWheelRules, ADrawPicksTheFirstSegmentWhoseRunningSumIsAboveIt) {
  auto sums = RunningSums();
  // Draws go up to 99, so the last sum has to be 100 for the highest draw to find a segment.
  EXPECT_EQ(sums.back(), 100);
  struct Case {
    int draw, segment;
  };
  // The pairs lie on both sides of an edge. With a first sum of 3, draw 2 is still segment 0 and
  // draw 3 is segment 1, which has a weight of 1 and so ends there: draw 4 is already segment 2.
  for (Case c : {Case{0, 0}, Case{2, 0}, Case{3, 1}, Case{4, 2}, Case{13, 2}, Case{14, 3}, Case{47, 5}, Case{48, 6},
                 Case{97, 10}, Case{98, 11}, Case{99, 11}})
    EXPECT_EQ(LuckyWheel::SegmentForDraw(sums, c.draw), c.segment) << "draw " << c.draw;
}

TEST(LuckyWheelRules, TheSegmentUnderThePointerFollowsTheWheelsAngle) {
  struct Case {
    float angle;
    int segment;
  };
  // Segments are 30 degrees wide and the angle is first brought into one full turn. So -1 counts
  // as 359 and gives 11, -3600 + 239 counts as 239 and gives 7, and 405 counts as 45 and gives 1.
  for (Case c : {Case{0, 0}, Case{29.9f, 0}, Case{30, 1}, Case{185, 6}, Case{330, 11}, Case{359.9f, 11}, Case{-1, 11},
                 Case{-3600 + 30 * 7 + 29, 7}, Case{-3600, 0}, Case{360 + 45, 1}})
    EXPECT_EQ(LuckyWheel::SegmentForAngle(c.angle), c.segment) << "angle " << c.angle;
  // Every target a spin can draw lands on the segment it was drawn for.
  for (int segment = 0; segment < LuckyWheel::totalPart; ++segment)
    for (int offset : {0, 29}) {
      // Offsets 0 and 29 are the two ends of a 30 degree segment. One degree more would already
      // belong to the next one.
      float target = LuckyWheel::baseAngle + LuckyWheel::anglePart * segment + offset;
      EXPECT_EQ(LuckyWheel::SegmentForAngle(target), segment) << segment << "+" << offset;
    }
}

TEST_F(Wheel, TheRewardDocumentHasTwelvePrizesWithTheBestOnTheRareSlots) {
  auto rewards = DataXMl::XMLManager::LoadDataSpinReward(TextResources::Load("SpinReward")).rewards;
  ASSERT_EQ(rewards.size(), 12u);
  // The three rarest segments, by weight 1, 2 and 3.
  std::array<int, 12> order{};
  std::iota(order.begin(), order.end(), 0);
  // Segment numbers are sorted by their weight, not the weights themselves. std::sort may leave
  // equal weights in any order, but the first three places are settled because 1, 2 and 3 each
  // occur once.
  std::sort(order.begin(), order.end(), [](int a, int b) { return LuckyWheel::kWeights[a] < LuckyWheel::kWeights[b]; });
  EXPECT_EQ((std::array<int, 3>{order[0], order[1], order[2]}), (std::array<int, 3>{1, 11, 0}));
  // A prize type is also the preference key that the payout raises, so a type outside this set
  // would be paid into a key that is none of the known prizes.
  const std::set<std::string> known{"gold",   "gem",  "x3upgrade", "double_coin", "magnet", "double_health",
                                    "shield", "bomb", "commonbox", "epicbox",     "star",   "ticket"};
  for (const auto& r : rewards) {
    EXPECT_TRUE(known.count(r.type)) << r.type;
    EXPECT_GT(r.total, 0) << r.type;
  }
  auto gems = [&](int i) { return rewards[i].type == "gem" ? rewards[i].total : 0; };
  // Together with segments 0, 1 and 11, which may hold gems, this range covers the whole wheel.
  for (int i = 2; i <= 10; ++i) EXPECT_EQ(gems(i), 0) << "gems only on the rare slots, segment " << i;
}

TEST_F(Wheel, ATicketPaysFirstAndTheSpinPaysWhereTheWheelStops) {
  prefs.SetInt("ticket", 1);
  Build();
  LoadVideo();
  Open("LuckyWheel");
  EXPECT_TRUE(Usable("LuckyWheel/Buttons/Free"));
  // The hub chooses the payment itself. A ticket and the free spin are both available here, and
  // the ticket has to go first.
  Press("LuckyWheel/WheelHolder/Wheel/Hub");
  EXPECT_EQ(Pref("ticket"), 0);
  EXPECT_TRUE(wheel->is_rotating);
  EXPECT_TRUE(wheel->is_spining);
  // This flag is what makes the release start the free spin's wait. A spin paid with a ticket must
  // leave it unset.
  EXPECT_FALSE(LuckyWheel::start_free_spin);
  for (const char* b : {"Buttons/Free", "Buttons/Video", "Buttons/Gold", "WheelHolder/Wheel/Hub", "Frame/Close"})
    EXPECT_FALSE(Usable(std::string("LuckyWheel/") + b)) << b;
  Press("LuckyWheel/WheelHolder/Wheel/Hub");
  EXPECT_EQ(Pref("ticket"), 0);

  // The amounts are read after the payment, so the spent ticket does not disturb the comparison
  // even if the prize is a ticket. Keying by type checks a type once when it lies on several
  // segments.
  std::map<std::string, int> before;
  for (const auto& r : wheel->DataRewards.rewards) before[r.type] = Pref(r.type.c_str());
  // The turn is over within 5.2 s. The prize display then keeps the panel held for up to 3 s more.
  Seconds(5.2f);
  EXPECT_FALSE(wheel->is_rotating);
  EXPECT_TRUE(wheel->is_spining) << "until the prize display is done";
  // The target is drawn at random, so the test reads where the wheel came to rest and expects
  // exactly that segment's prize.
  int segment = LuckyWheel::SegmentForAngle(wheel->mainWheel->localRotation());
  const auto& prize = wheel->DataRewards.rewards[segment];
  for (const auto& [type, held] : before)
    EXPECT_EQ(Pref(type.c_str()), held + (type == prize.type ? prize.total : 0)) << type << " at segment " << segment;
  EXPECT_TRUE(At("LuckyWheel/Reward").activeSelf());
  EXPECT_EQ(At("LuckyWheel/Reward/Amount").activeSelf(), prize.total >= 2);

  Seconds(3);
  EXPECT_FALSE(wheel->is_spining);
  EXPECT_FALSE(At("LuckyWheel/Reward").activeSelf());
  EXPECT_TRUE(Usable("LuckyWheel/Buttons/Free")) << "the ticket left the free spin";
  EXPECT_TRUE(Usable("LuckyWheel/WheelHolder/Wheel/Hub"));
  EXPECT_FALSE(prefs.HasKey("last_set_time2"));
}

TEST_F(Wheel, AGoldSpinCostsTwentyFiveHundredOnceAndNothingWithLess) {
  Build();
  Open("LuckyWheel");
  // One gold short of the price: the press must neither start a turn nor take anything.
  prefs.SetInt("gold", 2499);
  Press("LuckyWheel/Buttons/Gold");
  EXPECT_FALSE(wheel->is_spining);
  EXPECT_EQ(Pref("gold"), 2499);

  prefs.SetInt("gold", 2500);
  Press("LuckyWheel/Buttons/Gold");
  wheel->SpinUsingGold();  // a second tap that reaches the wheel while it spins
  EXPECT_TRUE(wheel->is_spining);
  EXPECT_EQ(Pref("gold"), 0);
  Seconds(5.2f);
  const auto& prize = wheel->DataRewards.rewards[LuckyWheel::SegmentForAngle(wheel->mainWheel->localRotation())];
  // The price left exactly 0, so gold above that can only be the prize itself.
  EXPECT_EQ(Pref("gold"), prize.type == "gold" ? prize.total : 0);
}

TEST_F(Wheel, TheFreeAndVideoSpinsWaitFromTheirRelease) {
  Build();
  LoadVideo();
  Open("LuckyWheel");
  Press("LuckyWheel/WheelHolder/Wheel/Hub");  // no ticket: the free spin
  EXPECT_TRUE(LuckyWheel::start_free_spin);
  Seconds(5.2f);
  EXPECT_FALSE(prefs.HasKey("last_set_time2")) << "the wait starts at the release";
  Seconds(3);
  // The wait is stored only once the prize display is done and the panel is released.
  EXPECT_TRUE(prefs.HasKey("last_set_time2"));
  EXPECT_FALSE(Usable("LuckyWheel/Buttons/Free"));
  // The free spin's wait is 180 s, already one second down.
  EXPECT_EQ(TextAt("LuckyWheel/Buttons/Free/Timer/Text"), "00:02:59");
  EXPECT_TRUE(Usable("LuckyWheel/WheelHolder/Wheel/Hub")) << "a loaded video can still pay";

  // With no ticket and the free spin waiting, the hub falls back to the video. The press only asks
  // for the video, and the turn begins once it has been watched to the end.
  Press("LuckyWheel/WheelHolder/Wheel/Hub");  // now the video spin
  EXPECT_EQ(admob->keyListener, LuckyWheel::kVideoKey);
  EXPECT_FALSE(wheel->is_spining);
  WatchToTheEnd();
  EXPECT_TRUE(wheel->is_spining);
  EXPECT_TRUE(LuckyWheel::spin_watch_video);
  // Long enough for the 5.2 s turn and the 3 s display together, so the release has happened.
  Seconds(8.5f);
  EXPECT_FALSE(wheel->is_spining);
  EXPECT_TRUE(prefs.HasKey("last_set_time1"));
  EXPECT_FALSE(Usable("LuckyWheel/Buttons/Video"));
  // The release falls somewhere inside the 8.5 s, so the last digit is left out and any reading
  // from 1:50 to 1:59 passes.
  EXPECT_EQ(TextAt("LuckyWheel/Buttons/Video/Timer/Text").substr(0, 7), "00:01:5") << "a 120 s wait";

  // This passes the video spin's 120 s. The free spin's wait began earlier but lasts 180 s, of
  // which about 130 s plus the viewing time are gone, so it still counts until the next 60 s have
  // passed.
  Wait(121);
  EXPECT_TRUE(Usable("LuckyWheel/Buttons/Video"));
  EXPECT_FALSE(Usable("LuckyWheel/Buttons/Free"));
  Wait(60);
  EXPECT_TRUE(Usable("LuckyWheel/Buttons/Free"));
}

TEST_F(Wheel, ReopeningThePanelMidTurnEndsTheTurnWithItsPrizeAndReleasesThePanel) {
  prefs.SetInt("ticket", 1);
  Build();
  Open("LuckyWheel");
  Press("LuckyWheel/WheelHolder/Wheel/Hub");
  Seconds(1);
  // Hiding the panel after one second interrupts the turn. Showing it again must finish the turn
  // at once, or the panel would stay held with its close button unusable.
  At("LuckyWheel").SetActive(false);
  Frames(5);
  At("LuckyWheel").SetActive(true);
  Frames(1);
  EXPECT_FALSE(wheel->is_rotating);
  EXPECT_TRUE(At("LuckyWheel/Reward").activeSelf());
  const auto& prize = wheel->DataRewards.rewards[LuckyWheel::SegmentForAngle(wheel->mainWheel->localRotation())];
  // The prize is random, so the check reads the key of the segment the wheel was put on.
  EXPECT_GT(Pref(prize.type.c_str()), 0) << prize.type;
  Seconds(3);
  EXPECT_FALSE(wheel->is_spining);
  EXPECT_TRUE(Usable("LuckyWheel/Frame/Close"));
}

// The prize is saved as waiting with the spin's payment: the turn's end pays it once, and a game that ends
// mid-turn has it (and a free spin's wait) paid at the next start.
TEST_F(Wheel, ThePrizeWaitsFromThePaymentAndIsPaidOnceWhetherTheTurnEndsOrTheGameDoes) {
  for (bool gameEnds : {false, true}) {
    prefs.SetInt("gold", 2500);
    // The pass before left the free spin waiting. Without this the Free button could not pay for a
    // second spin.
    prefs.DeleteKey("last_set_time2");
    Build();
    LoadVideo();
    Open("LuckyWheel");
    Press("LuckyWheel/Buttons/Free");
    // Read after the payment and before the payout, so only the prize can make a difference to
    // these amounts.
    std::map<std::string, int> before;
    for (const auto& r : wheel->DataRewards.rewards) before[r.type] = Pref(r.type.c_str());
    const std::vector<PendingPrize::Grant> prize = PendingPrize::Waiting(LuckyWheel::kPrizePending);
    ASSERT_EQ(prize.size(), 1u) << gameEnds;
    // The free spin's wait is saved under a name of its own, apart from the prize. Its grant has
    // an amount of 0 and the third field set, and paying it stores the start time.
    EXPECT_EQ(PendingPrize::Waiting(LuckyWheel::kReleasePending),
              (std::vector<PendingPrize::Grant>{{"last_set_time2", 0, true}}));
    Seconds(1);
    if (gameEnds) {
      root->Destroy();
      Frames(1);
      PendingPrize::PayAll();
      EXPECT_TRUE(prefs.HasKey("last_set_time2")) << "the free spin was used";
    } else {
      // With the second already passed this makes 5.5 s, just beyond the end of the turn.
      Seconds(4.5f);
      const auto& landed = wheel->DataRewards.rewards[LuckyWheel::SegmentForAngle(wheel->mainWheel->localRotation())];
      // The prize was saved before the wheel had turned, so this proves that the target was fixed
      // at the payment and the wheel stops on it.
      EXPECT_EQ(prize.front(), (PendingPrize::Grant{landed.type, landed.total})) << "it pays where it stops";
      EXPECT_EQ(PendingPrize::Waiting(LuckyWheel::kPrizePending).size(), 0u);
      Seconds(3);
      EXPECT_TRUE(prefs.HasKey("last_set_time2"));
      // Everything has been paid by now, so a prize still on record would be added a second time
      // and show in the amounts below.
      PendingPrize::PayAll();
      root->Destroy();
      Frames(1);
    }
    EXPECT_TRUE(PendingPrize::Names().empty());
    for (const auto& [type, held] : before)
      EXPECT_EQ(Pref(type.c_str()), held + (type == prize.front().key ? prize.front().amount : 0))
          << type << (gameEnds ? " after the game ended" : " after the turn");
  }
}

TEST_F(Wheel, APrizeOfOneShowsNoAmount) {
  Build();
  // The claim both pays and fills the display, so it can be tested without a turn. An amount of 1
  // stays hidden and 2 is written out.
  wheel->SetRewardClaim("shield", 1);
  EXPECT_FALSE(At("LuckyWheel/Reward/Amount").activeSelf());
  EXPECT_EQ(Pref("shield"), 1);
  wheel->SetRewardClaim("gem", 2);
  EXPECT_TRUE(At("LuckyWheel/Reward/Amount").activeSelf());
  EXPECT_EQ(TextAt("LuckyWheel/Reward/Amount"), "2");
  EXPECT_EQ(Pref("gem"), 2);
}

}  // namespace
}  // namespace sw
