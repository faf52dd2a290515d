/*
 * Whenever its object is enabled, cancels the wheel's turn if a wheel controller exists.
 */
#include "home/lucky_wheel/wheel_panel_hook.hpp"

#include "home/lucky_wheel/lucky_wheel.hpp"

namespace sw {

SW_COMPONENT(WheelPanelHook);

void WheelPanelHook::OnEnable() {
  if (LuckyWheel::instance) LuckyWheel::instance->CancelTurn();
}

}  // namespace sw
