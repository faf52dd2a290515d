// The shop's offers: gold packs for gems, bro-point items, and the free-gem videos with their waits.
#include "home/shop/shop_manager.hpp"

#include <gtest/gtest.h>

#include "battle/cards/card_ship_manager.hpp"
#include "home/widgets/notify.hpp"
#include "rewards_fixture.hpp"

namespace sw {
namespace {

using Shop = test::RewardsTest;
using KZV::Ship::CardShipManager;

// Presses the shop's buy and video buttons on the real templates and compares the balances,
// dialogs, timers and badges that follow. Tests call Build first, then set the balances they need
// and press buttons by path, with a frame run after each press. The spend guard is state shared
// between presses: it swallows a quick second tap, so a test that buys repeatedly may have to
// reset it.
std::string PackBuy(int i) { return "MapCanvas/Shop/Pages/Gold/List/Pack" + std::to_string(i) + "/Buy"; }
std::string BroBuy(int i) {
  return "MapCanvas/Shop/Pages/Bro/Scroll/Viewport/Content/Item" + std::to_string(i) + "/bt_buy";
}

TEST_F(Shop, AGoldPackIsBoughtWithEnoughGemsAndNothingIsTakenWithTooFew) {
  Build();
  // Prices and payouts are matched by pack number, so pack 5 costs 100 gems and pays 7500 gold.
  const int gems[] = {5000, 2500, 1000, 500, 250, 100};
  const int gold[] = {700000, 300000, 100000, 45000, 20000, 7500};
  for (int i = 0; i < 6; ++i) {
    // Tries the exact price and one gem less. Pack 5 with 100 gems ends at 0 gems and 7500 gold;
    // with 99 it keeps the 99 and pays nothing.
    for (int held : {gems[i], gems[i] - 1}) {
      // The presses come a frame apart, so without this reset the guard could take one for a
      // double tap and refuse a purchase that should pass.
      ResetSpendGuard();
      prefs.SetInt("gem", held);
      prefs.SetInt("gold", 0);
      Press(PackBuy(i));
      bool bought = held == gems[i];
      EXPECT_EQ(Pref("gem"), bought ? 0 : held) << "pack " << i << " with " << held;
      EXPECT_EQ(Pref("gold"), bought ? gold[i] : 0) << "pack " << i << " with " << held;
    }
  }
}

TEST_F(Shop, ADoubleTapOnAPackChargesAndPaysOnce) {
  Build();
  // Enough for three packs, so only the guard, not a lack of gems, can stop the second tap.
  prefs.SetInt("gem", 300);
  Press(PackBuy(5));
  Press(PackBuy(5));
  EXPECT_EQ(Pref("gem"), 200);
  EXPECT_EQ(Pref("gold"), 7500);
}

TEST_F(Shop, ADoubleTapOnABroItemBuysItOnce) {
  Build();
  prefs.SetInt("gem", 0);
  StaticFuntion::SetBroPoint(200);
  Press(BroBuy(0));
  Press(BroBuy(0));
  EXPECT_EQ(StaticFuntion::BroPoint(), 150);
}

TEST_F(Shop, TheBroCellsShowTheirAmountsAndPrices) {
  Build();
  ASSERT_EQ(shop->ListItemsShopBro.size(), 22u);
  // Samples both ends of each run of cells: 2 to 11 are main ship cards, 12 to 19 tiny ship cards,
  // and 0, 1, 20 and 21 stand alone. The texts are compared with the shop's own tables; the
  // amounts themselves are pinned by the next test.
  for (int i : {0, 1, 2, 11, 12, 19, 20, 21}) {
    std::string cell = "MapCanvas/Shop/Pages/Bro/Scroll/Viewport/Content/Item" + std::to_string(i);
    EXPECT_EQ(TextAt(cell + "/txt_reward"), std::to_string(shop->rewardsShopBro[i])) << i;
    EXPECT_EQ(TextAt(cell + "/bt_buy/txt_price"), std::to_string(shop->pricesShopBro[i])) << i;
  }
}

TEST_F(Shop, EachBroItemPaysItsRewardAndTooFewPointsOpenTheDialog) {
  Build();
  struct Case {
    int item, price;
    // Read again on each call, so the same function gives the count before and after a purchase.
    std::function<int()> owned;
    int amount;
    bool cardDialog;
  };
  auto pref = [this](const char* key) { return [this, key] { return Pref(key); }; };
  for (const Case& c :
       {Case{0, 50, pref("gem"), 20, false}, Case{1, 50, pref("gold"), 10000, false},
        Case{2, 60, [] { return CardShipManager::GetCardMainShip(0); }, 8, true},
        Case{11, 60, [] { return CardShipManager::GetCardMainShip(9); }, 8, true},
        Case{12, 60, [] { return CardShipManager::GetCardTinyShip(0); }, 4, true},
        Case{19, 60, [] { return CardShipManager::GetCardTinyShip(7); }, 4, true},
        Case{20, 100, pref("general_card_mainship"), 10, true}, Case{21, 80, pref("general_card_tinyship"), 5, true}}) {
    SCOPED_TRACE(c.item);
    // The card dialog of the case before may still be up, as it stays for seconds, and would fail
    // the check that a refused purchase shows none.
    At("MapCanvas/Shop/CardReward").SetActive(false);
    At("MapCanvas/Shop/NotEnoughBro").SetActive(false);
    int before = c.owned();
    // One point short must change nothing. The guard is not reset afterwards, so the refused press
    // must also leave the real purchase, two frames later, free to go through.
    StaticFuntion::SetBroPoint(c.price - 1);
    Press(BroBuy(c.item));
    EXPECT_EQ(StaticFuntion::BroPoint(), c.price - 1);
    EXPECT_EQ(c.owned(), before);
    EXPECT_TRUE(At("MapCanvas/Shop/NotEnoughBro").activeSelf());
    EXPECT_FALSE(At("MapCanvas/Shop/CardReward").activeSelf());
    Press("MapCanvas/Shop/NotEnoughBro/Panel/Ok");
    EXPECT_FALSE(At("MapCanvas/Shop/NotEnoughBro").activeSelf());

    StaticFuntion::SetBroPoint(c.price);
    Press(BroBuy(c.item));
    EXPECT_EQ(StaticFuntion::BroPoint(), 0);
    EXPECT_EQ(c.owned(), before + c.amount);
    EXPECT_EQ(At("MapCanvas/Shop/CardReward").activeSelf(), c.cardDialog);
    if (c.cardDialog) {
      EXPECT_EQ(TextAt("MapCanvas/Shop/CardReward/content/txt_totalreward"), std::to_string(c.amount));
    }
  }
}

TEST_F(Shop, TheCardDialogClosesFiveSecondsAfterTheLastPurchase) {
  Build();
  StaticFuntion::SetBroPoint(200);
  Press(BroBuy(20));
  Seconds(3);
  Press(BroBuy(21));
  // About 7 seconds after the first purchase but only 4 after the second, so a wait still counted
  // from the first would have closed the dialog by now.
  Seconds(4);
  EXPECT_TRUE(At("MapCanvas/Shop/CardReward").activeSelf()) << "the second purchase restarted the wait";
  Seconds(1.2f);
  EXPECT_FALSE(At("MapCanvas/Shop/CardReward").activeSelf());
}

TEST_F(Shop, AFreeGemVideoPaysOnceThenWaitsAndAnotherFeaturesVideoPaysTheShopNothing) {
  Build();
  LoadVideo();
  const std::string watch20 = "MapCanvas/Shop/Pages/Pack/Free20/Watch";
  prefs.SetInt("gem", 0);
  Press(watch20);
  EXPECT_EQ(admob->keyListener, ShopManager::admobkeylistenerShop20Gems);
  Press(watch20);  // tapped again while the video plays: still one video
  WatchToTheEnd();
  EXPECT_EQ(Pref("gem"), 20);
  EXPECT_TRUE(prefs.HasKey("last_set_time4"));
  EXPECT_FALSE(Usable(watch20));
  EXPECT_TRUE(At(watch20 + "/Timer").activeSelf());
  // The last digit is cut off, so any time from 00:09:50 to 00:09:59 passes, whatever few seconds
  // have run since the payment.
  EXPECT_EQ(TextAt(watch20 + "/Timer/Text").substr(0, 7), "00:09:5") << "a 600 s wait";
  EXPECT_TRUE(Usable("MapCanvas/Shop/Pages/Pack/Free5/Watch"));

  // The wheel's video pays under its own key.
  admob->keyListener = LuckyWheel::kVideoKey;
  // Calls the shop's reward handler directly while the key names the wheel; the balance must stay
  // at 20.
  shop->onRewardedVideo();
  EXPECT_EQ(Pref("gem"), 20);

  Wait(600);
  EXPECT_TRUE(Usable(watch20));
  EXPECT_FALSE(At(watch20 + "/Timer").activeSelf());
}

TEST_F(Shop, TheBadgesFollowThePackTabVideosOnly) {
  Object& notifyObject = World::Get().Create("Badges");
  Notify& notify = notifyObject.Add<Notify>();
  notify.notify_Shop = Ref<Object>(World::Get().Create("ShopDot", &notifyObject.transform()));
  notify.notify_tab_pack = Ref<Object>(World::Get().Create("PackDot", &notifyObject.transform()));
  Build();
  // The achievements page's button, usable in every case below, never counts.
  Object& achievements = World::Get().Create("AchievementsFreeGems");
  // Set after Build, so that this button takes the place of whatever the templates wired.
  shop->btnFree20Gem_Achiv = Ref<Button>(achievements.Add<Button>());
  struct Case {
    bool free20, free5, shown;
  };
  // The third case turns both pack buttons off while the achievements button stays usable, which
  // shows it is not counted. The order also makes the dots go off and come on again.
  for (Case c : {Case{false, true, true}, Case{true, false, true}, Case{false, false, false}, Case{true, true, true}}) {
    shop->btFree20Gem->interactable = c.free20;
    shop->btFree5Gem->interactable = c.free5;
    shop->SetNotifyCircle();
    EXPECT_EQ(notify.notify_Shop->activeSelf(), c.shown);
    EXPECT_EQ(notify.notify_tab_pack->activeSelf(), c.shown);
  }
}

}  // namespace
}  // namespace sw
