// Where the baked assets are, wherever the game was started from.
#pragma once

#include <string>

namespace sw {

// The folder of baked assets. The environment variable STARWAKE_ASSETS overrides (made absolute); otherwise it
// is the first folder that exists of <program folder>/assets (a build tree) and
// <program folder>/../share/starwake/assets (an installed game), the program being /proc/self/exe.
// Throws EngineError when there is none.
std::string AssetRoot();

// AssetRoot's search from a given program folder and override (empty for none).
std::string FindAssetRoot(const std::string& programFolder, const std::string& overrideFolder);

}  // namespace sw
