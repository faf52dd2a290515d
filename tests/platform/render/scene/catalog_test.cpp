// Sprite names: looked up without regard to case, sized from the manifest, and unknown ones refused by name.
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "platform/content/documents.hpp"
#include "platform/core/asset_paths.hpp"
#include "platform/render/scene/sprite.hpp"
#include "platform/render/scene/sprite_catalog.hpp"
#include "platform/render/scene/sprite_name.hpp"
#include "scene_fixture.hpp"

namespace sw {
namespace {

using Catalog = test::SceneTest;

TEST_F(Catalog, FindsAnyCaseAndSizesAtOneUnitPer192Pixels) {
  // The manifest spells this entry Ships/Ship with a size of 192 by 384 pixels, so 384 / 192 gives
  // the height of 2 units. The entry keeps the manifest's spelling, whatever case the caller used.
  const SpriteEntry& ship = SpriteCatalog::Main().Require("SHIPS/ship");
  EXPECT_EQ(ship.name, "Ships/Ship");
  EXPECT_EQ(ship.worldSize, (Vec2{1, 2}));
  EXPECT_EQ(ship.pivot, (Vec2{0.5f, 0.25f}));
  const SpriteEntry* panel = SpriteCatalog::Main().Find("ui/PANEL");
  ASSERT_NE(panel, nullptr);
  // The panel's border is 20, 24, 20, 24, so index 1 differs from both its neighbours and a
  // shifted index would show.
  EXPECT_EQ(panel->border[1], 24);
  // One letter more than a real name: the whole name must match. Find answers an unknown name with
  // null, where constructing a SpriteName throws.
  EXPECT_EQ(SpriteCatalog::Main().Find("ui/panels"), nullptr);
  EXPECT_EQ(SpriteName("ships/SHIP").name(), "Ships/Ship");
  EXPECT_TRUE(SpriteName().empty());
}

TEST_F(Catalog, UnknownSpriteIsAnErrorNamingIt) {
  try {
    SpriteName("ships/wasp");
    FAIL() << "an unknown sprite was accepted";
  } catch (const EngineError& e) {
    EXPECT_NE(std::string(e.what()).find("ships/wasp"), std::string::npos) << e.what();
  }
  auto& sprite = world.Create("s").Add<Sprite>();
  ReadXml(R"(<Sprite image="ui/panel" drawMode="sliced" size="2 1" blend="additive"/>)", sprite, "ok.xml");
  EXPECT_EQ(sprite.image.name(), "ui/panel");
  EXPECT_EQ(sprite.drawMode, ImageMode::Sliced);
  EXPECT_EQ(sprite.blend, BlendMode::Additive);
  try {
    ReadXml("<Sprite\n image=\"enemies/nope\"/>", sprite, "enemy.xml");
    FAIL() << "an unknown sprite was accepted from content";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file(), "enemy.xml");
    EXPECT_NE(std::string(e.what()).find("enemies/nope"), std::string::npos) << e.what();
  }
  EXPECT_THROW(ReadXml(R"(<Sprite maskInteraction="sometimes"/>)", sprite, "x.xml"), ContentError);
}

TEST_F(Catalog, MalformedManifestNamesFileAndSprite) {
  // This is well-formed JSON with a pivot but no size, so the load must fail on the entry's
  // content and not on its syntax.
  std::string path = test::WriteTempFile("bad.json", R"({"ships/ship": {"pivot": [0.5, 0.5]}})");
  try {
    SpriteCatalog::Main().Load(path);
    FAIL() << "a sprite without a size was accepted";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file(), path);
    EXPECT_NE(std::string(e.what()).find("ships/ship"), std::string::npos) << e.what();
  }
  EXPECT_THROW(SpriteCatalog::Main().Load(test::WriteTempFile("torn.json", "{\"a\": ")), ContentError);
  EXPECT_NE(SpriteCatalog::Main().Find("ui/panel"), nullptr);  // a failed load keeps what was there
}

// With nothing loaded by hand, the layers and sprites come from the baked tree beside the program.
TEST(BakedData, LayersAndSpritesLoadFromBesideTheProgram) {
  EXPECT_EQ(SortingLayers::Find("UI"), SortingLayers::Count() - 1);
  EXPECT_EQ(SortingLayers::Find("EnemyBullet"), SortingLayers::Count() - 2);  // above all but the HUD
  // The manifest is read here as plain text, so the expected name and width do not come from the
  // catalog under test.
  std::ifstream manifest((std::filesystem::path(AssetRoot()) / "sprites/manifest.json").string());
  std::stringstream text;
  text << manifest.rdbuf();
  std::smatch first;
  std::string json = text.str();
  // The pattern captures the first entry's name and the first number of its size, the width. An
  // entry written as "white": {"size": [8, 8] would give white and 8. It relies on the exact
  // spacing and on size being the entry's first field.
  ASSERT_TRUE(std::regex_search(json, first, std::regex("\"([^\"]+)\": \\{\"size\": \\[(\\d+)")));
  const SpriteEntry* entry = SpriteCatalog::Main().Find(first[1].str());
  ASSERT_NE(entry, nullptr) << first[1];
  EXPECT_FLOAT_EQ(entry->worldSize.x, std::stof(first[2]) / 192);
  // This test does not use the scene fixture, whose TearDown checks the error count, so it checks
  // the count itself.
  EXPECT_EQ(ErrorCount(), 0);
}

}  // namespace
}  // namespace sw
