// A data folder of the running test's own: named after the test and the process, since the same test may run
// in several builds at once and a second game on one folder is refused.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace sw::test {

inline std::filesystem::path TestFolder() {
  return std::filesystem::path(::testing::TempDir()) /
         (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
          std::to_string(::getpid()));
}

}  // namespace sw::test
