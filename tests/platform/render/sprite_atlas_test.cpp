/*
 * Runs sprites from PNG files and a JSON manifest through to atlas pages and drawn pixels. The
 * fixture writes a real folder for each of its tests, which then builds its own SpriteAtlas there,
 * gets ids from Load or Make and asks with them for info or a placement. The files must be on disk
 * before the atlas reads them. The last test runs on the render fixture instead, so it makes and
 * removes a folder of its own and draws through a renderer tied to its own atlas.
 */
#include "platform/render/sprite_atlas.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/errors.hpp"
#include "platform/render/atlas_page.hpp"
#include "platform/render/image.hpp"
#include "render_fixture.hpp"

namespace sw::test {
namespace {

namespace fs = std::filesystem;

// A sprite folder written at test time: PNGs (one in a subfolder, one with capitals) and a manifest.
class SpriteFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folders.
    folder = fs::temp_directory_path() / ("starwake_sprites_" + std::to_string(getpid()));
    fs::create_directories(folder / "enemies");
    Write("Ship.png", 192, 96, {255, 255, 255, 255});
    Write("enemies/wasp.png", 10, 20, {255, 0, 0, 128});
    Write("panel.png", 30, 30, {0, 0, 255, 255});
    // The stream is a temporary, so the manifest is flushed and closed at the end of this
    // statement. The key "Panel" differs in case from panel.png on purpose, and "bad" gives one
    // number where a pivot needs two.
    std::ofstream(folder / "manifest.json")
        << R"({"ship": {"pivot": [0.5, 0.25]}, "Panel": {"border": [4, 5, 6, 7]}, "bad": {"pivot": [1]}})";
    Write("bad.png", 4, 4, {0, 0, 0, 255});
  }
  void TearDown() override { fs::remove_all(folder); }

  void Write(const std::string& name, int w, int h, Rgba c) {
    SavePng((folder / name).string(), Image{w, h, Solid(w, h, c)});
  }

  fs::path folder;
};

TEST_F(SpriteFolder, LoadsByNameInAnyCaseWithManifestPivotAndBorder) {
  SpriteAtlas atlas(folder.string());
  SpriteId ship = atlas.Load("SHIP");
  EXPECT_EQ(atlas.Load("ship"), ship);
  EXPECT_EQ(atlas.Find("sHiP"), ship);
  const SpriteInfo& info = atlas.Info(ship);
  EXPECT_EQ(info.pivot, (Vec2{0.5f, 0.25f}));
  // The file is 192 x 96 pixels, so 192 / 192 = 1 wide and 96 / 192 = 0.5 high.
  EXPECT_EQ(info.worldSize, (Vec2{1.f, 0.5f}));  // 192 pixels to a unit
  EXPECT_EQ(atlas.Info(atlas.Load("panel")).border, (SliceBorder{4, 5, 6, 7}));
  const SpriteInfo& wasp = atlas.Info(atlas.Load("Enemies/Wasp"));
  EXPECT_EQ(wasp.pivot, (Vec2{0.5f, 0.5f}));  // no manifest entry: centred, no border
  EXPECT_EQ(wasp.border, SliceBorder{});
}

TEST_F(SpriteFolder, UnknownSpritesAndBadEntriesAreErrorsNamingThem) {
  SpriteAtlas atlas(folder.string());
  try {
    atlas.Load("enemies/hornet");
    FAIL() << "loaded a sprite that does not exist";
  } catch (const EngineError& e) {
    EXPECT_NE(std::string(e.what()).find("enemies/hornet"), std::string::npos) << e.what();
  }
  try {
    // The picture bad.png itself exists, so the error comes from its manifest entry. It must come
    // from Load: a throw from the constructor above would escape the try blocks and fail the test.
    atlas.Load("bad");
    FAIL() << "read a pivot of one number";
  } catch (const EngineError& e) {
    EXPECT_NE(std::string(e.what()).find("bad"), std::string::npos) << e.what();
  }
}

TEST_F(SpriteFolder, PacksIntoOnePagePremultipliedWithoutOverlap) {
  SpriteAtlas atlas(folder.string());
  std::vector<SpriteId> ids = {atlas.Load("ship"), atlas.Load("enemies/wasp"), atlas.Load("panel")};
  for (int i = 0; i < 60; ++i)
    ids.push_back(atlas.Make("made" + std::to_string(i), Solid(40, 30, {0, 255, 0, 255}), 40, 30));
  std::vector<Rect> placed;
  for (SpriteId id : ids) {
    const AtlasPlacement& p = atlas.Placement(id);
    EXPECT_EQ(p.page, 0);
    // Two rectangles overlap when each starts before the other ends, on both axes. The comparisons
    // are strict, so sprites may share an edge.
    for (const Rect& other : placed)
      EXPECT_FALSE(p.uv.x < other.x + other.w && other.x < p.uv.x + p.uv.w && p.uv.y < other.y + other.h &&
                   other.y < p.uv.y + p.uv.h);
    placed.push_back(p.uv);
  }
  EXPECT_EQ(atlas.PageCount(), 1);
  // The half-transparent red wasp is stored as half red.
  const AtlasPlacement& wasp = atlas.Placement(ids[1]);
  // The placement is a fraction of the page, so multiplying by the page size gives pixels. Five
  // pixels further in lies inside the 10 x 20 wasp, away from its edges.
  int x = static_cast<int>(wasp.uv.x * SpriteAtlas::kPageSize) + 5,
      y = static_cast<int>(wasp.uv.y * SpriteAtlas::kPageSize) + 5;
  // Pixels are stored row by row at four bytes each, so the index is (y * page size + x) * 4. The
  // cast makes the sum run in size_t.
  const uint8_t* px = &atlas.Page(0).pixels()[(static_cast<size_t>(y) * SpriteAtlas::kPageSize + x) * 4];
  // Red 255 at alpha 128 becomes 255 * 128 / 255 = 128, give or take one for rounding, while alpha
  // itself stays 128.
  EXPECT_NEAR(px[0], 128, 1);
  EXPECT_EQ(px[3], 128);
  // More than a page's worth spills into a second page.
  for (int i = 0; i < 5; ++i) atlas.Make("big" + std::to_string(i), Solid(1000, 1000, {1, 2, 3, 255}), 1000, 1000);
  atlas.Placement(ids[0]);
  EXPECT_GE(atlas.PageCount(), 2);
  // The loop above took "made0", so the same name in capitals must be refused.
  EXPECT_THROW(atlas.Make("MADE0", Solid(2, 2, {}), 2, 2), EngineError);  // names are taken in any case
}

TEST_F(RenderTest, LoadedSpritesDrawAtTheirPivot) {
  // A unit sprite whose pivot is its bottom-left corner covers the unit above and right of its position.
  fs::path folder = fs::temp_directory_path() / ("starwake_pivot_" + std::to_string(getpid()));
  fs::create_directories(folder);
  SavePng((folder / "corner.png").string(), Image{192, 192, Solid(192, 192, {255, 0, 0, 255})});
  std::ofstream(folder / "manifest.json") << R"({"corner": {"pivot": [0, 0]}})";
  SpriteAtlas sprites(folder.string());
  Renderer r(*window, sprites, *glyphs);
  r.BeginFrame();
  SpriteDraw d;
  d.sprite = sprites.Load("corner");
  r.Submit(d);
  r.EndFrame();
  Image image = r.ReadPixels();
  // No fixture clears this folder, so it goes once the pixels have been read back, before the
  // checks.
  fs::remove_all(folder);
  // With the pivot at (0, 0) the sprite covers 0 to 1 on both axes. The first point is inside, and
  // the other two each lie half a unit past one edge, left and below.
  EXPECT_GT(At(image, {0.5f, 0.5f}).r, 200);
  EXPECT_LT(At(image, {-0.5f, 0.5f}).r, 50);
  EXPECT_LT(At(image, {0.5f, -0.5f}).r, 50);
}

}  // namespace
}  // namespace sw::test
