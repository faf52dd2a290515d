// Ease functions: how a tween's progress (0 to 1 in time) maps to progress along its change.
#pragma once

#include <cstdint>

namespace sw {

enum class Easing : uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,  // the default of every tween
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
};

// The eased progress of `t` (0 to 1); 0 gives 0 and 1 gives 1 for every ease.
float ApplyEasing(Easing ease, float t);

}  // namespace sw
