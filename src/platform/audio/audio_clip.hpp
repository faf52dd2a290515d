// Decoded sound: what a clip holds once it is loaded, and the loaders that make one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sw {

// A clip's samples, decoded and resampled to the mixer rate at load, so playing one only reads memory.
struct AudioClip {
  std::string name;
  int channels = 1;              // 1 or 2; a mono clip feeds both sides
  std::vector<int16_t> samples;  // interleaved; 16 bits keep long music at half the size of float

  int frames() const { return static_cast<int>(samples.size()) / channels; }
};

// Decodes an Ogg Vorbis (by the .ogg extension) or WAV file to `rate` frames a second. Throws EngineError naming
// the path when the file is missing or cannot be decoded.
AudioClip DecodeAudioFile(const std::string& path, int rate);

// Converts interleaved float samples at `sourceRate` (1 or more channels) to a clip at `rate`.
AudioClip MakeAudioClip(std::string name, const float* samples, int frames, int channels, int sourceRate, int rate);

}  // namespace sw
