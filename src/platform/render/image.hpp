// RGBA images in memory and as PNG files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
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
// A PNG or JPEG picture held in memory, such as a download, in straight alpha. Throws EngineError naming `what`
// when the bytes are no picture of those kinds or declare more than `maxSide` pixels on a side, which is checked
// before anything is decoded.
Image DecodeImage(std::string_view bytes, const std::string& what, int maxSide);
// Throws EngineError naming the file when it cannot be written.
void SavePng(const std::string& path, const Image& image);

}  // namespace sw
