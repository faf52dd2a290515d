// The collider layer file: the shipped one, names regardless of case, and errors that name file and line.
#include "platform/physics/layer_matrix.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/errors.hpp"

namespace sw {
namespace {

// Cuts the compiler's path to this source at the last "tests/platform/physics/" and appends the
// asset path, so the working directory does not matter when __FILE__ is absolute.
std::string ShippedFile() {
  std::string here = __FILE__;
  return here.substr(0, here.rfind("tests/platform/physics/")) + "assets/data/physics_layers.xml";
}

TEST(LayerMatrix, ShippedLayersKeepBulletsApart) {
  LayerMatrix m = LayerMatrix::Load(ShippedFile());
  const char* names[] = {"Default",     "UI",     "Player", "PlayerBullet", "Enemy",
                         "EnemyBullet", "Pickup", "Ground", "Boundary",     "Effect"};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(m.Name(i), names[i]);
  auto meets = [&](const char* a, const char* b) { return m.Meets(m.IndexOf(a), m.IndexOf(b)); };
  EXPECT_TRUE(meets("player", "ENEMYBULLET"));
  EXPECT_TRUE(meets("EnemyBullet", "Player"));
  EXPECT_TRUE(meets("PlayerBullet", "Enemy"));
  EXPECT_TRUE(meets("Pickup", "Player"));
  EXPECT_FALSE(meets("PlayerBullet", "EnemyBullet"));
  EXPECT_FALSE(meets("EnemyBullet", "EnemyBullet"));
  EXPECT_FALSE(meets("PlayerBullet", "Player"));
  EXPECT_FALSE(meets("Effect", "Player"));
  // MaskOf gives the layer's own bit, not the layers it meets: Enemy is index 4, so the mask is 1
  // << 4 = 16, without bit 3 for the PlayerBullet it collides with.
  EXPECT_EQ(m.MaskOf("enemy"), 1u << 4);
  EXPECT_EQ(m.IndexOf("Nothing"), -1);
  EXPECT_THROW(m.MaskOf("Nothing"), EngineError);
}

TEST(LayerMatrix, BadFilesNameFileAndLine) {
  struct Case {
    const char* text;
    int line;
  } cases[] = {
      {"<layers>\n  <layer name=\"Player\" meets=\"Enemy\"/>\n  <layer name=\"Enemy\" meets=\"Ghost\"/>\n</layers>", 3},
      {"<layers>\n  <layer name=\"A\"/>\n  <layer name=\"a\"/>\n</layers>", 3},
      {"<layers>\n\n  <layer/>\n</layers>", 3},
      {"<layers>\n  <mask/>\n</layers>", 2},
      {"<layers>\n  <layer name=\"A\"/>\n  <layer name=\"B\" meet=\"A\"/>\n</layers>", 3},
      {"<layers>\n  <layer name=\"A\">\n</layers>", 3},
  };
  for (const Case& c : cases) {
    try {
      LayerMatrix::Parse(c.text, "layers.xml");
      // Reached only when Parse accepts the text. An exception of another type escapes the catch
      // and fails the test too.
      ADD_FAILURE() << c.text;
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file(), "layers.xml");
      EXPECT_EQ(e.line(), c.line) << e.what();
    }
  }
  EXPECT_THROW(LayerMatrix::Load("no-such-layers.xml"), ContentError);
}

}  // namespace
}  // namespace sw
