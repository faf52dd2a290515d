/*
 * Checks the daily gift from its stored date to its payout. A made-up calendar gives the days
 * different amounts, so a payout tells which day was paid, and Open() builds a panel of 16 cells
 * and hands it to the controller. Server replies go straight to CallBackValidateDaily through
 * Answer(), with no request made. The saved day count and last gift date link one Open() to the
 * next, which lets a test play a restart with Close() and a later day with NextDay().
 */
#include "home/daily_gift/daily_bonus.hpp"

#include <gtest/gtest.h>

#include "../quests/daily_fixture.hpp"
#include "home/daily_gift/gift_item.hpp"
#include "online/rest_records.hpp"

namespace sw::test {
namespace {

// A calendar where day d pays d + 1 bombs (day 0: one common box), and gold 100 (d + 1) on even days or d + 1
// gems on odd days.
std::string Calendar() {
  std::string t = "<DailyReward>";
  // Thirty-two days make two pages of 16 cells. Day 15, for example, pays 16 bombs and 16 gems, so
  // an index that is off by one shows up in the amount.
  for (int d = 0; d < 32; ++d) {
    std::string item = d == 0 ? "commonbox" : "bomb";
    int amount = d == 0 ? 1 : d + 1;
    std::string currency = d % 2 == 0 ? "gold" : "gem";
    int money = d % 2 == 0 ? 100 * (d + 1) : d + 1;
    t += "<Day id=\"" + std::to_string(d) + "\"><Background index=\"0\"/><Item key=\"" + item + "\">" +
         std::to_string(amount) + "</Item><Currency key=\"" + currency + "\">" + std::to_string(money) +
         "</Currency></Day>";
  }
  return t + "</DailyReward>";
}

class DailyGift : public DailyFixture {
 protected:
  void SetUp() override {
    DailyFixture::SetUp();
    Resource("DailyGift/DailyReward", Calendar());
    // Both flags are static and outlive a controller, so a value left by one test would reach the
    // next without this reset.
    DailyBonus::first_home = false;  // no panel opening by itself unless a test asks for it
    DailyBonus::first_play = false;
  }

  // The panel, its 4 x 4 cells and the controller, as the home scene holds them; started.
  DailyBonus& Open() {
    Object& home = Root("Home");
    panel = &Make("DailyBonus", home, false);
    Object& cells = Make("Cells", *panel);
    for (int r = 0; r < 4; ++r) {
      Object& row = Make("Row", cells);
      for (int c = 0; c < 4; ++c) {
        Object& cell = Make("Cell", row);
        auto& item = cell.Add<GiftItem>();
        item.imgBackgroundItem = With<ui::Image>("Background", cell);
        item.titleDay = With<Text>("Day", cell);
        Object& picture = Make("Item", cell);
        item.imgReward_1 = picture.Add<ui::Image>();
        item.txt_reward_1 = With<Text>("Text", Make("Count", picture, false));
        Object& currency = Make("Currency", cell);
        item.imgReward_2 = currency.Add<ui::Image>();
        item.txt_reward_2 = With<Text>("Amount", currency);
        item.CanCollected = Make("Waiting", cell, false);
        item.AlreadyCollectedItem = Make("Collected", cell, false);
      }
    }
    collect = &With<Button>("Collect", *panel);
    overlay = &Make("Overlay", *panel, false);
    // The controller's object starts inactive so that its references are filled in before it
    // wakes; SetActive(true) and one frame then start it on a complete panel.
    Object& logic = Make("Gift", home, false);
    auto& gift = logic.Add<DailyBonus>();
    gift.dailyBonusView = *panel;
    gift.ContentDailybonus = cells.transform();
    gift.btnCollect = *collect;
    gift.blackOverlay = *overlay;
    logic.SetActive(true);
    Frames(1);
    return gift;
  }
  // The index is the cell's place on the shown page, 0 to 15, not the day: on the second page cell
  // 0 is titled 17.
  static GiftItem& Cell(DailyBonus& g, int i) { return *g.Items()[i]; }
  static bool Waiting(DailyBonus& g, int i) { return Cell(g, i).CanCollected->activeSelf(); }
  static bool Collected(DailyBonus& g, int i) { return Cell(g, i).AlreadyCollectedItem->activeSelf(); }
  // Keeps what follows the last space, so a title ending in " 17" gives "17". Without a space,
  // rfind returns npos, npos + 1 wraps to 0 and the whole text comes back.
  static std::string Title(DailyBonus& g, int i) {
    const std::string& t = Cell(g, i).titleDay->text;
    return t.substr(t.rfind(' ') + 1);
  }
  // Plays the server's reply: 1 confirms the gift, 0 refuses it. The model lives on this stack
  // frame, so the pointer is good just for the length of the call.
  static void Answer(DailyBonus& g, int validated) {
    ValidateDailyModel m;
    m.validated = validated;
    g.CallBackValidateDaily(&m);
  }
  void NextDay() { clock.Advance(24 * 3600); }

  Object* panel = nullptr;
  Button* collect = nullptr;
  Object* overlay = nullptr;
};

// The whole calendar date counts, not the time or the day number alone: with today at 2026-03-02,
// the same day of another month or of another year is a new day.
TEST_F(DailyGift, ANewDayIsAMissingUnreadableOrOtherDate) {
  struct Case {
    const char* stored;
    bool newDay;
  } cases[] = {{nullptr, true},
               {"", true},
               {"2026-03-02 00:00:00", false},
               {"2026-03-02 23:59:59", false},
               {"2026-03-02", false},
               {"2026-03-01 09:30:00", true},
               {"2026-04-02 09:30:00", true},
               {"2025-03-02 09:30:00", true},
               {"not a date", true}};
  for (const Case& c : cases) {
    if (c.stored)
      KZVPrefs::SetString("k", c.stored);
    else
      prefs.DeleteKey("k");
    EXPECT_EQ(DailyBonus::IsNewDay("k"), c.newDay) << (c.stored ? c.stored : "(missing)");
  }
  // What the gift stores reads back as today, and as a new day once the date turns.
  KZVPrefs::SetString("k", DailyBonus::DateText(clock.NowLocal()));
  EXPECT_FALSE(DailyBonus::IsNewDay("k"));
  // One second past midnight is enough; no 24 hours need to pass since the last gift.
  clock.SetLocal(*Clock::Parse("2026-03-03 00:00:01"));
  EXPECT_TRUE(DailyBonus::IsNewDay("k"));
}

TEST_F(DailyGift, TheFirstGiftWaitsOnDayOneAndPaysOnceWithFortyGems) {
  DailyBonus& gift = Open();
  ASSERT_EQ(gift.Items().size(), 16u);
  EXPECT_TRUE(gift.CanUserGetGift());
  EXPECT_TRUE(Waiting(gift, 0));
  EXPECT_FALSE(Waiting(gift, 1));
  EXPECT_EQ(Title(gift, 0), "1");
  EXPECT_EQ(Title(gift, 15), "16");
  // The collect button comes a moment after the page is laid out.
  EXPECT_FALSE(collect->interactable);
  Seconds(0.6);
  EXPECT_TRUE(collect->interactable);

  Answer(gift, 1);
  EXPECT_EQ(gift.DaysCount(), 1);
  EXPECT_EQ(KZVPrefs::GetInt("commonbox"), 1);
  EXPECT_EQ(Gold(), 100);
  // Day 0 pays gold in the calendar, so these 40 gems come on top of the day's own reward.
  EXPECT_EQ(Gems(), 40);
  EXPECT_EQ(KZVPrefs::GetInt(DailyBonus::DAYSCOURT), 1);
  EXPECT_FALSE(DailyBonus::IsNewDay(DailyBonus::LASTGIFTDATETIME));
  // The collected mark is shown over the waiting one; the next day is not yet open.
  EXPECT_TRUE(Collected(gift, 0));
  EXPECT_FALSE(Waiting(gift, 1));
  EXPECT_FALSE(collect->interactable);

  // A second confirmation (a double tap that got through) pays nothing more.
  Answer(gift, 1);
  EXPECT_EQ(gift.DaysCount(), 1);
  EXPECT_EQ(Gems(), 40);
  EXPECT_EQ(Gold(), 100);
}

TEST_F(DailyGift, ARefusedOrFailedConfirmationPaysNothingAndGivesTheButtonBack) {
  DailyBonus& gift = Open();
  Seconds(0.6);
  // Puts the panel by hand into the state of a claim under way, button locked and overlay up, so
  // that the reply has something to undo.
  collect->interactable = false;
  overlay->SetActive(true);
  Answer(gift, 0);
  EXPECT_EQ(gift.DaysCount(), 0);
  EXPECT_EQ(Gems(), 0);
  EXPECT_TRUE(collect->interactable);
  EXPECT_FALSE(overlay->activeSelf());

  collect->interactable = false;
  overlay->SetActive(true);
  gift.CallBackValidateDaily(nullptr);
  // No reply at all is handled differently from a refusal: the button is still locked right after
  // the call and comes back within the next 1.1 seconds.
  EXPECT_FALSE(collect->interactable);
  Seconds(1.1);
  EXPECT_TRUE(collect->interactable);
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_TRUE(gift.CanUserGetGift());
  EXPECT_EQ(gift.DaysCount(), 0);
}

TEST_F(DailyGift, ARestartTheSameDayOffersNothingAndTheNextDayPaysOnce) {
  Answer(Open(), 1);
  Close();
  DailyBonus& again = Open();
  EXPECT_FALSE(again.CanUserGetGift());
  EXPECT_TRUE(Collected(again, 0));
  EXPECT_FALSE(Waiting(again, 1));
  // The date saved by the first claim must block this confirmation too, although the controller is
  // a new one.
  Answer(again, 1);
  EXPECT_EQ(again.DaysCount(), 1);
  Close();

  NextDay();
  DailyBonus& tomorrow = Open();
  EXPECT_TRUE(tomorrow.CanUserGetGift());
  EXPECT_TRUE(Waiting(tomorrow, 1));
  Answer(tomorrow, 1);
  Answer(tomorrow, 1);
  EXPECT_EQ(tomorrow.DaysCount(), 2);
  EXPECT_EQ(KZVPrefs::GetInt("bomb"), 2);  // document day 1
  // Forty from the first claim, 2 from calendar day 1, and forty again with the second claim: 82.
  EXPECT_EQ(Gems(), 40 + 2 + 40);
}

TEST_F(DailyGift, PagesTurnAfterSixteenDaysAndTheCycleAfterThirtyTwo) {
  struct Case {
    int daysBefore;
    std::string shownAfterClaim0, shownNext0;
    int docDayPaid;
  } cases[] = {{15, "1", "17", 15}, {31, "17", "33", 31}};
  for (const Case& c : cases) {
    // Setting the count directly skips the earlier claims: 15 puts the waiting gift in the last
    // cell of page one, 31 in the last cell of page two.
    KZVPrefs::SetInt(DailyBonus::DAYSCOURT, c.daysBefore);
    prefs.DeleteKey(DailyBonus::LASTGIFTDATETIME);
    prefs.DeleteKey("bomb");
    DailyBonus& gift = Open();
    EXPECT_TRUE(Waiting(gift, 15));
    Answer(gift, 1);
    EXPECT_EQ(KZVPrefs::GetInt("bomb"), c.docDayPaid + 1);
    // The completed page stays, all collected.
    EXPECT_EQ(Title(gift, 0), c.shownAfterClaim0);
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(Collected(gift, i)) << i;
    Close();
    NextDay();
    DailyBonus& next = Open();
    EXPECT_EQ(Title(next, 0), c.shownNext0);
    EXPECT_TRUE(Waiting(next, 0));
    // Titles count on while the calendar index wraps: after 32 gifts the first cell reads 33, yet
    // the index is 32 % 32 = 0.
    EXPECT_EQ(next.IndexDayReward(), (c.daysBefore + 1) % 32);
    Close();
    NextDay();
  }
}

// The first case meets all conditions and opens; each later case breaks one of them: not the first
// home visit, a first play, or a gift already taken today.
TEST_F(DailyGift, OpensByItselfOnlyOnTheRunsFirstHomeVisitWithAGiftWaiting) {
  struct Case {
    bool firstHome, firstPlay, takenToday, opens;
  } cases[] = {
      {true, false, false, true}, {false, false, false, false}, {true, true, false, false}, {true, false, true, false}};
  for (const Case& c : cases) {
    DailyBonus::first_home = c.firstHome;
    DailyBonus::first_play = false;
    KZVPrefs::SetInt("First_play", c.firstPlay ? 0 : 1);  // 0 until the first-play grant is made
    if (c.takenToday)
      KZVPrefs::SetString(DailyBonus::LASTGIFTDATETIME, DailyBonus::DateText(clock.NowLocal()));
    else
      prefs.DeleteKey(DailyBonus::LASTGIFTDATETIME);
    Open();
    EXPECT_EQ(panel->activeSelf(), c.opens) << c.firstHome << c.firstPlay << c.takenToday;
    // The visit uses up the flag even when the panel stays closed, so a later return home does not
    // open it.
    EXPECT_FALSE(DailyBonus::first_home);
    Close();
  }
}

}  // namespace
}  // namespace sw::test
