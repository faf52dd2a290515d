// The real game's runtime for tests: started with its baked content on an offscreen context, silent, with a data
// folder of its own per test, and pictures of its frames saved when STARWAKE_SHOTS names a folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "platform/app/engine.hpp"
#include "platform/app/runtime.hpp"
#include "platform/core/world.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/scene/scene_camera.hpp"
#include "support/test_folder.hpp"

namespace sw::test {

class OffscreenRuntime : public ::testing::Test {
 protected:
  // The game lets its data folder go before the folder is removed.
  ~OffscreenRuntime() override {
    runtime.reset();
    std::error_code ec;
    if (!dataDir.empty()) std::filesystem::remove_all(dataDir, ec);
  }
  void SetUp() override {
    namespace fs = std::filesystem;
    RuntimeOptions options;
    // A folder per test: a second game on one folder is refused, and tests may run side by side.
    dataDir = test::TestFolder();
    options.dataDir = dataDir.string();
    options.silent = true;
    options.seed = 7;
    runtime = std::make_unique<Runtime>(options);
    ASSERT_TRUE(runtime->Start()) << runtime->error();
    World::Get().Create("Camera").Add<SceneCamera>();
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) runtime->Step();
  }
  // Saves the current frame as NAME.png in the STARWAKE_SHOTS folder, when one is named.
  void Shot(const std::string& name) {
    const char* folder = std::getenv("STARWAKE_SHOTS");
    if (!folder || !Engine::renderer()) return;
    runtime->Draw(1);
    Engine::renderer()->SavePng((std::filesystem::path(folder) / (name + ".png")).string());
  }

  std::unique_ptr<Runtime> runtime;
  std::filesystem::path dataDir;
};

}  // namespace sw::test
