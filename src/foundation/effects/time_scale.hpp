// The one way the game changes its time scale.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// The physics step of normal play, in seconds.
inline constexpr float kPhysicsStep = 0.02f;

// Sets the time scale. Slow motion and every return from it take the physics step along (0.02 s times the scale),
// so bodies keep stepping in proportion; pausing and resuming leave the step alone.
void setTimeScale(float scale, bool withPhysicsStep = true);

}  // namespace sw
