// Finding the baked assets from the running program.
#include "platform/core/asset_paths.hpp"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/core/errors.hpp"

namespace sw {
namespace {
namespace fs = std::filesystem;

// Resolves the folder of baked assets from an override or from the program's own location.
// AssetRoot gathers the environment variable and the executable's path and hands both to
// FindAssetRoot, which checks the candidates on disk and throws when none is a folder.
constexpr const char* kOverrideVariable = "STARWAKE_ASSETS";
constexpr const char* kBuildTreeFolder = "assets";
constexpr const char* kInstalledFolder = "../share/starwake/assets";

bool IsFolder(const fs::path& path) {
  std::error_code error;
  // With the error_code overload, a missing or unreadable path gives false instead of an
  // exception, so the search can go on.
  return fs::is_directory(path, error);
}
}  // namespace

std::string FindAssetRoot(const std::string& programFolder, const std::string& overrideFolder) {
  if (!overrideFolder.empty()) {
    // A wrong override throws here and never falls back to the folders beside the program.
    if (!IsFolder(overrideFolder)) {
      throw EngineError(fmt::format("{} names {}, which is not a folder", kOverrideVariable, overrideFolder));
    }
    // Absolute, so that the answer holds if the working folder changes later.
    fs::path root = fs::absolute(overrideFolder).lexically_normal();
    // "/data/assets/" has an empty filename, and its parent path is "/data/assets".
    if (!root.has_filename()) root = root.parent_path();  // a trailing slash
    return root.string();
  }
  const fs::path program(programFolder);
  for (const char* relative : {kBuildTreeFolder, kInstalledFolder}) {
    // Normalising folds the "..", so /opt/bin leads to /opt/share/starwake/assets.
    const fs::path candidate = (program / relative).lexically_normal();
    if (IsFolder(candidate)) return candidate.string();
  }
  throw EngineError(fmt::format("no assets beside the program: looked in {} and {}; set {} to their folder",
                                (program / kBuildTreeFolder).lexically_normal().string(),
                                (program / kInstalledFolder).lexically_normal().string(), kOverrideVariable));
}

std::string AssetRoot() {
  const char* overrideFolder = std::getenv(kOverrideVariable);
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) throw EngineError(fmt::format("cannot find the running program: {}", error.message()));
  // A std::string cannot be built from null, so an unset variable becomes the empty override.
  return FindAssetRoot(program.parent_path().string(), overrideFolder ? overrideFolder : "");
}

}  // namespace sw
