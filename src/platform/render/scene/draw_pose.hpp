// Where a drawable's object is drawn this display frame.
#pragma once

#include "platform/core/math.hpp"

namespace sw {

class Transform;

// The object's world pose as drawn. `alpha` (0..1) is how far the display frame lies between the last two
// physics steps: an object moved by a physics body, its own or an ancestor's, is drawn that far between the
// body's last two stepped positions, so motion stays smooth whatever the display rate.
Affine DrawPose(const Transform& transform, float alpha);

}  // namespace sw
