// Drawables written in templates: their fields survive copying and the pool, and bad names fail where written.
#include <filesystem>
#include <fstream>

#include "platform/content/pool.hpp"
#include "platform/content/templates.hpp"
#include "platform/render/scene/sprite.hpp"
#include "platform/render/scene/trail_renderer.hpp"
#include "scene_fixture.hpp"

namespace sw {
namespace {

namespace fs = std::filesystem;

class Content : public test::SceneTest {
 protected:
  // The parent folders must exist first, because opening an ofstream does not create them. The
  // stream is a temporary, so the file is flushed and closed before the method returns and Load
  // can read it.
  void Write(const std::string& relative, const std::string& text) {
    fs::path path = root / "templates" / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  void Load() { Templates::LoadFolder((root / "templates").string()); }
  fs::path root = test::TempFolder() / "content";
};

TEST_F(Content, PooledCopiesKeepTheirDrawingFieldsAndStartTheirTrailAfresh) {
  // The image and the layer are written in another case than the catalog and the layer list use.
  // The checks below expect the listed spelling back.
  Write("Bullets/Streak.xml", R"(<object name="Streak">
  <Sprite image="WHITE" sortingLayer="enemybullet" order="3" blend="additive" color="#ff8000"/>
  <TrailRenderer time="0.5" minVertexDistance="0.1" sortingLayer="Effect"/>
</object>)");
  Load();
  Template streak("Bullets/Streak");
  Object& shot = Pool::Spawn(streak, {0, 0}, 0);
  auto& sprite = shot.Require<Sprite>();
  EXPECT_EQ(sprite.image.name(), "white");
  EXPECT_EQ(sprite.sortingLayerName(), "EnemyBullet");
  EXPECT_EQ(sprite.sortingLayer(), SortingLayers::Find("EnemyBullet"));
  EXPECT_EQ(sprite.order, 3);
  EXPECT_EQ(sprite.blend, BlendMode::Additive);
  EXPECT_EQ(sprite.color, Color::Hex(0xff8000));
  auto& trail = shot.Require<TrailRenderer>();
  EXPECT_EQ(trail.sortingLayerName(), "Effect");
  // Each step of 1 unit exceeds the minimum distance of 0.1, and three frames are far shorter than
  // the trail's 0.5 seconds. The spawn point and three steps therefore leave 4 points.
  for (int i = 1; i <= 3; ++i) {
    shot.transform().SetPosition({0, 1.f * i});
    world.Frame();
  }
  EXPECT_EQ(trail.pointCount(), 4u);

  Pool::Despawn(shot);
  Object& again = Pool::Spawn(streak, {5, 5}, 0);
  ASSERT_EQ(&again, &shot);  // the same object, reused
  // The trail reference is still good because the object is the same one. Only the new spawn place
  // is left of its points; the four from the first flight are gone.
  EXPECT_EQ(trail.pointCount(), 1u);
}

TEST_F(Content, UnknownLayerOrSpriteNamesFileAndLine) {
  Write("Bad/Layer.xml", "<object name=\"Layer\">\n  <Sprite image=\"white\" sortingLayer=\"Nowhere\"/>\n</object>");
  Write("Bad/Image.xml", "<object name=\"Image\">\n\n  <Sprite image=\"enemies/nope\"/>\n</object>");
  // Loading the folder accepts both bad files. The error comes only when the prototype is asked
  // for, so this call stays outside the try block.
  Load();
  struct Case {
    const char* name;
    int line;
    const char* expected;
  };
  for (const Case& c : {Case{"Bad/Layer", 2, "Nowhere"}, Case{"Bad/Image", 3, "enemies/nope"}}) {
    try {
      Templates::Prototype(c.name);
      // ADD_FAILURE lets the loop go on to the next case, where FAIL would leave the test.
      ADD_FAILURE() << c.name << " was accepted";
    } catch (const ContentError& e) {
      // The reported path starts at templates/, not at the temporary folder the file was written
      // to.
      EXPECT_EQ(e.file(), std::string("templates/") + c.name + ".xml");
      EXPECT_EQ(e.line(), c.line) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace sw
