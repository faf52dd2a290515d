// Play and stop an audio source only when that changes something.
#pragma once

#include "platform/engine.hpp"

namespace sw {

class AudioSource;

// Starts or stops a source without restarting one that plays or stopping one that is silent.
struct AudioSourceExtensions {
  // Plays the source unless it is playing.
  static void PlayOnce(AudioSource& source);
  // Stops the source only when it is playing.
  static void StopOnce(AudioSource& source);
};

}  // namespace sw
