// RGBA images in memory and as PNG files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sw {

// RGBA8 pixels, rows top first.
struct Image {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;

  const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }
};

// Straight alpha as stored. Throws EngineError naming the file when it cannot be read.
Image LoadPng(const std::string& path);
// Throws EngineError naming the file when it cannot be written.
void SavePng(const std::string& path, const Image& image);

}  // namespace sw
