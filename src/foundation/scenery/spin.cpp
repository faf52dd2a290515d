/*
 * Adds one step a frame to the local rotation: 2 degrees at time scale 0.5 turns by 1, and at 0 by
 * nothing.
 */
#include "foundation/scenery/spin.hpp"

namespace sw {

void AutoRotate::OnFrame() {
  transform().SetLocalRotation(transform().localRotation() + deltaRotate.z * Time::scale());
}

void RotateAngle::OnFrame() { transform().SetLocalRotation(transform().localRotation() + delta_angle * Time::scale()); }

SW_COMPONENT(AutoRotate);
SW_COMPONENT(RotateAngle);

}  // namespace sw
