// What the support ship needs of the co-operative sync layer, held as hooks that it connects; empty outside the
// team modes, where nothing is sent.
#pragma once

#include <functional>

namespace sw {

// The hooks.
struct SupportLinks {
  static inline std::function<void()> sendActiveSupportship, sendSupportshipDied;
};

}  // namespace sw
