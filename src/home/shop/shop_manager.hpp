// The shop page's offers: gold packs bought with gems, the bro-point shop of gems, gold and ship cards, and the
// free gems paid by rewarded videos on the pack tab and the achievements page.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/services/ads/admob.hpp"
#include "platform/engine.hpp"

namespace sw {

class GridLayoutGroup;

// The shop page's widgets, set in the page.
struct ShopWidgets {
  Ref<Button> btFree20Gem, btFree5Gem, btnFree20Gem_Achiv;
  // The gold tab's pack buttons, pack 0 first.
  std::vector<Ref<Button>> btBuyGold;
  Ref<Transform> trContentShopBro;
  Ref<Object> DialogNotEnoughBroPoint, DialogRewardCard;
  // The tab buttons pack, gem, gold and bro, which the navigation switches, their highlights and their pages.
  std::vector<Ref<Button>> tabs;
  std::vector<Ref<Object>> tabHighlights, pages;
  // The pack tab's badge.
  Ref<Object> packBadge;
  // The bro-point dialog's answer, which closes it.
  Ref<Button> btOkNotEnoughBro;
  void Describe(Fields& f);
};

class ShopManager : public Component, public ShopWidgets, public Admob::IAdmobInterface {
 public:
  // The widgets of one bro-shop cell, found by name below it.
  struct ItemShopBroUIElement {
    Ref<ui::Image> img_reward;
    Ref<Text> txt_reward;
    Ref<Text> txt_price;
    Ref<Button> bt_buy;
  };

  static constexpr int kGoldPacks = 6;
  static constexpr int kBroItems = 22;
  static constexpr const char* admobkeylistenerShop5Gems = "admobkeylistenerShop5Gems";
  static constexpr const char* admobkeylistenerShop20Gems = "admobkeylistenerShop20Gems";
  static constexpr const char* admobkeylistenerAchiv20Gems = "admobkeylistenerAchiv20Gems";
  // The card dialog closes itself this long after the last card purchase.
  static constexpr float kCardDialogSeconds = 5;

  static inline Ref<ShopManager> instance;

  // A gold pack button (index 0 to 5).
  void BuyGold(int index);
  // The pack tab's video buttons, with 5 or 20.
  void WatchFreeGem(int totalgem);
  void WatchFree20GemsAchiv();
  // A bro item's buy button (index 0 to 21).
  void buyItemShopBroClickEvent(int index);
  void onRewardedVideo() override;
  // Shows the shop badges while either pack-tab video is usable.
  void SetNotifyCircle();
  // Sets the three video buttons from their countdown slots.
  void CheckTimeCountDown();
  // The end action of countdown slots 4 to 6: the slot's video button becomes usable again.
  void FreeGemReady(int slot);

  void Describe(Fields& f) override;

  // The page whose widgets this controller takes over on wake, from the home screen's root.
  std::string panel;
  // The achievements page's free-gem button, from the home screen's root, when that page has one.
  std::string achievementsFreeGems;
  std::vector<ItemShopBroUIElement> ListItemsShopBro;
  std::vector<int> rewardsShopBro{20, 10000, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 4, 4, 4, 4, 4, 4, 4, 4, 10, 5};
  std::vector<int> pricesShopBro{50, 50, 60, 60, 60, 60, 60, 60, 60, 60,  60,
                                 60, 60, 60, 60, 60, 60, 60, 60, 60, 100, 80};
  std::vector<int> gemPrice{5000, 2500, 1000, 500, 250, 100};
  std::vector<int> goldValue{700000, 300000, 100000, 45000, 20000, 7500};

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnApplicationPause(bool paused) override;

 private:
  Routine DisableDialogReward();
  Ref<GridLayoutGroup> gridShopBro;
  RoutineHandle corouDisableDialogReward;
  // The last bro purchase, so that a double tap on one item buys it once.
  int lastBroIndex_ = -1;
  double lastBroAt_ = 0;
};

}  // namespace sw
