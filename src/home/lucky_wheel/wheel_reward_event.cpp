/*
 * On the release action, clears the wheel's spinning flag before re-enabling its buttons, and on
 * enable cancels a running turn; without a wheel both do nothing.
 */
#include "home/lucky_wheel/wheel_reward_event.hpp"

#include "home/lucky_wheel/lucky_wheel.hpp"

namespace sw {

SW_COMPONENT(WheelRewardEvent);
SW_ACTION(WheelRewardEvent, EnableAllButtonLuckyWheel);

void WheelRewardEvent::EnableAllButtonLuckyWheel() {
  if (!LuckyWheel::instance) return;
  LuckyWheel::instance->is_spining = false;
  LuckyWheel::instance->EnableAllButton();
}

void WheelRewardEvent::OnEnable() {
  if (LuckyWheel::instance) LuckyWheel::instance->CancelTurn();
}

}  // namespace sw
