// Every test program works in a temporary folder of its own, which goes with all it holds when the program ends:
// what tests make under the temporary directory (TMPDIR, and the test framework's TEST_TMPDIR) lands there, so a
// run leaves the machine's temporary directory as it found it, even when a test fails before its own clean-up.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace sw::test {
namespace {
namespace fs = std::filesystem;

fs::path gRoot;
pid_t gOwner = 0;

// Only the program that made the folder removes it: a forked child that exits must leave it to its parent.
void RemoveRoot() {
  if (gRoot.empty() || getpid() != gOwner) return;
  std::error_code ec;
  fs::remove_all(gRoot, ec);
  gRoot.clear();
}

// Made when the tests start, not when they are listed.
class TempRoot : public ::testing::Environment {
 public:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "starwake-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr) << "cannot make a temporary folder in " << fs::temp_directory_path();
    gRoot = pattern;
    gOwner = getpid();
    setenv("TMPDIR", pattern.c_str(), 1);
    setenv("TEST_TMPDIR", pattern.c_str(), 1);
    std::atexit(&RemoveRoot);  // a program that ends early, through exit(), still removes it
  }
  void TearDown() override { RemoveRoot(); }
};

const bool kInstalled = [] {
  ::testing::AddGlobalTestEnvironment(new TempRoot);
  return true;
}();

}  // namespace
}  // namespace sw::test
