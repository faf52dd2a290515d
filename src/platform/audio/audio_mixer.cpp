/*
 * Plays clips through a fixed table of voices and sums them to limited stereo. Start claims a free
 * slot and returns its number with a generation; later calls go through Find, so an id whose voice
 * has ended or whose slot was reused does nothing. Mix works in blocks: voices add into one bus
 * per group, then the buses are joined under gliding gains. Skip moves the same voices on without
 * sound. A null clip marks a slot as free.
 */
#include "platform/audio/audio_mixer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/math.hpp"

namespace sw {
namespace {

constexpr float kSampleScale = 1.f / 32767;  // 16-bit sample to ±1, as clips are stored

int GroupIndex(AudioGroup g) { return static_cast<int>(g); }

}  // namespace

// At 48 kHz a gain moves by 1/240 a frame, so a change of 1 takes 240 frames, and the limiter's
// envelope decays to about 37% in 4800.
AudioMixer::AudioMixer(int sampleRate)
    : glideStep_(1.f / (kGlideSeconds * static_cast<float>(sampleRate))),
      releaseCoefficient_(std::exp(-1.f / (kLimiterReleaseSeconds * static_cast<float>(sampleRate)))),
      sampleRate_(sampleRate) {}

VoiceId AudioMixer::Start(const AudioClip& clip, const PlayParams& params) {
  auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.clip == nullptr; });
  if (free == voices_.end()) return {};
  // Read before the slot is reset and raised by one, so ids of its earlier voice stop matching.
  // After the largest value it goes on from 1, skipping the 0 of a slot never used.
  const uint32_t generation = free->generation + 1 == 0 ? 1 : free->generation + 1;
  *free = Voice{};
  free->clip = &clip;
  free->generation = generation;
  free->gain = std::max(params.volume, 0.f);
  free->pitch = std::clamp(params.pitch, kMinPitch, kMaxPitch);
  free->delayFrames = std::max(RoundToInt(params.delaySeconds * static_cast<float>(sampleRate_)), 0);
  free->group = params.group;
  free->loop = params.loop;
  free->ignoresPause = params.ignoresPause;
  return {static_cast<uint32_t>(free - voices_.begin()), generation};
}

AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
  if (!id || id.slot >= voices_.size()) return nullptr;
  Voice& v = voices_[id.slot];
  return v.clip && v.generation == id.generation ? &v : nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const { return const_cast<AudioMixer*>(this)->Find(id); }

void AudioMixer::Share(VoiceId voice) {
  if (Voice* v = Find(voice)) ++v->holders;
}

void AudioMixer::Stop(VoiceId voice) {
  // With two holders the first Stop only lowers the count; the second frees the slot.
  if (Voice* v = Find(voice); v && --v->holders <= 0) v->clip = nullptr;
}

void AudioMixer::SetVoicePaused(VoiceId voice, bool paused) {
  if (Voice* v = Find(voice)) v->paused = paused;
}

// A voice still waiting out its delay counts as playing, and so does one held by the mixer-wide
// pause.
bool AudioMixer::IsPlaying(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v && !v->paused;
}

void AudioMixer::SetGroupGain(AudioGroup group, float gain) { targetGain_[GroupIndex(group)] = std::max(gain, 0.f); }

// A delay of 700 frames uses up a 512-frame block, then 188 frames of the next, where the sound
// starts.
int AudioMixer::ConsumeDelay(Voice& v, int frames) {
  const int used = std::min(v.delayFrames, frames);
  v.delayFrames -= used;
  return used;
}

void AudioMixer::Render(Voice& v, float* bus, int frames) {
  const AudioClip& clip = *v.clip;
  const int length = clip.frames();
  const int channels = clip.channels;
  const int16_t* samples = clip.samples.data();
  const double end = length;
  for (int i = 0; i < frames; ++i) {
    // An empty clip has end 0 and leaves here, before a fmod by zero or a read of its samples.
    if (v.position >= end) {
      if (!v.loop || length == 0) {
        v.clip = nullptr;
        return;
      }
      // Keeps the overshoot so a loop stays in time: 100.5 in a 100-frame clip becomes 0.5. With a
      // high pitch one step can pass the end of a short clip more than once, which fmod covers
      // too.
      v.position = std::fmod(v.position, end);
    }
    const int at = static_cast<int>(v.position);
    const float frac = static_cast<float>(v.position - at);
    // The frame after the last is the first one again for a loop, and silence otherwise.
    const int next = at + 1 < length ? at + 1 : (v.loop ? 0 : -1);
    for (int c = 0; c < 2; ++c) {
      const int channel = channels == 2 ? c : 0;
      const float a = samples[at * channels + channel] * kSampleScale;
      const float b = next >= 0 ? samples[next * channels + channel] * kSampleScale : 0.f;
      bus[2 * i + c] += (a + (b - a) * frac) * v.gain;
    }
    v.position += v.pitch;
  }
  // Frees a voice that ended with the block's last frame now, so IsPlaying does not report it
  // until the next block.
  if (v.position >= end && !v.loop) v.clip = nullptr;
}

void AudioMixer::MixBlock(float* out, int frames) {
  // Render adds to the buses, so the last block's sound has to be cleared first. They hold
  // kBlockFrames frames, the most a call may ask for.
  for (auto& bus : buses_) std::fill(bus.begin(), bus.begin() + 2 * frames, 0.f);
  for (Voice& v : voices_) {
    if (!v.clip || Frozen(v)) continue;
    const int start = ConsumeDelay(v, frames);
    Render(v, buses_[GroupIndex(v.group)].data() + 2 * start, frames - start);
  }
  const float* master = buses_[GroupIndex(AudioGroup::Master)].data();
  const float* music = buses_[GroupIndex(AudioGroup::Music)].data();
  const float* sfx = buses_[GroupIndex(AudioGroup::Sfx)].data();
  for (int i = 0; i < frames; ++i) {
    for (int g = 0; g < kAudioGroupCount; ++g)
      gain_[g] += std::clamp(targetGain_[g] - gain_[g], -glideStep_, glideStep_);
    const float masterGain = gain_[GroupIndex(AudioGroup::Master)];
    const float musicGain = gain_[GroupIndex(AudioGroup::Music)];
    const float sfxGain = gain_[GroupIndex(AudioGroup::Sfx)];
    // Master gain scales the music and sfx buses too; voices in the master group get it alone.
    float left = (master[2 * i] + music[2 * i] * musicGain + sfx[2 * i] * sfxGain) * masterGain;
    float right = (master[2 * i + 1] + music[2 * i + 1] * musicGain + sfx[2 * i + 1] * sfxGain) * masterGain;
    // Instant attack, slow release: the gain drops at once to hold a peak under the ceiling and recovers smoothly,
    // so loud moments get quieter rather than clipping.
    envelope_ = std::max(std::max(std::fabs(left), std::fabs(right)), envelope_ * releaseCoefficient_);
    if (envelope_ > kLimiterCeiling) {
      // An envelope of 1.96 halves both sides; sharing one factor keeps the stereo balance.
      const float reduce = kLimiterCeiling / envelope_;
      left *= reduce;
      right *= reduce;
    }
    out[2 * i] = std::clamp(left, -1.f, 1.f);
    out[2 * i + 1] = std::clamp(right, -1.f, 1.f);
  }
}

void AudioMixer::Mix(float* out, int frames) {
  for (int done = 0; done < frames; done += kBlockFrames)
    MixBlock(out + 2 * done, std::min(kBlockFrames, frames - done));
}

void AudioMixer::Skip(int frames) {
  // Nothing is heard here, so the gains need no glide and jump to their targets.
  gain_ = targetGain_;
  envelope_ = 0;
  for (Voice& v : voices_) {
    if (!v.clip || Frozen(v)) continue;
    // 1000 frames with 400 of delay left, at pitch 2, move the position by 1200.
    const double step = static_cast<double>(frames - ConsumeDelay(v, frames)) * v.pitch;
    const double length = v.clip->frames();
    v.position += step;
    if (v.position < length) continue;
    if (v.loop && length > 0)
      v.position = std::fmod(v.position, length);
    else
      v.clip = nullptr;
  }
}

}  // namespace sw
