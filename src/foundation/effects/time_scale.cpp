/*
 * Sets both clocks together: half speed gives a 0.01 s step.
 */
#include "foundation/effects/time_scale.hpp"

namespace sw {

void setTimeScale(float scale, bool withPhysicsStep) {
  Time::SetScale(scale);
  if (withPhysicsStep) Time::SetPhysicsStep(kPhysicsStep * scale);
}

}  // namespace sw
