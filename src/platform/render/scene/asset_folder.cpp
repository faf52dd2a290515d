// The baked tree sits beside the programs: the build writes build/assets next to build/starwake and the tests.
#include "platform/render/scene/asset_folder.hpp"

#include <SDL.h>

#include <memory>

namespace sw {

std::string BakedAssetPath(std::string_view relative) {
  std::unique_ptr<char, void (*)(void*)> base(SDL_GetBasePath(), SDL_free);
  std::string path = base ? base.get() : "./";
  if (!path.empty() && path.back() != '/') path += '/';
  return path + "assets/" + std::string(relative);
}

}  // namespace sw
