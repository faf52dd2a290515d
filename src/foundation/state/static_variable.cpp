#include "foundation/state/static_variable.hpp"

#include <string>

#include "platform/core/errors.hpp"

// The player record type belongs to the realtime modes; the run state holds one once they are part of the build.
#if __has_include("multiplayer/kzv_player.hpp")
#include "multiplayer/kzv_player.hpp"
#define SW_HAS_PLAYER_RECORD 1
#endif

namespace sw {

void StaticVariable::SetPlaymode(PlayMode mode) {
  _playMode = mode;
  DebugLog(std::string("PlayMode: ") + std::string(PlayModeName(mode)));
}

#ifdef SW_HAS_PLAYER_RECORD
KZVPlayer& StaticVariable::SaveInfoPlayer() {
  static KZVPlayer record;
  return record;
}
#endif

}  // namespace sw
