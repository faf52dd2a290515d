// Placing a widget on a world point in a way its canvas keeps.
#pragma once

#include "platform/core/math.hpp"

namespace sw {

class Transform;

// Moves a widget's pivot onto a world point through its anchored position (a plain object moves directly).
void PlaceWidgetAt(Transform& widget, Vec2 world);

}  // namespace sw
