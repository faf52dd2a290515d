/*
 * Reads pictures through SDL_image into tightly packed RGBA and writes such images as PNG. Input
 * from a file and from memory both end in FromSurface, which converts the pixel format and takes
 * over the loaded surface. DecodeImage first has DeclaredSize parse the header by hand, then
 * checks the decoded surface against the same limit.
 */
#include "platform/render/image.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <optional>
#include <utility>

#include "platform/core/errors.hpp"

namespace sw {

namespace {
// RGBA bytes in memory order, whatever the machine's endianness.
constexpr Uint32 kRgbaFormat = SDL_PIXELFORMAT_RGBA32;

// Bytes 0x02 0x80 give 640. The cast keeps a signed char from spreading its sign into the higher
// bits; callers make sure the bytes read lie within `b`.
uint32_t BigEndian(std::string_view b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
  return v;
}

// The width and height a PNG or JPEG declares in its header, or nothing when it is neither or cut short.
std::optional<std::pair<uint32_t, uint32_t>> DeclaredSize(std::string_view b) {
  static constexpr std::string_view kPng("\x89PNG\r\n\x1a\n", 8);
  if (b.substr(0, 8) == kPng) {
    constexpr size_t kWidthAt = 16, kHeaderEnd = 24;  // the IHDR chunk comes first
    // The length test must come first, as substr(12, 4) throws on a view shorter than 12 bytes.
    if (b.size() < kHeaderEnd || b.substr(12, 4) != "IHDR") return std::nullopt;
    return std::pair{BigEndian(b, kWidthAt, 4), BigEndian(b, kWidthAt + 4, 4)};
  }
  if (b.size() < 4 || static_cast<uint8_t>(b[0]) != 0xFF || static_cast<uint8_t>(b[1]) != 0xD8) return std::nullopt;
  // JPEG segments until a start-of-frame, which holds the height then the width.
  size_t at = 2;
  // `at` stands on a segment's 0xFF; four bytes cover the marker and the length read below.
  while (at + 4 <= b.size()) {
    if (static_cast<uint8_t>(b[at]) != 0xFF) return std::nullopt;
    uint8_t marker = static_cast<uint8_t>(b[at + 1]);
    // Extra 0xFF bytes may pad a marker, so they are stepped over one at a time.
    if (marker == 0xFF) {
      ++at;
      continue;
    }
    uint32_t length = BigEndian(b, at + 2, 2);
    // C4, C8 and CC lie inside the start-of-frame range but mark other segments.
    bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 9 > b.size()) return std::nullopt;
      return std::pair{BigEndian(b, at + 7, 2), BigEndian(b, at + 5, 2)};
    }
    if (length < 2) return std::nullopt;
    // The length counts its own two bytes but not the marker's: a segment at 2 with length 16 puts
    // the next one at 20.
    at += 2 + length;
  }
  return std::nullopt;
}

// Takes ownership of `loaded` and frees it before checking the conversion, so callers must not
// touch it again, even after a throw.
Image FromSurface(SDL_Surface* loaded, const std::string& what) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, kRgbaFormat, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) throw EngineError("cannot read image " + what + ": " + SDL_GetError());
  Image image{rgba->w, rgba->h, std::vector<uint8_t>(static_cast<size_t>(rgba->w) * rgba->h * 4)};
  SDL_LockSurface(rgba);
  // Copied row by row, because a surface's pitch may exceed w * 4 while Image has no padding.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&image.rgba[static_cast<size_t>(y) * rgba->w * 4],
                static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}
}  // namespace

Image LoadPng(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) throw EngineError("cannot read image " + path + ": " + IMG_GetError());
  return FromSurface(loaded, path);
}

Image DecodeImage(std::string_view bytes, const std::string& what, int maxSide) {
  auto size = DeclaredSize(bytes);
  if (!size) throw EngineError("cannot read image " + what + ": it is no PNG or JPEG picture");
  // Compared unsigned, since a PNG can declare a side that would turn negative as an int. With
  // maxSide 2048, 2048 x 2048 passes and 2049 x 1 does not.
  if (size->first == 0 || size->second == 0 || size->first > static_cast<uint32_t>(maxSide) ||
      size->second > static_cast<uint32_t>(maxSide))
    throw EngineError("cannot read image " + what + ": " + std::to_string(size->first) + " x " +
                      std::to_string(size->second) + " pixels is more than " + std::to_string(maxSide) + " a side");
  // The stream reads `bytes` in place, so they must outlive the decoding. The 1 passed to
  // IMG_Load_RW makes it close the stream, on failure too.
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) throw EngineError("cannot read image " + what + ": " + SDL_GetError());
  SDL_Surface* loaded = IMG_Load_RW(source, 1);
  if (!loaded) throw EngineError("cannot read image " + what + ": " + IMG_GetError());
  if (loaded->w > maxSide || loaded->h > maxSide) {
    // This path never reaches FromSurface, so the surface is freed here.
    SDL_FreeSurface(loaded);
    throw EngineError("cannot read image " + what + ": it is larger than its header says");
  }
  return FromSurface(loaded, what);
}

void SavePng(const std::string& path, const Image& image) {
  // A buffer longer than w * h * 4 is accepted and its tail ignored; a shorter one would be read
  // past its end.
  if (image.w <= 0 || image.h <= 0 || image.rgba.size() < static_cast<size_t>(image.w) * image.h * 4)
    throw EngineError("cannot write image " + path + ": it has no pixels");
  // The surface only borrows the pixels; IMG_SavePNG does not change them.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.w, image.h,
                                                            32, image.w * 4, kRgbaFormat);
  if (!surface) throw EngineError("cannot write image " + path + ": " + SDL_GetError());
  int result = IMG_SavePNG(surface, path.c_str());
  // Freed before the result is tested, so both outcomes release the surface; the pixels stay with
  // `image`.
  SDL_FreeSurface(surface);
  if (result != 0) throw EngineError("cannot write image " + path + ": " + IMG_GetError());
}

}  // namespace sw
