// Purchases pay through the wallet once, and a short balance charges nothing and offers the shop.
#include "home/navigation/try_spend.hpp"

#include <gtest/gtest.h>

#include "foundation/state/static_funtion.hpp"
#include "home_fixture.hpp"

namespace sw {
namespace {

using Spend = test::HomeFixture;

TEST_F(Spend, PaysWhenTheBalanceCoversThePriceAndOffersTheShopOtherwise) {
  struct Case {
    Currency currency;
    const char* key;
    int balance, price;
    bool paid;
    int left;
  };
  // The rows cover the edges: a price equal to the balance pays, one coin short does not, a
  // negative price is refused and a price of zero pays without changing the balance.
  for (Case c : {Case{Currency::Gold, "gold", 500, 500, true, 0}, Case{Currency::Gold, "gold", 499, 500, false, 499},
                 Case{Currency::Gem, "gem", 30, 10, true, 20}, Case{Currency::Gem, "gem", 0, 1, false, 0},
                 Case{Currency::Gold, "gold", 100, -50, false, 100}, Case{Currency::Gem, "gem", 5, 0, true, 5}}) {
    // Without the reset, the second 500 gold purchase would count as a repeated tap of the first
    // and be refused for the wrong reason.
    ResetSpendGuard();
    goldDialog->SetActive(false);
    gemDialog->SetActive(false);
    prefs.SetInt(c.key, c.balance);
    EXPECT_EQ(TrySpend(c.currency, c.price), c.paid) << c.key << " " << c.balance << " for " << c.price;
    EXPECT_EQ(prefs.GetInt(c.key), c.left) << c.key << " " << c.balance << " for " << c.price;
    // Only a short balance offers the shop. The price of -50 is refused too, but opens no dialog.
    bool offered = !c.paid && c.price > 0;
    EXPECT_EQ((c.currency == Currency::Gold ? goldDialog : gemDialog)->activeSelf(), offered) << c.key << c.price;
    EXPECT_FALSE((c.currency == Currency::Gold ? gemDialog : goldDialog)->activeSelf());
  }
}

TEST_F(Spend, ADoubleTapChargesOnce) {
  prefs.SetInt("gold", 1000);
  EXPECT_TRUE(TrySpend(Currency::Gold, 300));
  Frames(2);
  // The balance of 700 would cover this, so the refusal comes from the tap window, and no shop
  // dialog may open for it.
  EXPECT_FALSE(TrySpend(Currency::Gold, 300));
  EXPECT_EQ(StaticFuntion::GetGold(), 700);
  EXPECT_FALSE(goldDialog->activeSelf());
  // A different purchase at once, and the same one after the tap window, both pay.
  EXPECT_TRUE(TrySpend(Currency::Gem, 0));
  EXPECT_TRUE(TrySpend(Currency::Gold, 200));
  // Sixty frames make a second. The cast drops any fraction, so one more frame carries the wait
  // past the window.
  Frames(static_cast<int>(kDoubleTapSeconds * 60) + 1);
  EXPECT_TRUE(TrySpend(Currency::Gold, 200));
  // 1000 less 300, 200 and 200: the refused tap took nothing.
  EXPECT_EQ(StaticFuntion::GetGold(), 300);
}

}  // namespace
}  // namespace sw
