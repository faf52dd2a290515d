// Play-script condition on the game's sound: "clicks" holds once buttons may sound their click, which the home
// screen's load holds back for a moment.
#include "foundation/sound/audio_manager.hpp"
#include "platform/app/play_commands.hpp"

namespace sw {
namespace {

const bool kClicks = PlayCommands::AddCondition("clicks", [] {
  AudioManager* audio = AudioManager::instance.get();
  return audio && audio->canPlayClick;
});

}  // namespace
}  // namespace sw
