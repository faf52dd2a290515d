/*
 * Turns sound files and raw float samples into clips at the mixer's rate. DecodeAudioFile picks a
 * decoder by file extension and MakeAudioClip starts from samples in memory; both routes end in
 * Convert. Samples that are already 16-bit, at the right rate and in at most two channels are
 * copied; the rest go through an SDL stream to float and then through Resample. The functions
 * share no state and report bad input by throwing EngineError.
 */
#include "platform/audio/audio_clip.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/core/errors.hpp"

// The decoder is compiled here, in this one source file, with its own warnings silenced.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <stb/stb_vorbis.h>
#pragma GCC diagnostic pop
#undef L
#undef C
#undef R

namespace sw {
namespace {

constexpr float kSampleMax = 32767;  // full scale of a 16-bit sample

// stb_vorbis allocates its output with malloc, so it has to go back through free, not delete.
struct FreeWith {
  void operator()(void* p) const { std::free(p); }
};
struct FreeWithSdl {
  void operator()(void* p) const { SDL_free(p); }
};
struct FreeStream {
  void operator()(SDL_AudioStream* s) const { SDL_FreeAudioStream(s); }
};

// Frames outside the clip repeat its first or last one, so interpolation may ask for frame -1 or
// for one past the end. Needs at least one frame, or clamp has no valid range; Resample makes no
// calls for an empty clip.
float SampleAt(const std::vector<float>& samples, int channels, int frames, long frame, int channel) {
  return samples[std::clamp<long>(frame, 0, frames - 1) * channels + channel];
}

// Resamples with four-point cubic Hermite interpolation and stores the result as 16-bit samples.
std::vector<int16_t> Resample(const std::vector<float>& samples, int channels, int sourceRate, int rate) {
  const int frames = static_cast<int>(samples.size()) / channels;
  // Rounds up so the last part of a frame is kept: 3 frames from 44100 to 48000 make 3.27, stored
  // as 4.
  const long outFrames = frames == 0 ? 0 : (static_cast<long>(frames) * rate + sourceRate - 1) / sourceRate;
  std::vector<int16_t> out(outFrames * channels);
  const double step = static_cast<double>(sourceRate) / rate;
  for (long i = 0; i < outFrames; ++i) {
    // Computed from i, not added up, so rounding errors do not pile up over a long clip. From
    // 24000 to 48000 the step is 0.5, and output frame 3 reads at 1.5: frame 1, t 0.5.
    const double at = static_cast<double>(i) * step;
    const long frame = static_cast<long>(at);
    const float t = static_cast<float>(at - static_cast<double>(frame));
    for (int c = 0; c < channels; ++c) {
      float value = SampleAt(samples, channels, frames, frame, c);
      if (sourceRate != rate) {
        const float p0 = SampleAt(samples, channels, frames, frame - 1, c);
        const float p2 = SampleAt(samples, channels, frames, frame + 1, c);
        const float p3 = SampleAt(samples, channels, frames, frame + 2, c);
        // The curve passes through value at t = 0 and p2 at t = 1, with slopes taken from the
        // neighbours on each side. For samples 0, 0, 1, 1 the terms are a = -1, b = 1.5, d = 0.5,
        // which gives 0.5 halfway.
        const float a = (3 * (value - p2) + p3 - p0) / 2;
        const float b = 2 * p2 + p0 - (5 * value + p3) / 2;
        const float d = (p2 - p0) / 2;
        value = ((a * t + b) * t + d) * t + value;
      }
      // The curve can swing past its samples, and float sources may already exceed ±1; without the
      // clamp such peaks would not fit 16 bits.
      out[i * channels + c] = static_cast<int16_t>(std::lround(std::clamp(value, -1.f, 1.f) * kSampleMax));
    }
  }
  return out;
}

// Converts any sample format and channel count SDL knows to float with at most two channels, then resamples to
// `rate`. SDL converts at the source rate only: its stream resampler drops the tail of a clip on flush.
AudioClip Convert(std::string name, SDL_AudioFormat format, int channels, int sourceRate, const void* data, int bytes,
                  int rate) {
  AudioClip clip;
  clip.name = std::move(name);
  clip.channels = channels >= 2 ? 2 : 1;
  if (format == AUDIO_S16SYS && channels <= 2 && sourceRate == rate) {
    // Already what the mixer plays (sounds are baked at its rate): the samples as they are.
    const auto* first = static_cast<const int16_t*>(data);
    clip.samples.assign(first, first + bytes / static_cast<int>(sizeof(int16_t)));
    // Drops a trailing partial frame: 7 stereo samples become 6, so the count stays a multiple of
    // the channels.
    clip.samples.resize(clip.samples.size() - clip.samples.size() % clip.channels);
    return clip;
  }
  std::unique_ptr<SDL_AudioStream, FreeStream> stream(SDL_NewAudioStream(
      format, static_cast<Uint8>(channels), sourceRate, AUDIO_F32SYS, static_cast<Uint8>(clip.channels), sourceRate));
  if (!stream || SDL_AudioStreamPut(stream.get(), data, bytes) != 0 || SDL_AudioStreamFlush(stream.get()) != 0)
    throw EngineError("sound '" + clip.name + "' cannot be converted: " + SDL_GetError());
  // Asked only after the flush, which releases what the stream still holds back; the count is in
  // bytes.
  const int available = SDL_AudioStreamAvailable(stream.get());
  std::vector<float> converted(available / sizeof(float));
  const int got = SDL_AudioStreamGet(stream.get(), converted.data(), available);
  converted.resize(std::max(got, 0) / sizeof(float));
  converted.resize(converted.size() - converted.size() % clip.channels);
  clip.samples = Resample(converted, clip.channels, sourceRate, rate);
  return clip;
}

bool EndsWithOgg(const std::string& path) {
  // On a shorter path size() - 4 would wrap round and substr would throw.
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".ogg";
}

AudioClip DecodeOgg(const std::string& path, int rate) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw EngineError("sound file '" + path + "' cannot be opened");
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  int channels = 0, sourceRate = 0;
  short* decoded = nullptr;
  const int frames =
      stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &sourceRate, &decoded);
  // Owned before the check below, so the throw frees it too.
  const std::unique_ptr<short, FreeWith> owned(decoded);
  if (frames < 0 || channels < 1 || sourceRate < 1)
    throw EngineError("sound file '" + path + "' is not valid Ogg Vorbis");
  return Convert(path, AUDIO_S16SYS, channels, sourceRate, owned.get(),
                 frames * channels * static_cast<int>(sizeof(short)), rate);
}

AudioClip DecodeWav(const std::string& path, int rate) {
  SDL_AudioSpec spec;
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &data, &length))
    throw EngineError("sound file '" + path + "' cannot be read: " + SDL_GetError());
  const std::unique_ptr<Uint8, FreeWithSdl> owned(data);
  return Convert(path, spec.format, spec.channels, spec.freq, owned.get(), static_cast<int>(length), rate);
}

}  // namespace

// Whatever does not end in .ogg goes to the WAV loader, which throws if it cannot read it.
AudioClip DecodeAudioFile(const std::string& path, int rate) {
  return EndsWithOgg(path) ? DecodeOgg(path, rate) : DecodeWav(path, rate);
}

AudioClip MakeAudioClip(std::string name, const float* samples, int frames, int channels, int sourceRate, int rate) {
  if (frames < 0 || channels < 1 || sourceRate < 1) throw EngineError("sound '" + name + "' has no valid layout");
  return Convert(std::move(name), AUDIO_F32SYS, channels, sourceRate, samples,
                 frames * channels * static_cast<int>(sizeof(float)), rate);
}

}  // namespace sw
