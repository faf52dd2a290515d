// The ease families, written out from their textbook forms.
#include "platform/tween/easing.hpp"

#include <cmath>

#include "platform/core/math.hpp"

namespace sw {

// Works out each ease directly from t, keeping no state and clamping nothing, so a caller passes t
// already held to 0..1. The two-part eases switch at 0.5, where both halves agree: InOutCubic
// gives 4 * 0.125 = 0.5 from either side.
float ApplyEasing(Easing ease, float t) {
  switch (ease) {
    case Easing::Linear:
      return t;
    case Easing::InSine:
      return 1 - std::cos(t * kPi * 0.5f);
    case Easing::OutSine:
      return std::sin(t * kPi * 0.5f);
    case Easing::InOutSine:
      return -(std::cos(kPi * t) - 1) * 0.5f;
    case Easing::InQuad:
      return t * t;
    case Easing::OutQuad:
      return t * (2 - t);
    case Easing::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Easing::InCubic:
      return t * t * t;
    case Easing::OutCubic: {
      float u = 1 - t;
      return 1 - u * u * u;
    }
    case Easing::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      float u = 1 - t;
      return 1 - 4 * u * u * u;
    }
  }
  // Reached only by a value outside the enum, which then runs as linear.
  return t;
}

}  // namespace sw
