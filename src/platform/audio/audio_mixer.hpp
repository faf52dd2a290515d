// The sample engine behind AudioSystem: voices, group gains and the output limiter.
#pragma once

#include <array>
#include <cstdint>

#include "platform/audio/audio_voice.hpp"

namespace sw {

struct AudioClip;

// Mixes up to kMaxVoices clips into float stereo. It allocates nothing and takes no lock; its owner serialises
// calls between the game thread and the device thread.
class AudioMixer {
 public:
  static constexpr int kMaxVoices = 64;
  static constexpr int kBlockFrames = 512;  // longer requests are mixed in blocks of this many frames

  explicit AudioMixer(int sampleRate);

  // Starts `clip` (which must outlive the voice). Returns an empty id when every voice is busy.
  VoiceId Start(const AudioClip& clip, const PlayParams& params);
  // Hands a playing voice to one more caller: it then takes one more Stop to end.
  void Share(VoiceId voice);
  void Stop(VoiceId voice);
  void SetVoicePaused(VoiceId voice, bool paused);
  bool IsPlaying(VoiceId voice) const;
  // Whether the voice has neither ended nor been stopped, paused or not.
  bool Exists(VoiceId voice) const { return Find(voice) != nullptr; }

  // Linear gain of a group; the mixer glides to it over kGlideSeconds.
  void SetGroupGain(AudioGroup group, float gain);
  void SetPaused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }

  // Writes 2 * frames floats and moves every voice on.
  void Mix(float* out, int frames);
  // Moves every voice on by `frames` without rendering, for running with no device.
  void Skip(int frames);

 private:
  struct Voice {
    const AudioClip* clip = nullptr;  // null when the slot is free
    uint32_t generation = 0;
    double position = 0;  // in clip frames; double keeps long music exact to the sample
    float gain = 1;
    float pitch = 1;
    int delayFrames = 0;
    int holders = 1;  // callers that Play gave this voice to and that have not stopped it
    AudioGroup group = AudioGroup::Sfx;
    bool loop = false;
    bool paused = false;
    bool ignoresPause = false;
  };

  static constexpr float kGlideSeconds = 0.005f;
  static constexpr float kLimiterCeiling = 0.98f;  // peak the limiter holds the output under
  static constexpr float kLimiterReleaseSeconds = 0.1f;
  static constexpr float kMinPitch = 1.f / 16;
  static constexpr float kMaxPitch = 16;

  Voice* Find(VoiceId id);
  const Voice* Find(VoiceId id) const;
  bool Frozen(const Voice& v) const { return v.paused || (paused_ && !v.ignoresPause); }
  // Counts down the delay; returns how many of `frames` it used.
  static int ConsumeDelay(Voice& v, int frames);
  static void Render(Voice& v, float* bus, int frames);
  void MixBlock(float* out, int frames);

  std::array<Voice, kMaxVoices> voices_{};
  std::array<float, kAudioGroupCount> gain_{1, 1, 1};
  std::array<float, kAudioGroupCount> targetGain_{1, 1, 1};
  std::array<std::array<float, 2 * kBlockFrames>, kAudioGroupCount> buses_{};
  float glideStep_;           // gain change per frame
  float releaseCoefficient_;  // limiter envelope decay per frame
  int sampleRate_;
  float envelope_ = 0;
  bool paused_ = false;
};

}  // namespace sw
