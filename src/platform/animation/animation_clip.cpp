// Stepped keys of a clip.
#include "platform/animation/animation_clip.hpp"

#include <algorithm>

namespace sw {

const SteppedKey& ClipSteps::At(float time) const {
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const SteppedKey& k) { return t < k.time; });
  return next == keys.begin() ? keys.front() : *(next - 1);
}

}  // namespace sw
