/*
 * Wires the shop's buttons on wake and turns each click into a price check, a payment and a
 * reward. Gold packs go through reward_seams::Spend, while bro items take bro points directly and
 * open a card dialog that a routine closes. A free-gem click only records its key in Admob and
 * shows the video; onRewardedVideo later finds the table row for that key, pays the gems and
 * starts the row's countdown. The countdown slots decide which video buttons are usable, and the
 * shop badges are then derived from the pack tab's buttons.
 */
#include "home/shop/shop_manager.hpp"

#include "battle/cards/card_ship_manager.hpp"
#include "foundation/services/analytics/fire_base_log_event.hpp"
#include "foundation/state/static_funtion.hpp"
#include "home/countdown/time_count_down_manager.hpp"
#include "home/navigation/click_events.hpp"
#include "home/navigation/try_spend.hpp"
#include "home/shop/panel_widgets.hpp"
#include "home/shop/reward_seams.hpp"
#include "home/widgets/notify.hpp"
#include "platform/ui/layout_group.hpp"

namespace sw {

SW_COMPONENT(ShopManager);
using ShopPanel = PanelWidgets<ShopWidgets>;
SW_COMPONENT(ShopPanel);

namespace {

// The bro shop's cells were laid out for this camera aspect (width / height); the view is letterboxed to it.
constexpr float kReferenceAspect = 0.5625f;
constexpr float kViewAspect = 9.f / 16.f;
constexpr Vec2 kBroCellSize{294, 362};

// Bro items 0 and 1 are gems and gold, 2 to 11 main ship cards, 12 to 19 tiny ship cards, and 20
// and 21 the general cards. The cells, rewardsShopBro and pricesShopBro share this numbering, so
// inserting an item means shifting all of them together.
constexpr int kFirstMainCard = 2, kFirstTinyCard = 12, kGeneralMainCard = 20, kGeneralTinyCard = 21;

// One free-gem video: its reward key, countdown slot, button, gems and analytics value (empty for none).
struct FreeGemVideo {
  const char* key;
  int slot;
  // A pointer to member lets the constant table name a button that is read from the live
  // controller at each use, after its widgets have been taken over.
  Ref<Button> ShopManager::*button;
  int gems;
  const char* tabPackValue;
};

const FreeGemVideo kFreeGemVideos[] = {
    {ShopManager::admobkeylistenerShop20Gems, TimeCountDownManager::kShop20Gems, &ShopManager::btFree20Gem, 20,
     "watch_20gems"},
    {ShopManager::admobkeylistenerShop5Gems, TimeCountDownManager::kShop5Gems, &ShopManager::btFree5Gem, 5,
     "watch_5gems"},
    {ShopManager::admobkeylistenerAchiv20Gems, TimeCountDownManager::kAchievement20Gems,
     &ShopManager::btnFree20Gem_Achiv, 20, ""},
};

void SetUsable(const Ref<Button>& button, bool usable) {
  // An unset button is skipped, since the achievements page may have none.
  if (button) button->interactable = usable;
}

bool Usable(const Ref<Button>& button) { return button && button->interactable; }

// Turns a bro item number into a 0-based ship number: item 13 is tiny ship card 13 - 12 = 1. Items
// 0 and 1 get an empty name, which callers take as "keep the picture already there".
SpriteName CardPicture(int item) {
  if (item >= kFirstMainCard && item < kFirstTinyCard) return reward_seams::MainShipCard(item - kFirstMainCard);
  if (item >= kFirstTinyCard && item < kGeneralMainCard) return reward_seams::TinyShipCard(item - kFirstTinyCard);
  if (item == kGeneralMainCard) return reward_seams::GeneralMainShipCard();
  if (item == kGeneralTinyCard) return reward_seams::GeneralTinyShipCard();
  return {};
}

template <class T>
Ref<T> FindBelow(Transform& cell, std::string_view name) {
  // A missing child and a child without the component both give an empty reference, so a cell may
  // lack parts and the caller tests each one.
  Transform* found = cell.FindDeep(name);
  T* component = found ? found->object().Get<T>() : nullptr;
  return component ? Ref<T>(*component) : Ref<T>();
}

}  // namespace

void ShopWidgets::Describe(Fields& f) {
  f("btFree20Gem", btFree20Gem)("btFree5Gem", btFree5Gem)("btnFree20Gem_Achiv", btnFree20Gem_Achiv, kOptional);
  f("btBuyGold", btBuyGold)("trContentShopBro", trContentShopBro)("DialogNotEnoughBroPoint", DialogNotEnoughBroPoint);
  f("DialogRewardCard", DialogRewardCard)("btOkNotEnoughBro", btOkNotEnoughBro, kOptional);
  f("tabs", tabs, kOptional)("tabHighlights", tabHighlights, kOptional)("pages", pages, kOptional);
  f("packBadge", packBadge, kOptional);
}

void ShopManager::Describe(Fields& f) {
  f("panel", panel)("achievementsFreeGems", achievementsFreeGems)("rewardsShopBro", rewardsShopBro)("pricesShopBro",
                                                                                                    pricesShopBro);
  f("gemPrice", gemPrice)("goldValue", goldValue);
}

void ShopManager::OnWake() {
  // The first controller to wake keeps the place; a later one does not replace it.
  if (!instance) instance = Ref<ShopManager>(*this);
  if (Admob::admob_instance) {
    // The three keys share one listener, so onRewardedVideo has to tell the videos apart by
    // Admob's keyListener.
    Admob::admob_instance->registerAdmobListener(admobkeylistenerShop5Gems, *this);
    Admob::admob_instance->registerAdmobListener(admobkeylistenerShop20Gems, *this);
    Admob::admob_instance->registerAdmobListener(admobkeylistenerAchiv20Gems, *this);
  }
  // Must come before the listeners below, which are added to the widgets taken here. Just the
  // ShopWidgets part of the controller is overwritten, so the paths and price lists stay.
  TakeWidgets<ShopWidgets>(*this, panel, *this);
  if (!achievementsFreeGems.empty() && !btnFree20Gem_Achiv) {
    Transform* at = transform().root().Find(achievementsFreeGems);
    Button* button = at ? at->object().Get<Button>() : nullptr;
    if (button)
      btnFree20Gem_Achiv = Ref<Button>(*button);
    else
      ReportError(object().Path(), "no button at \"" + achievementsFreeGems + "\"");
  }
  if (btnFree20Gem_Achiv) btnFree20Gem_Achiv->onClick.AddListener(*this, [this] { WatchFree20GemsAchiv(); });
  btFree20Gem->onClick.AddListener(*this, [this] { WatchFreeGem(20); });
  btFree5Gem->onClick.AddListener(*this, [this] { WatchFreeGem(5); });
  if (btOkNotEnoughBro)
    btOkNotEnoughBro->onClick.AddListener(*this, [this] { DialogNotEnoughBroPoint->SetActive(false); });
  // The navigation switches the tabs and the badges show the offers; a screen that lists none of the shop's
  // gets the shop's own.
  if (ClickEvents* nav = ClickEvents::_instance(); nav && nav->tabsShop.empty() && nav->contentShop.empty()) {
    nav->tabsShop = tabHighlights;
    nav->contentShop = pages;
  }
  if (Notify* notify = Notify::instance(); notify && !notify->notify_tab_pack) notify->notify_tab_pack = packBadge;
  static constexpr const char* kTabWords[] = {"pack", "gem", "gold", "bro"};
  for (size_t i = 0; i < tabs.size() && i < std::size(kTabWords); ++i)
    tabs[i]->onClick.AddListener(*this, [word = kTabWords[i]] {
      if (ClickEvents* nav = ClickEvents::_instance()) nav->TabClickEvent(word);
    });
  for (int i = 0; i < static_cast<int>(btBuyGold.size()); ++i)
    btBuyGold[i]->onClick.AddListener(*this, [this, i] { BuyGold(i); });

  if (GridLayoutGroup* grid = trContentShopBro->object().Get<GridLayoutGroup>()) gridShopBro = Ref(*grid);
  // A cell's child position is its item number. An entry is pushed even for a cell with missing
  // parts, because skipping one would shift the items after it.
  ListItemsShopBro.clear();
  for (int i = 0; i < trContentShopBro->childCount(); ++i) {
    Transform& cell = trContentShopBro->child(i);
    ItemShopBroUIElement item{FindBelow<ui::Image>(cell, "img_reward"), FindBelow<Text>(cell, "txt_reward"),
                              FindBelow<Text>(cell, "txt_price"), FindBelow<Button>(cell, "bt_buy")};
    if (item.bt_buy) item.bt_buy->onClick.AddListener(*this, [this, i] { buyItemShopBroClickEvent(i); });
    if (item.txt_reward && i < static_cast<int>(rewardsShopBro.size()))
      item.txt_reward->text = std::to_string(rewardsShopBro[i]);
    if (item.txt_price && i < static_cast<int>(pricesShopBro.size()))
      item.txt_price->text = std::to_string(pricesShopBro[i]);
    if (item.img_reward && i >= kFirstMainCard) {
      SpriteName card = CardPicture(i);
      if (!card.empty()) item.img_reward->sprite = card;
    }
    ListItemsShopBro.push_back(item);
  }
  // 9 / 16 equals the reference 0.5625, so the factor is 1 and the cells stay 294 by 362; another
  // view aspect would scale both sides alike.
  if (gridShopBro) gridShopBro->cellSize = kBroCellSize * (kViewAspect / kReferenceAspect);
}

void ShopManager::OnStart() { CheckTimeCountDown(); }

void ShopManager::OnApplicationPause(bool paused) {
  // Countdowns can run out while the application is paused, so the buttons are set again on
  // return.
  if (!paused) CheckTimeCountDown();
}

void ShopManager::CheckTimeCountDown() {
  TimeCountDownManager* timers = TimeCountDownManager::instance.get();
  for (const FreeGemVideo& video : kFreeGemVideos)
    SetUsable(this->*video.button, !timers || timers->Check_Time_Remaining(video.slot));
  SetNotifyCircle();
}

void ShopManager::FreeGemReady(int slot) {
  for (const FreeGemVideo& video : kFreeGemVideos)
    if (video.slot == slot) SetUsable(this->*video.button, true);
  SetNotifyCircle();
}

void ShopManager::SetNotifyCircle() {
  // Reads the buttons rather than the timers, so it has to run after their state has been set.
  bool shown = Usable(btFree5Gem) || Usable(btFree20Gem);
  reward_seams::ShowBadge(reward_seams::Badge::Shop, shown);
  reward_seams::ShowBadge(reward_seams::Badge::TabPack, shown);
}

void ShopManager::BuyGold(int index) {
  reward_seams::ClickSound();
  // The bounds are checked before Spend, so an index outside either list costs nothing. With the
  // default lists, pack 1 takes 2500 gems and pays 300000 gold.
  if (index < 0 || index >= static_cast<int>(gemPrice.size()) || index >= static_cast<int>(goldValue.size())) return;
  if (!reward_seams::Spend(reward_seams::Currency::Gem, gemPrice[index])) return;
  // The effect starts at the pack's cell on the gold tab.
  Vec2 from = transform().position();
  StaticFuntion* wallet = StaticFuntion::_instance();
  // The gold tab's list: the wallet's, or else the one that holds this shop's pack buttons.
  Transform* list = wallet && wallet->ContentTabGold ? &wallet->ContentTabGold->transform() : nullptr;
  // The fallback takes the grandparent of the first pack button as the list, one level above that
  // button's parent.
  if (!list && !btBuyGold.empty() && btBuyGold[0] && btBuyGold[0]->transform().parent())
    list = btBuyGold[0]->transform().parent()->parent();
  if (list) {
    Transform* at = list;
    // Follows child positions down from the list: the pack's own child, then 1, 1, 1 and 0. A
    // missing step turns `at` null for the rest of the walk, and the effect then starts at the
    // shop's own position.
    for (int step : {index, 1, 1, 1, 0}) at = at && step < at->childCount() ? &at->child(step) : nullptr;
    if (at) from = at->position();
  }
  StaticFuntion::PayGold(from, goldValue[index]);
}

void ShopManager::buyItemShopBroClickEvent(int index) {
  if (index < 0 || index >= static_cast<int>(pricesShopBro.size()) || index >= static_cast<int>(rewardsShopBro.size()))
    return;
  const int price = pricesShopBro[index];
  const int amount = rewardsShopBro[index];
  // Having exactly the price is enough: 50 points buy item 0 at its default price of 50.
  if (StaticFuntion::BroPoint() < price) {
    if (!DialogNotEnoughBroPoint->activeSelf()) DialogNotEnoughBroPoint->SetActive(true);
    return;
  }
  const double now = Time::unscaledTime();
  // Returns before points are taken. A dropped tap does not refresh lastBroAt_, so the wait runs
  // from the last purchase that went through, and a different item is not held back.
  if (index == lastBroIndex_ && now - lastBroAt_ < kDoubleTapSeconds) return;
  lastBroIndex_ = index, lastBroAt_ = now;
  StaticFuntion::SetBroPoint(StaticFuntion::BroPoint() - price);
  Vec2 from = index < static_cast<int>(ListItemsShopBro.size()) && ListItemsShopBro[index].bt_buy
                  ? ListItemsShopBro[index].bt_buy->transform().position()
                  : transform().position();
  using KZV::Ship::CardShipManager;
  // Gems and gold are paid with an effect from the buy button and return here, so the card dialog
  // below opens for cards alone.
  if (index == 0) {
    StaticFuntion::PayGem(from, amount);
    return;
  }
  if (index == 1) {
    StaticFuntion::PayGold(from, amount);
    return;
  }
  // The tests run upwards, so each branch relies on the ones before it having failed. By default
  // item 5 gives 8 cards for main ship 5 - 2 = 3, and item 12 gives 4 cards for tiny ship 0.
  if (index < kFirstTinyCard)
    CardShipManager::SetCardMainShip(index - kFirstMainCard, amount);
  else if (index < kGeneralMainCard)
    CardShipManager::SetCardTinyShip(index - kFirstTinyCard, amount);
  else if (index == kGeneralMainCard)
    StaticFuntion::SetItemPrefs(CardShipManager::KEY_GENERAL_CARD_MAINSHIP, amount);
  else
    StaticFuntion::SetItemPrefs(CardShipManager::KEY_GENERAL_CARD_TINYSHIP, amount);

  DialogRewardCard->SetActive(true);
  Transform& dialog = DialogRewardCard->transform();
  if (Transform* picture = dialog.Find("content/img_reward"))
    if (auto* image = picture->object().Get<ui::Image>()) {
      SpriteName card = CardPicture(index);
      if (!card.empty()) image->sprite = card;
    }
  if (Transform* total = dialog.Find("content/txt_totalreward"))
    if (auto* text = total->object().Get<Text>()) text->text = std::to_string(amount);
  // Stops the timer of an earlier purchase, which would otherwise close the dialog too soon: after
  // purchases at 0 and 3 seconds it closes at 8, not at 5.
  StopRoutine(corouDisableDialogReward);
  corouDisableDialogReward = StartRoutine(DisableDialogReward());
}

Routine ShopManager::DisableDialogReward() {
  co_await Seconds(kCardDialogSeconds);
  DialogRewardCard->SetActive(false);
}

void ShopManager::WatchFreeGem(int totalgem) {
  if (!Admob::admob_instance) return;
  // The key must be set before the video is shown, because onRewardedVideo reads it to choose the
  // reward.
  if (totalgem == 5) Admob::admob_instance->keyListener = admobkeylistenerShop5Gems;
  if (totalgem == 20) Admob::admob_instance->keyListener = admobkeylistenerShop20Gems;
  Admob::ShowRewardBasedVideo();
}

void ShopManager::WatchFree20GemsAchiv() {
  if (!Admob::admob_instance) return;
  Admob::admob_instance->keyListener = admobkeylistenerAchiv20Gems;
  Admob::ShowRewardBasedVideo();
}

void ShopManager::onRewardedVideo() {
  if (!Admob::admob_instance) return;
  const std::string& key = Admob::admob_instance->keyListener;
  for (const FreeGemVideo& video : kFreeGemVideos) {
    // A key that matches no row pays nothing and starts no countdown.
    if (key != video.key) continue;
    const Ref<Button>& button = this->*video.button;
    StaticFuntion::PayGem(button ? button->transform().position() : transform().position(), video.gems);
    // The slot is marked before CheckTimeCountDown reads it below; in the other order the button
    // would be set from the slot's old state.
    TimeCountDownManager::MarkStarted(video.slot);
    reward_seams::CountDailyQuest("WatchVideo", 1);
    if (*video.tabPackValue) FireBaseLogEvent::LogEventStringParameter("action_shop", "tab_pack", video.tabPackValue);
    CheckTimeCountDown();
    return;
  }
}

}  // namespace sw
