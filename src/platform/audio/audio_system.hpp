// The engine's sound: clips, voices, mixer groups and the output device.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/audio/audio_voice.hpp"

namespace sw {

// Whether to try the sound device. With none, the mixer keeps its time from Advance.
enum class AudioOutput { Device, None };

// The one mixer of the process. Clips are decoded on load to 16-bit samples at kSampleRate; voices play them
// through the Music, Sfx and Master groups and a soft limiter that keeps the output within ±1.
//
// With a device, SDL's audio thread pulls samples through the mixer. Without one (no driver, a failed open, or the
// dummy driver) nothing fails and nothing is heard: Advance moves voices on by game time with the output discarded,
// so IsPlaying and clip ends behave alike either way, and tests drive MixInto to read the samples. The system joins
// the world's frame: at the start of every logic frame it calls BeginFrame and Advance by the frame's unscaled time.
// Every call is safe from the game thread while the device runs; the lock is held only for one short call or one device
// buffer, and the device thread allocates nothing.
//
// IsPlaying is true from Play until the clip ends or the voice is stopped, including its delay, and false while
// the voice itself is paused. The global pause freezes voices without changing IsPlaying.
class AudioSystem {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr float kMinDb = -80;  // this and below is silence
  static constexpr float kMaxDb = 20;

  explicit AudioSystem(AudioOutput output = AudioOutput::Device);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The live system, for components; null when there is none.
  static AudioSystem* Current();

  bool HasDevice() const;

  // Where named clips come from: every .ogg and .wav below `folder`, named by its path within it without the
  // extension ("ui/click"), matched without regard to case. A missing folder holds no clips.
  void SetSoundFolder(const std::string& folder);
  // The clip of that name, decoded on first use. Throws EngineError naming the clip if there is none, or naming
  // the file if it cannot be decoded.
  ClipId Clip(std::string_view name);
  // Whether a clip of that name is known (a file or a clip made in code), without decoding it.
  bool HasClip(std::string_view name) const;
  // Adds a clip made in code from interleaved float samples; it is found by name like the files.
  ClipId AddClip(std::string_view name, std::span<const float> samples, int channels, int sampleRate);

  // Starts a voice. A clip already started in this frame returns that voice instead, so an effect triggered many
  // times at once sounds once; such a shared voice ends only when every caller it was given to has stopped it.
  // Returns an empty id when every voice is busy. Throws EngineError for an id that names no clip.
  VoiceId Play(ClipId clip, const PlayParams& params = {});
  // Ends the voice, or gives up this caller's share of it. Call it once per Play.
  void Stop(VoiceId voice);
  void Pause(VoiceId voice);
  void Unpause(VoiceId voice);
  bool IsPlaying(VoiceId voice) const;

  // Group volume in decibels, clamped to [kMinDb, kMaxDb]; changes glide over a few milliseconds to avoid clicks.
  void SetGroupVolumeDb(AudioGroup group, float dB);
  float GroupVolumeDb(AudioGroup group) const;

  // Pauses every voice but those that ignore the pause; they resume where they stopped.
  void SetPaused(bool paused);
  bool Paused() const;

  // Marks the start of a game frame, for the once-per-frame rule of Play. The world's frame calls it.
  void BeginFrame();
  // Moves the mixer on by game time when there is no device; does nothing while a device keeps time. The world's
  // frame calls it.
  void Advance(float seconds);
  // Renders `frames` stereo frames (2 * frames floats) and moves every voice on.
  void MixInto(float* out, int frames);

 private:
  struct State;
  std::shared_ptr<State> state_;  // shared with the world's frame step, which outlives this
};

}  // namespace sw
