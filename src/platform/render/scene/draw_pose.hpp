// Where a drawable's object is drawn this display frame.
#pragma once

#include "platform/core/math.hpp"

namespace sw {

class Transform;

// The object's world pose as drawn. `alpha` (0..1) is how far the display frame lies between the last two
// physics steps; objects moved by a physics body will be drawn at the body's interpolated position once
// bodies exist, and until then every object is drawn where its transform is.
Affine DrawPose(const Transform& transform, float alpha);

}  // namespace sw
