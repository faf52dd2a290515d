#include "platform/render/image.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

#include "platform/core/errors.hpp"

namespace sw {

namespace {
// RGBA bytes in memory order, whatever the machine's endianness.
constexpr Uint32 kRgbaFormat = SDL_PIXELFORMAT_RGBA32;
}  // namespace

Image LoadPng(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) throw EngineError("cannot read image " + path + ": " + IMG_GetError());
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, kRgbaFormat, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) throw EngineError("cannot read image " + path + ": " + SDL_GetError());
  Image image{rgba->w, rgba->h, std::vector<uint8_t>(static_cast<size_t>(rgba->w) * rgba->h * 4)};
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&image.rgba[static_cast<size_t>(y) * rgba->w * 4],
                static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

void SavePng(const std::string& path, const Image& image) {
  if (image.w <= 0 || image.h <= 0 || image.rgba.size() < static_cast<size_t>(image.w) * image.h * 4)
    throw EngineError("cannot write image " + path + ": it has no pixels");
  // The surface only borrows the pixels; IMG_SavePNG does not change them.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.w, image.h,
                                                            32, image.w * 4, kRgbaFormat);
  if (!surface) throw EngineError("cannot write image " + path + ": " + SDL_GetError());
  int result = IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  if (result != 0) throw EngineError("cannot write image " + path + ": " + IMG_GetError());
}

}  // namespace sw
