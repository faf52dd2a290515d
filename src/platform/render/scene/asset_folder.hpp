// Where the drawing code finds baked files when no one names them: the assets folder beside the program.
#pragma once

#include <string>
#include <string_view>

namespace sw {

// `relative` inside the baked assets folder, e.g. "sprites/manifest.json".
std::string BakedAssetPath(std::string_view relative);

}  // namespace sw
