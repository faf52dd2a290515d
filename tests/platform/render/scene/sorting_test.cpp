// The draw pass's order: sorting layer, then sorting group, then order in layer, then creation.
#include <string>
#include <vector>

#include "platform/content/documents.hpp"
#include "platform/render/scene/draw_scene.hpp"
#include "platform/render/scene/sorting_group.hpp"
#include "platform/render/scene/sprite.hpp"
#include "scene_fixture.hpp"

namespace sw {
namespace {

class Sorting : public test::SceneTest {
 protected:
  Sprite& Make(const std::string& name, const char* layer, int order, Transform* parent = nullptr) {
    auto& s = world.Create(name, parent).Add<Sprite>();
    s.SetSortingLayer(layer);
    s.order = order;
    return s;
  }
  // Joins the names from the first drawn, at the back, to the last, in front. CollectSorted is
  // static, so the order can be checked without a renderer or a DrawScene.
  static std::string Drawn() {
    std::vector<Drawable*> order;
    DrawScene::CollectSorted(order);
    std::string out;
    for (Drawable* d : order) out += (out.empty() ? "" : " ") + d->name();
    return out;
  }
};

TEST_F(Sorting, LayerBeatsOrderBeatsCreation) {
  Make("shotB", "EnemyBullet", -5);
  Make("player", "Player", 100);
  Make("shotA", "EnemyBullet", -5);
  Make("sky", "Background", 3);
  Make("hud", "UI", -100);
  Make("spark", "Effect", 0);
  Make("late", "Player", 99);
  // Late is created after player but has order 99 against 100, so it is drawn first. The two shots
  // tie on layer and order, so creation decides and shotB stays ahead of shotA.
  EXPECT_EQ(Drawn(), "sky late player spark shotB shotA hud");
}

TEST_F(Sorting, CreationOrderSurvivesRemovalAndOnlyActiveEnabledDraw) {
  Sprite& first = Make("first", "Default", 0);
  // An inactive object and a disabled component are two separate ways to be left out, so each has
  // its own sprite.
  Make("hidden", "Default", 0).object().SetActive(false);
  Make("off", "Default", 0).SetEnabled(false);
  Make("second", "Default", 0);
  Make("third", "Default", 0);
  first.object().Destroy();
  world.Frame();  // the last drawable, third, moves into the destroyed one's slot
  // By slot, third would now come ahead of second. The expected order shows that ties go by
  // creation and not by place in storage.
  EXPECT_EQ(Drawn(), "second third");
}

TEST_F(Sorting, GroupMembersSortTogetherAtTheGroupsPlace) {
  Make("before", "Player", -1);
  Object& ship = world.Create("ship");
  auto& group = ship.Add<SortingGroup>();
  // The group's order stays at 0, between before at -1 and after at 1, and its members take that
  // place together. Their own layers count only among themselves: glow is on UI, yet it is drawn
  // below above, which is on Effect.
  group.sortingLayer = SortingLayerId("Player");
  Make("hull", "Background", 5, &ship.transform());
  Make("glow", "UI", 0, &ship.transform());
  Make("wing", "Background", 1, &ship.transform());
  Make("after", "Player", 1);
  Make("above", "Effect", -9);
  EXPECT_EQ(Drawn(), "before wing hull glow after above");

  // Nested: an inner group stands among its outer group's members by its own layer and order.
  Object& turret = world.Create("turret", &ship.transform());
  // At Background 3 the turret falls between wing at 1 and hull at 5. Barrel's UI and 50 matter
  // only inside the turret's group.
  turret.Add<SortingGroup>().sortingLayer = SortingLayerId("Background");
  turret.Get<SortingGroup>()->order = 3;
  Make("barrel", "UI", 50, &turret.transform());
  EXPECT_EQ(Drawn(), "before wing barrel hull glow after above");

  // The turret's group is still enabled and now sorts at the top level, so barrel keeps its place
  // at Background 3 while glow rises to the UI layer.
  group.SetEnabled(false);  // members sort on their own again
  EXPECT_EQ(Drawn(), "wing barrel hull before after above glow");
}

TEST_F(Sorting, UnknownLayerIsAContentErrorWithFileAndLine) {
  Sprite& s = Make("s", "Default", 0);
  ReadXml("<Sprite order=\"4\" sortingLayer=\"enemybullet\"/>", s, "ok.xml");
  EXPECT_EQ(s.sortingLayerName(), "EnemyBullet");  // names ignore case
  EXPECT_EQ(s.order, 4);
  try {
    ReadXml("<Sprite\n  sortingLayer=\"Nowhere\"/>", s, "bad.xml");
    FAIL() << "an unknown layer was accepted";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file(), "bad.xml");
    EXPECT_EQ(e.line(), 1);
    EXPECT_NE(std::string(e.what()).find("Nowhere"), std::string::npos) << e.what();
  }
  EXPECT_THROW(s.SetSortingLayer("Nowhere"), EngineError);
  // Neither the failed read nor the failed setter changed the layer that the good document set.
  EXPECT_EQ(s.sortingLayerName(), "EnemyBullet");
}

TEST_F(Sorting, LayerFileErrorsNameTheFile) {
  std::string dup = test::WriteTempFile("dup.xml",
                                        "<sortingLayers>\n  <layer name=\"Default\"/>\n  <layer name=\"default\"/>\n"
                                        "</sortingLayers>\n");
  try {
    SortingLayers::Load(dup);
    FAIL() << "a repeated layer was accepted";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file(), dup);
    EXPECT_EQ(e.line(), 3);
  }
  EXPECT_THROW(
      SortingLayers::Load(test::WriteTempFile("none.xml", "<sortingLayers><layer name=\"Sky\"/></sortingLayers>")),
      ContentError);                                                             // no Default layer
  // Both failed loads must leave the earlier list in force, with EnemyBullet still directly below
  // UI.
  EXPECT_EQ(SortingLayers::Find("EnemyBullet"), SortingLayers::Find("UI") - 1);  // the list is unchanged
}

}  // namespace
}  // namespace sw
