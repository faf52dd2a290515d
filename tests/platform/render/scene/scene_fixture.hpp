// The game's sorting layers and a small sprite catalog, for tests of the scene's drawables.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/errors.hpp"
#include "platform/core/world.hpp"
#include "platform/render/scene/sorting_layers.hpp"
#include "platform/render/scene/sprite_catalog.hpp"

namespace sw::test {

// A manifest as the bake writes it: 192 pixels to a world unit.
inline constexpr const char* kManifest = R"({
  "Ships/Ship": {"size": [192, 384], "pivot": [0.5, 0.25], "border": [0, 0, 0, 0]},
  "ui/panel": {"size": [96, 96], "pivot": [0.5, 0.5], "border": [20, 24, 20, 24]},
  "white": {"size": [8, 8], "pivot": [0.5, 0.5], "border": [0, 0, 0, 0]},
  "grey": {"size": [8, 8], "pivot": [0.5, 0.5], "border": [0, 0, 0, 0]},
  "red": {"size": [8, 8], "pivot": [0.5, 0.5], "border": [0, 0, 0, 0]}
})";

// A folder of this test process's own, as test cases run side by side.
inline std::filesystem::path TempFolder() {
  auto folder = std::filesystem::path(::testing::TempDir()) / ("scene_test_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  return folder;
}

inline std::string WriteTempFile(const std::string& name, const std::string& text) {
  std::string path = (TempFolder() / name).string();
  std::ofstream(path) << text;
  return path;
}

// The game's own sorting layers, from the source tree, and the manifest above.
inline void LoadSceneData() {
  SortingLayers::Load(
      (std::filesystem::path(__FILE__).parent_path() / "../../../../assets/data/sorting_layers.xml").string());
  SpriteCatalog::Main().Load(WriteTempFile("manifest.json", kManifest));
}

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadSceneData(); }
  void TearDown() override { EXPECT_EQ(ErrorCount(), 0); }

  World& world = World::Get();
};

}  // namespace sw::test
