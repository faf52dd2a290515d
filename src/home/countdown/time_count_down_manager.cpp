/*
 * Decides from a stored start moment whether a free reward is available, and otherwise counts down
 * the rest of its wait. MarkStarted writes the moment but starts no routine; Check_Time_Remaining
 * reads it back and either runs the slot's end action at once or starts StartCountDownTime, which
 * runs the same action at zero. As the wait is measured from the preference and not from the
 * routine, time spent away from the home screen counts too.
 */
#include "home/countdown/time_count_down_manager.hpp"

#include <fmt/format.h>

#include "foundation/state/static_funtion.hpp"
#include "home/lucky_box/lucky_box.hpp"
#include "home/lucky_wheel/lucky_wheel.hpp"
#include "home/shop/reward_seams.hpp"
#include "home/shop/shop_manager.hpp"
#include "home/widgets/time_text.hpp"

namespace sw {

SW_COMPONENT(TimeCountDownManager);

namespace {

// The end actions, by slot - 1.
constexpr std::array<void (TimeCountDownManager::*)(), TimeCountDownManager::kSlotCount> kEndActions{
    &TimeCountDownManager::CallBack1, &TimeCountDownManager::CallBack2, &TimeCountDownManager::CallBack3,
    &TimeCountDownManager::CallBack4, &TimeCountDownManager::CallBack5, &TimeCountDownManager::CallBack6};

bool ValidSlot(int slot) { return slot >= 1 && slot <= TimeCountDownManager::kSlotCount; }

}  // namespace

int TimeCountDownManager::Duration(int slot) { return ValidSlot(slot) ? kDurations[slot - 1] : 0; }

std::string TimeCountDownManager::PrefKey(int slot) { return fmt::format("last_set_time{}", slot); }

void TimeCountDownManager::MarkStarted(int slot) {
  Engine::prefs().SetString(PrefKey(slot), Clock::Format(Engine::clock().NowLocal()));
}

void TimeCountDownManager::Describe(Fields& f) {
  f("time_gameobject", time_gameobject, kOptional)("timerPaths", timerPaths)("luckywheel", luckywheel, kOptional);
}

void TimeCountDownManager::OnWake() {
  if (!instance) instance = Ref<TimeCountDownManager>(*this);
  if (!luckywheel && LuckyWheel::instance) luckywheel = LuckyWheel::instance;
  if (!time_gameobject.empty()) return;
  Transform& root = transform().root();
  for (const std::string& path : timerPaths) {
    Transform* timer = root.Find(path);
    if (!timer) ReportError(object().Path(), "no timer at \"" + path + "\"");
    // A missing timer still takes an empty place, so the timers after it keep their slot numbers.
    time_gameobject.push_back(timer ? Ref<Object>(timer->object()) : Ref<Object>());
  }
}

bool TimeCountDownManager::Check_Time_Remaining(int slot) {
  const int duration = Duration(slot);
  const std::string key = PrefKey(slot);
  // No stored moment means no wait was begun: the reward is available, but neither the end action
  // nor the timer object is touched.
  if (!Engine::prefs().HasKey(key)) return true;
  // A moment that does not read back counts as a wait that is over, so a damaged key never locks a reward.
  std::optional<Clock::Local> began = Clock::Parse(Engine::prefs().GetString(key));
  if (!began) {
    StopThreatTimeCountDown(slot);
    CallBackCountDownDone(slot);
    return true;
  }
  // Whole seconds on both sides, as the stored moment keeps them.
  const double elapsed = std::chrono::duration<double>(Engine::clock().NowLocal() - *began).count();
  // The old countdown goes first, so repeated checks leave one routine per slot and the end action
  // does not run twice at zero.
  StopThreatTimeCountDown(slot);
  if (elapsed >= duration) {
    CallBackCountDownDone(slot);
    return true;
  }
  // For example, 45 seconds into the 120 of slot 1, the countdown starts with 75.
  if (ValidSlot(slot))
    coroTimeCountDown[slot - 1] = StartRoutine(StartCountDownTime(slot, static_cast<int>(duration - elapsed)));
  return false;
}

void TimeCountDownManager::StopThreatTimeCountDown(int slot) {
  if (ValidSlot(slot)) StopRoutine(coroTimeCountDown[slot - 1]);
}

bool TimeCountDownManager::counting(int slot) const { return ValidSlot(slot) && coroTimeCountDown[slot - 1].Running(); }

Object* TimeCountDownManager::Timer(int slot) const {
  if (slot < 1 || slot > static_cast<int>(time_gameobject.size())) return nullptr;
  return time_gameobject[slot - 1].get();
}

// Counts down before showing: with 75 seconds left the label first reads 74, and it stands at zero
// for the last second before the end action runs.
Routine TimeCountDownManager::StartCountDownTime(int slot, int secondsLeft) {
  Ref<Text> label;
  if (Object* timer = Timer(slot)) {
    timer->SetActive(true);
    Transform& at = timer->transform();
    if (Text* text = at.childCount() > 0 ? at.child(0).object().Get<Text>() : nullptr) label = Ref<Text>(*text);
  }
  while (secondsLeft > 0) {
    --secondsLeft;
    if (label) label->text = FormatHms(secondsLeft);
    co_await RealSeconds(1);
  }
  CallBackCountDownDone(slot);
}

// The stored moment stays after the end action, so a later check of the same finished wait runs it
// again; end actions must bear repetition.
void TimeCountDownManager::CallBackCountDownDone(int slot) {
  if (ValidSlot(slot)) (this->*kEndActions[slot - 1])();
}

void TimeCountDownManager::HideTimer(int slot) {
  if (Object* timer = Timer(slot)) timer->SetActive(false);
}

// The badge is raised even when no wheel is set.
void TimeCountDownManager::CallBack1() {
  HideTimer(kWheelVideoSpin);
  if (luckywheel) luckywheel->EnableWatchFree();
  reward_seams::ShowBadge(reward_seams::Badge::Spin, true);
}

void TimeCountDownManager::CallBack2() {
  HideTimer(kWheelFreeSpin);
  if (luckywheel) luckywheel->EnableFreeSpin();
  reward_seams::ShowBadge(reward_seams::Badge::Spin, true);
}

void TimeCountDownManager::CallBack3() {
  HideTimer(kFreeCommonBox);
  if (LuckyBox::instance) LuckyBox::instance->FreeCommonReady();
  reward_seams::ShowBadge(reward_seams::Badge::LuckyBox, true);
}

// The three gem slots pass their own number, by which the shop manager can tell the offers apart.
void TimeCountDownManager::CallBack4() {
  HideTimer(kShop20Gems);
  if (ShopManager::instance) ShopManager::instance->FreeGemReady(kShop20Gems);
}

void TimeCountDownManager::CallBack5() {
  HideTimer(kShop5Gems);
  if (ShopManager::instance) ShopManager::instance->FreeGemReady(kShop5Gems);
}

void TimeCountDownManager::CallBack6() {
  HideTimer(kAchievement20Gems);
  if (ShopManager::instance) ShopManager::instance->FreeGemReady(kAchievement20Gems);
}

}  // namespace sw
