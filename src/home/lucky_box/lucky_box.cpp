#include "home/lucky_box/lucky_box.hpp"

#include <fmt/format.h>

#include "foundation/services/analytics/fire_base_log_event.hpp"
#include "foundation/state/static_funtion.hpp"
#include "home/countdown/time_count_down_manager.hpp"
#include "home/shop/reward_seams.hpp"

namespace sw {

SW_COMPONENT(LuckyBox);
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

int Draw(int lo, int hi) { return Random::Range(lo, hi); }

// The text of child 0 of `image`'s object.
Ref<Text> FirstChildText(const Ref<ui::Image>& image) {
  Transform& at = image->transform();
  Text* text = at.childCount() > 0 ? at.child(0).object().Get<Text>() : nullptr;
  return text ? Ref<Text>(*text) : Ref<Text>();
}

void ShowDim(bool shown) {
  StaticFuntion* wallet = StaticFuntion::_instance();
  if (wallet && wallet->BlackPanel) wallet->BlackPanel->SetActive(shown);
}

}  // namespace

void grantBoxes(int common, int epic) {
  if (common != 0) StaticFuntion::SetItemPrefs(kCommonBox, common);
  if (epic != 0) StaticFuntion::SetItemPrefs(kEpicBox, epic);
  if (!LuckyBox::instance) return;
  if (common != 0) LuckyBox::instance->ResetCommonbox();
  if (epic != 0) LuckyBox::instance->ResetEpicBox();
}

void LuckyBox::Describe(Fields& f) {
  f("rewardGold", rewardGold)("spriteGold", spriteGold)("spriteItems", spriteItems);
  f("btnCommon", btnCommon)("btnEpic", btnEpic)("ShowCommonReward", ShowCommonReward)("ShowEpicReward", ShowEpicReward);
  f("CommonRewardAnimator", CommonRewardAnimator)("EpicRewardAnimator", EpicRewardAnimator);
  f("imgItemCommonRewards", imgItemCommonRewards)("imgItemEpicRewards", imgItemEpicRewards);
  f("sound_showreward", sound_showreward, kOptional);
}

void LuckyBox::SetRewardPrefs(const std::string& key, int amount) { StaticFuntion::SetItemPrefs(key, amount); }

void LuckyBox::OnWake() {
  if (!instance) instance = Ref<LuckyBox>(*this);
  HashDefault = AnimationHash("Default");
  auto label = [](const Ref<Button>& button) {
    Transform& holder = button->transform().child(1);
    Text* text = holder.childCount() > 0 ? holder.child(0).object().Get<Text>() : nullptr;
    return text ? Ref<Text>(*text) : Ref<Text>();
  };
  txtCommon = label(btnCommon);
  txtEpic = label(btnEpic);
  txtAmountItemsCommon.clear();
  txtAmountItemsEpic.clear();
  for (auto& image : imgItemCommonRewards) {
    txtAmountItemsCommon.push_back(FirstChildText(image));
    image->object().SetActive(false);
  }
  for (auto& image : imgItemEpicRewards) {
    txtAmountItemsEpic.push_back(FirstChildText(image));
    image->object().SetActive(false);
  }
}

void LuckyBox::OnStart() {
  TimeCountDownManager* timers = TimeCountDownManager::instance.get();
  if ((!timers || timers->Check_Time_Remaining(TimeCountDownManager::kFreeCommonBox)) && Count(kCommonBox) == 0)
    StaticFuntion::SetItemPrefs(kCommonBox, 1);
  if (Count(kCommonBox) > 0 && timers) {
    timers->StopThreatTimeCountDown(TimeCountDownManager::kFreeCommonBox);
    if (Ref<Object>& timer = timers->time_gameobject.at(TimeCountDownManager::kFreeCommonBox - 1))
      timer->SetActive(false);
  }
  SetBadge();
  RefreshCounts();
}

void LuckyBox::OnApplicationPause(bool paused) {
  if (paused || Count(kCommonBox) != 0 || !TimeCountDownManager::instance) return;
  TimeCountDownManager::instance->Check_Time_Remaining(TimeCountDownManager::kFreeCommonBox);
}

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

void LuckyBox::ClaimCommon() {
  // A second opening while a display is open would overwrite rolls that are not paid yet.
  if (is_openingBox || amountCommon <= 0) return;
  reward_seams::ClickSound();
  ShowDim(true);
  is_openingBox = true;
  if (amountCommon == 1) {
    TimeCountDownManager::MarkStarted(TimeCountDownManager::kFreeCommonBox);
    if (TimeCountDownManager::instance)
      TimeCountDownManager::instance->Check_Time_Remaining(TimeCountDownManager::kFreeCommonBox);
  }
  --amountCommon;
  StaticFuntion::SetItemPrefs(kCommonBox, -1);
  if (txtCommon) txtCommon->text = fmt::format("x{}", amountCommon);
  btnCommon->interactable = amountCommon > 0;
  for (Reward& roll : m_rewardCommons) roll = RollCommon(Draw, rewardGold);
  ShowRolls(m_rewardCommons.data(), kCommonRolls, imgItemCommonRewards, txtAmountItemsCommon);
  ShowCommonReward->SetActive(true);
  CommonRewardAnimator->Play(HashDefault, 0, 0);
  SetBadge();
  StartRoutine(PlaySoundLater());
  FireBaseLogEvent::LogEventStringParameter("action_lucky_box", "box_type", "common");
}

void LuckyBox::ClaimEpic() {
  if (is_openingBox || amountEpic <= 0) return;
  is_openingBox = true;
  reward_seams::ClickSound();
  ShowDim(true);
  --amountEpic;
  StaticFuntion::SetItemPrefs(kEpicBox, -1);
  if (txtEpic) txtEpic->text = fmt::format("x{}", amountEpic);
  btnEpic->interactable = amountEpic > 0;
  for (Reward& roll : m_rewardEpics) roll = RollEpic(Draw, rewardGold);
  ShowRolls(m_rewardEpics.data(), kEpicRolls, imgItemEpicRewards, txtAmountItemsEpic);
  ShowEpicReward->SetActive(true);
  EpicRewardAnimator->Play(HashDefault, 0, 0);
  SetBadge();
  StartRoutine(PlaySoundLater());
  FireBaseLogEvent::LogEventStringParameter("action_lucky_box", "box_type", "epic");
}

void LuckyBox::ShowRolls(const Reward* rolls, int count, const std::vector<Ref<ui::Image>>& images,
                         const std::vector<Ref<Text>>& texts) {
  for (int i = 0; i < count && i < static_cast<int>(images.size()); ++i) {
    const Reward& roll = rolls[i];
    const SpriteName* picture = roll.typeGift == 0                                     ? &spriteGold
                                : roll.typeItem < static_cast<int>(spriteItems.size()) ? &spriteItems[roll.typeItem]
                                                                                       : nullptr;
    if (picture && !picture->empty()) images[i]->sprite = *picture;
    if (i < static_cast<int>(texts.size()) && texts[i]) texts[i]->text = std::to_string(roll.Amount);
  }
}

Routine LuckyBox::PlaySoundLater() {
  co_await Seconds(kShowRewardSoundDelay);
  if (sound_showreward) sound_showreward->Play();
}

void LuckyBox::Pay(const Reward* rolls, int count) {
  for (int i = 0; i < count; ++i) {
    const Reward& roll = rolls[i];
    if (roll.typeGift == 0) {
      StaticFuntion::SetGold(roll.Amount);
      continue;
    }
    StaticFuntion::SetItemPrefs(kItemPrefs.at(roll.typeItem), roll.Amount);
    if (roll.typeItem != kCommonBoxItem) continue;
    amountCommon = Count(kCommonBox);
    if (txtCommon) txtCommon->text = fmt::format("x{}", amountCommon);
    btnCommon->interactable = true;
    if (TimeCountDownManager* timers = TimeCountDownManager::instance.get()) {
      timers->StopThreatTimeCountDown(TimeCountDownManager::kFreeCommonBox);
      if (Ref<Object>& timer = timers->time_gameobject.at(TimeCountDownManager::kFreeCommonBox - 1))
        timer->SetActive(false);
    }
    SetBadge();
  }
}

void LuckyBox::HideDisplay(Object& display) {
  for (Transform* child : display.transform().children()) child->object().SetActive(false);
  display.SetActive(false);
  is_openingBox = false;
}

void LuckyBox::CloseCommonReward() {
  // Paid once: a second close finds the display gone.
  if (!ShowCommonReward->activeSelf()) return;
  reward_seams::ClickSound();
  Pay(m_rewardCommons.data(), kCommonRolls);
  HideDisplay(*ShowCommonReward);
}

void LuckyBox::CloseEpicReward() {
  if (!ShowEpicReward->activeSelf()) return;
  reward_seams::ClickSound();
  Pay(m_rewardEpics.data(), kEpicRolls);
  HideDisplay(*ShowEpicReward);
}

void LuckyBox::ResetCommonbox() {
  if (TimeCountDownManager::instance)
    TimeCountDownManager::instance->StopThreatTimeCountDown(TimeCountDownManager::kFreeCommonBox);
  StartRoutine(HideTimerLater());
  RefreshCounts();
}

Routine LuckyBox::HideTimerLater() {
  co_await Seconds(kHideTimerDelay);
  if (TimeCountDownManager* timers = TimeCountDownManager::instance.get())
    if (Ref<Object>& timer = timers->time_gameobject.at(TimeCountDownManager::kFreeCommonBox - 1))
      timer->SetActive(false);
}

void LuckyBox::ResetEpicBox() { RefreshCounts(); }

void LuckyBox::FreeCommonReady() {
  if (Count(kCommonBox) != 0) return;
  Engine::prefs().SetInt(kCommonBox, 1);
  amountCommon = 1;
  if (txtCommon) txtCommon->text = "x1";
  btnCommon->interactable = true;
}

}  // namespace sw
