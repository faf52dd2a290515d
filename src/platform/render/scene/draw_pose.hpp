// Where a drawable's object is drawn this display frame.
#pragma once

#include "platform/core/math.hpp"

namespace sw {

class Transform;

// The object's world pose as drawn. `alpha` (0..1) is how far the display frame lies between the last two
// physics steps: an object moved by a physics body, its own or an ancestor's, is drawn that far between the
// body's last two stepped positions, so motion stays smooth whatever the display rate.
//
// Everything else is drawn between where it stood at the last two logic frames, `SetFrameAlpha` of the way, so
// a display faster than the logic's 60 Hz still sees smooth motion; an object that has just been activated (taken
// from the pool, say) is drawn where it is.
Affine DrawPose(const Transform& transform, float alpha);

// How far the display frame lies between the last logic frame and the next, 0..1; the draw pass sets it.
void SetFrameAlpha(float alpha);

}  // namespace sw
