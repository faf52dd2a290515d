/*
 * Opens boxes in two steps: Open takes a box from the wallet, rolls its rewards into the panel's
 * arrays, saves them as a pending prize and shows them; Close pays those same arrays and releases
 * the panel. Both steps serve either box through a BoxKind record that points at the members to
 * use. The stored preferences are the true counts, while amountCommon and amountEpic are copies
 * for labels and buttons, so code that changes a count has to refresh them. The free common box is
 * tied to the countdown manager, which is asked on start, on resume and when the last common box
 * is opened.
 */
#include "home/lucky_box/lucky_box.hpp"

#include <fmt/format.h>

#include <span>

#include "foundation/services/analytics/fire_base_log_event.hpp"
#include "foundation/state/pending_prize.hpp"
#include "foundation/state/static_funtion.hpp"
#include "home/countdown/time_count_down_manager.hpp"
#include "home/navigation/click_events.hpp"
#include "home/shop/panel_widgets.hpp"
#include "home/shop/reward_seams.hpp"
#include "home/widgets/reward_name.hpp"

namespace sw {

SW_COMPONENT(LuckyBox);
using LuckyBoxPanel = PanelWidgets<LuckyBoxWidgets>;
SW_COMPONENT(LuckyBoxPanel);
SW_ACTION(LuckyBox, ClaimCommon);
SW_ACTION(LuckyBox, ClaimEpic);
SW_ACTION(LuckyBox, CloseCommonReward);
SW_ACTION(LuckyBox, CloseEpicReward);

namespace {

constexpr const char* kCommonBox = "commonbox";
constexpr const char* kEpicBox = "epicbox";
// The free-box timer goes a moment after a grant, once the countdown that might show it has stopped.
constexpr float kHideTimerDelay = 0.02f;

int Count(const char* key) { return static_cast<int>(Engine::prefs().GetInt(key)); }

// A plain function, so that its address fits BoxKind::roll, which takes an int (*)(int, int). The
// upper bound is excluded: Draw(0, 6) gives 0 to 5.
int Draw(int lo, int hi) { return Random::Range(lo, hi); }

// The text of child 0 of `image`'s object.
Ref<Text> FirstChildText(const Ref<ui::Image>& image) {
  Transform& at = image->transform();
  Text* text = at.childCount() > 0 ? at.child(0).object().Get<Text>() : nullptr;
  return text ? Ref<Text>(*text) : Ref<Text>();
}

}  // namespace

// The wallet is credited before the panel is looked up, so a grant counts even when no panel
// exists. The panel then re-reads the stored counts, which is why they must be written first.
void grantBoxes(int common, int epic) {
  if (common != 0) StaticFuntion::SetItemPrefs(kCommonBox, common);
  if (epic != 0) StaticFuntion::SetItemPrefs(kEpicBox, epic);
  if (!LuckyBox::instance) return;
  if (common != 0) LuckyBox::instance->ResetCommonbox();
  if (epic != 0) LuckyBox::instance->ResetEpicBox();
}

void LuckyBoxWidgets::Describe(Fields& f) {
  f("btnCommon", btnCommon)("btnEpic", btnEpic)("btnCloseCommon", btnCloseCommon)("btnCloseEpic", btnCloseEpic);
  f("btnClosePanel", btnClosePanel, kOptional);
  f("ShowCommonReward", ShowCommonReward)("ShowEpicReward", ShowEpicReward);
  f("CommonRewardAnimator", CommonRewardAnimator)("EpicRewardAnimator", EpicRewardAnimator);
  f("imgItemCommonRewards", imgItemCommonRewards)("imgItemEpicRewards", imgItemEpicRewards);
  f("spriteGold", spriteGold)("spriteItems", spriteItems)("sound_showreward", sound_showreward, kOptional);
}

void LuckyBox::Describe(Fields& f) { f("panel", panel)("rewardGold", rewardGold); }

void LuckyBox::SetRewardPrefs(const std::string& key, int amount) { StaticFuntion::SetItemPrefs(key, amount); }

void LuckyBox::OnWake() {
  if (!instance) instance = Ref<LuckyBox>(*this);
  // Has to come before the listeners, because the buttons they are added to are taken from the
  // panel here.
  TakeWidgets<LuckyBoxWidgets>(*this, panel, *this);
  btnCommon->onClick.AddListener(*this, [this] { ClaimCommon(); });
  btnEpic->onClick.AddListener(*this, [this] { ClaimEpic(); });
  if (btnCloseCommon) btnCloseCommon->onClick.AddListener(*this, [this] { CloseCommonReward(); });
  if (btnCloseEpic) btnCloseEpic->onClick.AddListener(*this, [this] { CloseEpicReward(); });
  if (btnClosePanel)
    btnClosePanel->onClick.AddListener(*this, [] {
      if (ClickEvents* nav = ClickEvents::_instance()) nav->BonusBarClickEvent("back");
    });
  HashDefault = AnimationHash("Default");
  // A box's count label sits two levels down, at child 0 of the button's child 1, so the button
  // needs at least two children.
  auto label = [](const Ref<Button>& button) {
    Transform& holder = button->transform().child(1);
    Text* text = holder.childCount() > 0 ? holder.child(0).object().Get<Text>() : nullptr;
    return text ? Ref<Text>(*text) : Ref<Text>();
  };
  txtCommon = label(btnCommon);
  txtEpic = label(btnEpic);
  txtAmountItemsCommon.clear();
  txtAmountItemsEpic.clear();
  // One text entry is pushed per picture, even an empty one, so that index i means the same reward
  // slot in both lists when ShowRolls walks them.
  for (auto& image : imgItemCommonRewards) {
    txtAmountItemsCommon.push_back(FirstChildText(image));
    image->object().SetActive(false);
  }
  for (auto& image : imgItemEpicRewards) {
    txtAmountItemsEpic.push_back(FirstChildText(image));
    image->object().SetActive(false);
  }
}

// A player with no common box gets the free one when its wait is over, or when there is no
// countdown manager to time it. With 0 stored and the wait over, the count becomes 1, which then
// also stops the countdown and hides its timer.
void LuckyBox::OnStart() {
  TimeCountDownManager* timers = TimeCountDownManager::instance.get();
  if ((!timers || timers->Check_Time_Remaining(TimeCountDownManager::kFreeCommonBox)) && Count(kCommonBox) == 0)
    StaticFuntion::SetItemPrefs(kCommonBox, 1);
  if (Count(kCommonBox) > 0 && timers) {
    timers->StopThreatTimeCountDown(TimeCountDownManager::kFreeCommonBox);
    HideFreeBoxTimer();
  }
  SetBadge();
  RefreshCounts();
}

// Only a resume with no common box left asks the countdown; with a box in hand there is no wait to
// check.
void LuckyBox::OnApplicationPause(bool paused) {
  if (paused || Count(kCommonBox) != 0 || !TimeCountDownManager::instance) return;
  TimeCountDownManager::instance->Check_Time_Remaining(TimeCountDownManager::kFreeCommonBox);
}

// Brings the copies, labels and buttons in line with the stored counts; a count of 0 disables its
// button. The badge is separate and needs SetBadge.
void LuckyBox::RefreshCounts() {
  amountCommon = Count(kCommonBox);
  amountEpic = Count(kEpicBox);
  if (txtCommon) txtCommon->text = fmt::format("x{}", amountCommon);
  if (txtEpic) txtEpic->text = fmt::format("x{}", amountEpic);
  btnCommon->interactable = amountCommon > 0;
  btnEpic->interactable = amountEpic > 0;
}

void LuckyBox::SetBadge() {
  reward_seams::ShowBadge(reward_seams::Badge::LuckyBox, Count(kCommonBox) > 0 || Count(kEpicBox) > 0);
}

// What tells the two boxes apart; everything else of opening and paying is shared.
struct LuckyBox::BoxKind {
  const char* pref;
  const char* analyticsType;
  bool startsFreeBoxWait;  // opening the last one starts the free common box's countdown
  int LuckyBox::*amount;
  Ref<Button> LuckyBox::*button;
  Ref<Text> LuckyBox::*label;
  Ref<Object> LuckyBox::*display;
  Ref<Animator> LuckyBox::*animator;
  std::vector<Ref<ui::Image>> LuckyBox::*images;
  std::vector<Ref<Text>> LuckyBox::*texts;
  Reward (*roll)(int (*)(int, int), const std::vector<int>&);
  // Gives a view of the panel's own array, 3 rolls for a common box and 5 for an epic one; what
  // Open writes through it is what Close pays.
  std::span<Reward> (*rolls)(LuckyBox&);
};

const LuckyBox::BoxKind LuckyBox::kCommon{kCommonBox,
                                          "common",
                                          true,
                                          &LuckyBox::amountCommon,
                                          &LuckyBox::btnCommon,
                                          &LuckyBox::txtCommon,
                                          &LuckyBox::ShowCommonReward,
                                          &LuckyBox::CommonRewardAnimator,
                                          &LuckyBox::imgItemCommonRewards,
                                          &LuckyBox::txtAmountItemsCommon,
                                          &LuckyBox::RollCommon<int (*)(int, int)>,
                                          [](LuckyBox& box) { return std::span<Reward>(box.m_rewardCommons); }};

const LuckyBox::BoxKind LuckyBox::kEpic{kEpicBox,
                                        "epic",
                                        false,
                                        &LuckyBox::amountEpic,
                                        &LuckyBox::btnEpic,
                                        &LuckyBox::txtEpic,
                                        &LuckyBox::ShowEpicReward,
                                        &LuckyBox::EpicRewardAnimator,
                                        &LuckyBox::imgItemEpicRewards,
                                        &LuckyBox::txtAmountItemsEpic,
                                        &LuckyBox::RollEpic<int (*)(int, int)>,
                                        [](LuckyBox& box) { return std::span<Reward>(box.m_rewardEpics); }};

void LuckyBox::ClaimCommon() { Open(kCommon); }
void LuckyBox::ClaimEpic() { Open(kEpic); }
void LuckyBox::CloseCommonReward() { Close(kCommon); }
void LuckyBox::CloseEpicReward() { Close(kEpic); }

void LuckyBox::Open(const BoxKind& box) {
  int& amount = this->*box.amount;
  // A second opening while a display is open would overwrite rolls that are not paid yet.
  if (is_openingBox || amount <= 0) return;
  reward_seams::ClickSound();
  reward_seams::ShowDim(true);
  is_openingBox = true;
  // Tested before the decrement: 1 here means the last common box is being opened, so the free-box
  // wait begins. The start is marked first so that the check sees the new wait.
  if (box.startsFreeBoxWait && amount == 1) {
    TimeCountDownManager::MarkStarted(TimeCountDownManager::kFreeCommonBox);
    if (TimeCountDownManager::instance)
      TimeCountDownManager::instance->Check_Time_Remaining(TimeCountDownManager::kFreeCommonBox);
  }
  --amount;
  StaticFuntion::SetItemPrefs(box.pref, -1);
  if (Ref<Text>& label = this->*box.label) label->text = fmt::format("x{}", amount);
  (this->*box.button)->interactable = amount > 0;
  std::span<Reward> rolls = box.rolls(*this);
  // With the default gold list, a common roll that draws 12 and then 60 gives 2000 gold, while a
  // first draw of 45 gives one item numbered 0 to 5. The list needs at least 3 entries for common
  // boxes and 5 for epic ones, as the rolls index it directly.
  for (Reward& roll : rolls) roll = box.roll(Draw, rewardGold);
  // The contents are saved with the box that paid for them, and move into the wallet when the display closes.
  PendingPrize::Store(kPrizePending, Grants(rolls));
  ShowRolls(rolls, this->*box.images, this->*box.texts);
  (this->*box.display)->SetActive(true);
  (this->*box.animator)->Play(HashDefault, 0, 0);
  SetBadge();
  StartRoutine(PlaySoundLater());
  FireBaseLogEvent::LogEventStringParameter("action_lucky_box", "box_type", box.analyticsType);
}

void LuckyBox::ShowRolls(std::span<const Reward> rolls, const std::vector<Ref<ui::Image>>& images,
                         const std::vector<Ref<Text>>& texts) {
  // A panel with fewer pictures than rolls shows only the first ones; Close still pays them all.
  for (size_t i = 0; i < rolls.size() && i < images.size(); ++i) {
    const Reward& roll = rolls[i];
    const SpriteName* picture = roll.typeGift == 0                                     ? &spriteGold
                                : roll.typeItem < static_cast<int>(spriteItems.size()) ? &spriteItems[roll.typeItem]
                                                                                       : nullptr;
    if (picture && !picture->empty()) images[i]->sprite = *picture;
    if (i < texts.size() && texts[i]) texts[i]->text = std::to_string(roll.Amount);
    // Below its amount, a roll names its prize.
    bool item = roll.typeGift != 0 && roll.typeItem >= 0 && roll.typeItem < static_cast<int>(kItemPrefs.size());
    Transform& at = images[i]->transform();
    if (at.childCount() > 1)
      if (Text* name = at.child(1).object().Get<Text>())
        name->text = roll.typeGift == 0 ? RewardNames::Of("gold")
                     : item             ? RewardNames::Of(kItemPrefs[static_cast<size_t>(roll.typeItem)])
                                        : "";
  }
}

Routine LuckyBox::PlaySoundLater() {
  co_await Seconds(kShowRewardSoundDelay);
  if (sound_showreward) sound_showreward->Play();
}

std::vector<PendingPrize::Grant> LuckyBox::Grants(std::span<const Reward> rolls) {
  std::vector<PendingPrize::Grant> grants;
  // `at` throws for an item number outside 0 to 6 instead of reading past the table.
  for (const Reward& roll : rolls)
    grants.push_back({roll.typeGift == 0 ? "gold" : kItemPrefs.at(roll.typeItem), roll.Amount});
  return grants;
}

void LuckyBox::Pay(std::span<const Reward> rolls) {
  // The waiting record goes before the wallet is credited, so the prize is never held in both.
  PendingPrize::Forget(kPrizePending);
  for (const Reward& roll : rolls) {
    if (roll.typeGift == 0) {
      StaticFuntion::SetGold(roll.Amount);
      continue;
    }
    StaticFuntion::SetItemPrefs(kItemPrefs.at(roll.typeItem), roll.Amount);
    // Only an epic box rolls this item, so the common side is brought up to date while the epic
    // display closes: from no common boxes, a roll of one shows x1, enables the button and ends
    // the free-box wait.
    if (roll.typeItem != kCommonBoxItem) continue;
    amountCommon = Count(kCommonBox);
    if (txtCommon) txtCommon->text = fmt::format("x{}", amountCommon);
    btnCommon->interactable = true;
    if (TimeCountDownManager* timers = TimeCountDownManager::instance.get()) {
      timers->StopThreatTimeCountDown(TimeCountDownManager::kFreeCommonBox);
      HideFreeBoxTimer();
    }
    SetBadge();
  }
}

void LuckyBox::Close(const BoxKind& box) {
  Object& display = *(this->*box.display);
  // Paid once: a second close finds the display gone.
  if (!display.activeSelf()) return;
  reward_seams::ClickSound();
  Pay(box.rolls(*this));
  // The children are switched off as well, because reactivating the display alone would bring back
  // those left on from this opening.
  for (Transform* child : display.transform().children()) child->object().SetActive(false);
  display.SetActive(false);
  // The dim shown for the opening goes with its display, so the panel answers taps again.
  reward_seams::ShowDim(false);
  // Cleared only after Pay, since the next Open writes new rolls into the same arrays.
  is_openingBox = false;
}

void LuckyBox::HideFreeBoxTimer() {
  if (TimeCountDownManager* timers = TimeCountDownManager::instance.get())
    if (Object* timer = timers->Timer(TimeCountDownManager::kFreeCommonBox)) timer->SetActive(false);
}

void LuckyBox::ResetCommonbox() {
  if (TimeCountDownManager::instance)
    TimeCountDownManager::instance->StopThreatTimeCountDown(TimeCountDownManager::kFreeCommonBox);
  // The timer is hidden by a short routine, while the counts are refreshed without waiting for it.
  StartRoutine(HideTimerLater());
  RefreshCounts();
}

Routine LuckyBox::HideTimerLater() {
  co_await Seconds(kHideTimerDelay);
  HideFreeBoxTimer();
}

// Epic boxes have no countdown, so the counts are all there is to refresh.
void LuckyBox::ResetEpicBox() { RefreshCounts(); }

// Sets the count to 1 instead of adding, and only from 0, so a repeated call, or one after boxes
// were granted, changes nothing.
void LuckyBox::FreeCommonReady() {
  if (Count(kCommonBox) != 0) return;
  Engine::prefs().SetInt(kCommonBox, 1);
  amountCommon = 1;
  if (txtCommon) txtCommon->text = "x1";
  btnCommon->interactable = true;
}

}  // namespace sw
