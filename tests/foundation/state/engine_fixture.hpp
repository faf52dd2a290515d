// A test's own engine services: a preference store in a fresh data folder, a clock stopped at a known moment in a
// known time zone, and the device facts. Removed again when the test ends.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/app/engine.hpp"
#include "platform/core/clock.hpp"
#include "platform/core/device.hpp"
#include "platform/storage/pref_store.hpp"

namespace sw::test {

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "starwake-state-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    ASSERT_TRUE(prefs.Open(dir.string()).ok);
    clock.SetUtcOffset(std::chrono::hours(7));
    clock.SetLocal(*Clock::Parse("2026-03-02 09:30:00"));
    Engine::Services services;
    services.prefs = &prefs;
    services.clock = &clock;
    services.device = &device;
    Engine::Install(services);
  }
  void TearDown() override {
    Engine::Install(Engine::Services{});
    prefs.Close();
    std::filesystem::remove_all(dir);
  }
  void WriteFile(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

  std::filesystem::path dir;
  PrefStore prefs;
  Clock clock;
  Device device;
};

}  // namespace sw::test
