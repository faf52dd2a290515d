/*
 * Checks the way from encoded picture bytes to a decoded image and on to a named sprite. The
 * fixture paints a small red picture, encodes it as PNG and JPEG through files in a folder of this
 * process's own, and keeps the bytes in memory. Two tests hand those bytes, whole or damaged, to
 * DecodeImage with a size limit. The last passes them with a key to MakeSpriteFromBytes, then
 * looks the returned name up in the shared catalog and in a local atlas.
 */
#include "platform/render/scene/made_sprites.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/errors.hpp"
#include "platform/render/image.hpp"
#include "platform/render/scene/sprite_catalog.hpp"

namespace sw {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Pictures encoded as a download would bring them.
class PictureBytes : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("starwake_made_" + std::to_string(getpid()));
    fs::create_directories(folder);
    Image red{6, 4, std::vector<uint8_t>(6 * 4 * 4, 0)};
    for (size_t i = 0; i < red.rgba.size(); i += 4) red.rgba[i] = red.rgba[i + 3] = 255;
    SavePng((folder / "red.png").string(), red);
    png = ReadAll(folder / "red.png");
    // The surface borrows the pixels of red instead of copying them, so red must outlive it. The
    // pitch of 24 is 6 pixels of 4 bytes.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(red.rgba.data(), 6, 4, 32, 24, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SaveJPG(s, (folder / "red.jpg").string().c_str(), 90), 0);
    SDL_FreeSurface(s);
    jpeg = ReadAll(folder / "red.jpg");
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path folder;
  std::string png, jpeg;
};

TEST_F(PictureBytes, PngAndJpegDecodeToTheirSize) {
  for (const std::string* bytes : {&png, &jpeg}) {
    Image image = DecodeImage(*bytes, "test", 64);
    EXPECT_EQ(image.w, 6);
    EXPECT_EQ(image.h, 4);
    // JPEG is lossy, so the channels are held to loose bounds instead of exactly 255 and 0.
    EXPECT_GT(image.At(2, 2)[0], 200);
    EXPECT_LT(image.At(2, 2)[2], 60);
  }
}

TEST_F(PictureBytes, WhatIsNoPictureOrTooLargeIsRefusedBeforeDecoding) {
  std::string tall = png;
  // A PNG has 8 signature bytes, 4 of chunk length, 4 of chunk type and 4 of width before the
  // height, whose highest byte is therefore at index 20.
  tall[20] = 0x7f;  // the height field of the header: now over two billion rows
  // Twelve bytes hold the signature and the first chunk's length but stop short of the width and
  // height.
  std::string cut = png.substr(0, 12);
  for (const std::string& bytes : {std::string("<html>no</html>"), std::string(), cut, tall})
    EXPECT_THROW(DecodeImage(bytes, "test", 64), EngineError);
  EXPECT_THROW(DecodeImage(jpeg, "test", 5), EngineError);  // six pixels wide
}

TEST_F(PictureBytes, AMadeSpriteIsNamedInTheCatalogAndTheAtlasOnceAKey) {
  SpriteAtlas atlas("");
  SpriteName first = MakeSpriteFromBytes(&atlas, "http://pictures/a.png", png, {0.5f, 0.5f}, 100);
  // These bytes are no picture and would throw if decoded, so the call can succeed only by finding
  // the key first.
  SpriteName again = MakeSpriteFromBytes(&atlas, "http://pictures/a.png", "not decoded again", {0.5f, 0.5f}, 100);
  EXPECT_EQ(first, again);
  const SpriteEntry* entry = SpriteCatalog::Main().Find(first.name());
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->pixelW, 6);
  // This sprite uses the 100 pixels per unit passed in, not the manifest's 192: 6 / 100 is 0.06
  // wide and 4 / 100 is 0.04 high.
  EXPECT_FLOAT_EQ(entry->worldSize.x, 0.06f);
  SpriteId id = atlas.Find(first.name());
  ASSERT_TRUE(id.valid());
  EXPECT_FLOAT_EQ(atlas.Info(id).worldSize.y, 0.04f);

  // The atlas may be null; the sprite still gets a name of its own.
  SpriteName other = MakeSpriteFromBytes(nullptr, "http://pictures/b.jpg", jpeg, {0.5f, 0.5f}, 100);
  EXPECT_NE(other, first);
  EXPECT_THROW(MakeSpriteFromBytes(nullptr, "http://pictures/c", "garbage", {0.5f, 0.5f}, 100), EngineError);
}

}  // namespace
}  // namespace sw
