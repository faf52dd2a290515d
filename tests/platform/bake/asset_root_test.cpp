// Finding the baked assets from the program's folder, in a build tree, an install and by override.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/asset_paths.hpp"
#include "platform/core/errors.hpp"

namespace sw {
namespace {
namespace fs = std::filesystem;

// A scratch folder laid out like a build tree or an install, with the program in bin/.
class AssetRootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("starwake-assets-" + std::to_string(getpid()));
    fs::create_directories(root_ / "bin");
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string Make(const std::string& relative) {
    fs::create_directories(root_ / relative);
    return (root_ / relative).string();
  }
  std::string Bin() const { return (root_ / "bin").string(); }

  fs::path root_;
};

TEST_F(AssetRootTest, PrefersTheBuildTreeThenTheInstall) {
  EXPECT_THROW(FindAssetRoot(Bin(), ""), EngineError);
  const std::string installed = Make("share/starwake/assets");
  EXPECT_EQ(FindAssetRoot(Bin(), ""), installed);
  const std::string built = Make("bin/assets");
  EXPECT_EQ(FindAssetRoot(Bin(), ""), built);
}

TEST_F(AssetRootTest, OverrideWinsAndMustExist) {
  Make("bin/assets");
  const std::string elsewhere = Make("elsewhere");
  EXPECT_EQ(FindAssetRoot(Bin(), elsewhere + "/"), elsewhere);
  EXPECT_THROW(FindAssetRoot(Bin(), (root_ / "missing").string()), EngineError);
}

TEST_F(AssetRootTest, ReadsTheOverrideFromTheEnvironment) {
  const std::string elsewhere = Make("elsewhere");
  ASSERT_EQ(setenv("STARWAKE_ASSETS", elsewhere.c_str(), 1), 0);
  EXPECT_EQ(AssetRoot(), elsewhere);
  ASSERT_EQ(unsetenv("STARWAKE_ASSETS"), 0);
  // The tests run from the build tree, whose assets folder lies beside them.
  EXPECT_EQ(fs::path(AssetRoot()), fs::read_symlink("/proc/self/exe").parent_path() / "assets");
}

}  // namespace
}  // namespace sw
