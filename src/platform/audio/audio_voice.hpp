// The plain values that name clips and voices and say how a voice plays.
#pragma once

#include <cstdint>

namespace sw {

// The buses of the mixer. Music and Sfx feed Master; a voice may also play into Master directly.
enum class AudioGroup : uint8_t { Master, Music, Sfx };
inline constexpr int kAudioGroupCount = 3;

// Content reads and writes a group as "master", "music" or "sfx", in any case. Declared beside the type so that no
// description ever sees the plain numeric form of an enum for it.
struct FieldType;
template <class T, class>
struct FieldTraits;
template <>
struct FieldTraits<AudioGroup, void> {
  static const FieldType& Type();
};

// A loaded clip. The default value names no clip.
struct ClipId {
  uint32_t index = 0;
  constexpr explicit operator bool() const { return index != 0; }
  constexpr bool operator==(const ClipId&) const = default;
};

// A playing voice. Handles are generational: once the voice ends or is stopped, its id goes stale and every call
// with it is ignored, even after the slot is reused.
struct VoiceId {
  uint32_t slot = 0;
  uint32_t generation = 0;
  constexpr explicit operator bool() const { return generation != 0; }
  constexpr bool operator==(const VoiceId&) const = default;
};

// How one voice plays its clip.
struct PlayParams {
  float volume = 1;  // linear gain of the voice
  float pitch = 1;   // playback rate: 2 plays an octave up and twice as fast
  bool loop = false;
  float delaySeconds = 0;  // silence before the clip starts, in seconds of output time
  AudioGroup group = AudioGroup::Sfx;
  bool ignoresPause = false;  // keeps playing under the global pause, for interface sounds
};

}  // namespace sw
