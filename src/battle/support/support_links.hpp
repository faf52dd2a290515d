// What the support and protected ships need of the co-operative sync layer and the end of battle, held as hooks
// that those connect; empty while they are absent (outside the team modes nothing is sent).
#pragma once

#include <functional>

namespace sw {

// The hooks.
struct SupportLinks {
  static inline std::function<void()> sendActiveSupportship, sendSupportshipDied;
  // The end of battle's failed level, when the protected ship is lost.
  static inline std::function<void()> levelFailed;
};

}  // namespace sw
