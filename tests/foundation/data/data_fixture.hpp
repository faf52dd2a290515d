// The game's own data documents from the source tree, and a fresh preference store, for the data readers' tests.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/app/engine.hpp"
#include "platform/storage/pref_store.hpp"

namespace sw::test {

inline std::string SourceAssets() {
  return (std::filesystem::path(__FILE__).parent_path() / "../../../assets").lexically_normal().string();
}

class DataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("STARWAKE_ASSETS", SourceAssets().c_str(), 1);
    folder_ = std::filesystem::path(::testing::TempDir()) / ("data_test_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    ASSERT_TRUE(prefs.Open(folder_.string()).ok);
    Engine::Services services;
    services.prefs = &prefs;
    Engine::Install(services);
  }
  void TearDown() override {
    Engine::Install({});
    prefs.Close();
    std::filesystem::remove_all(folder_);
  }

  PrefStore prefs;

 private:
  std::filesystem::path folder_;
};

}  // namespace sw::test
