// A preference store of its own for each test, so the wallet and the card counts start empty.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/engine.hpp"

namespace sw::test {

class WalletTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() / ("wallet_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    ASSERT_TRUE(prefs.Open((root_ / "data").string()).ok);
    Engine::Install({.prefs = &prefs});
  }
  void TearDown() override {
    Engine::Install({});
    std::filesystem::remove_all(root_);
  }
  PrefStore prefs;

 private:
  std::filesystem::path root_;
};

}  // namespace sw::test
