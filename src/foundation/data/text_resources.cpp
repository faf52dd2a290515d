/*
 * Turns a resource name into the text of a file. Locate walks the name folder by folder below the
 * data folder, with Entry matching each part, and Find reads the file it arrives at. Nothing is
 * cached, so each call searches the disk again. Find reports a miss as an empty optional, which
 * Load turns into an exception.
 */
#include "foundation/data/text_resources.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/asset_paths.hpp"
#include "platform/core/errors.hpp"

namespace sw {
namespace {
namespace fs = std::filesystem;

constexpr const char* kDataFolder = "data";
constexpr const char* kExtensions[] = {".xml", ".json"};

// The casts are needed because tolower is undefined for negative char values. Passing both ends
// makes texts of different length unequal.
bool SameLetters(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// The entry of `folder` named `name` in any case, preferring the exact spelling.
std::optional<fs::path> Entry(const fs::path& folder, std::string_view name, bool wantFolder) {
  // With an error code the file system calls report a missing folder as a plain miss instead of
  // throwing.
  std::error_code error;
  if (fs::path exact = folder / std::string(name);
      wantFolder ? fs::is_directory(exact, error) : fs::is_regular_file(exact, error))
    return exact;
  // Reached only without an exact match. If several entries differ just in case, the first one
  // listed wins, and the listing order is unspecified.
  fs::directory_iterator it(folder, error), end;
  for (; !error && it != end; it.increment(error)) {
    bool kindFits = wantFolder ? it->is_directory(error) : it->is_regular_file(error);
    if (kindFits && SameLetters(it->path().filename().string(), name)) return it->path();
  }
  return std::nullopt;
}

// "MainShip/mainship1" enters the folder MainShip and leaves mainship1 as the leaf. A name ending
// in a slash has an empty leaf and finds nothing.
std::optional<fs::path> Locate(std::string_view name) {
  fs::path folder = fs::path(AssetRoot()) / kDataFolder;
  size_t start = 0;
  for (size_t slash = name.find('/'); slash != std::string_view::npos; slash = name.find('/', start)) {
    auto next = Entry(folder, name.substr(start, slash - start), true);
    if (!next) return std::nullopt;
    folder = *next;
    start = slash + 1;
  }
  std::string_view leaf = name.substr(start);
  if (leaf.empty()) return std::nullopt;
  // The order matters: when both files exist, the .xml one is taken.
  for (const char* extension : kExtensions)
    if (auto file = Entry(folder, std::string(leaf) + extension, false)) return file;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> TextResources::Find(std::string_view name) {
  auto path = Locate(name);
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string TextResources::Load(std::string_view name) {
  if (auto text = Find(name)) return *std::move(text);
  throw EngineError("no text resource \"" + std::string(name) + "\" in the game data");
}

}  // namespace sw
