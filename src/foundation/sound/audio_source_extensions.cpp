/*
 * Both helpers check isPlaying first, so repeated calls neither restart nor stop a source again.
 */
#include "foundation/sound/audio_source_extensions.hpp"

namespace sw {

void AudioSourceExtensions::PlayOnce(AudioSource& source) {
  if (!source.isPlaying()) source.Play();
}

void AudioSourceExtensions::StopOnce(AudioSource& source) {
  if (source.isPlaying()) source.Stop();
}

}  // namespace sw
