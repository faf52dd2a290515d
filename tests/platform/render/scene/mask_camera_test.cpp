// Which sprites a mask reaches, and the camera's view as known without a renderer.
#include "platform/render/scene/scene_camera.hpp"
#include "platform/render/scene/sorting_group.hpp"
#include "platform/render/scene/sprite.hpp"
#include "platform/render/scene/sprite_mask.hpp"
#include "scene_fixture.hpp"

namespace sw {
namespace {

using MaskReach = test::SceneTest;

TEST_F(MaskReach, ByCustomRangeAndSortingGroup) {
  auto& mask = world.Create("mask").Add<SpriteMask>();
  mask.customRange = true;
  mask.backLayer = SortingLayerId("Enemy");
  mask.frontLayer = SortingLayerId("Enemy");
  // The lower order is left at its default. The cases show that both ends count as inside: 0 and
  // 10 are reached, -1 and 11 are not.
  mask.frontOrder = 10;
  auto& sprite = world.Create("s").Add<Sprite>();
  struct Case {
    const char* layer;
    int order;
    bool reached;
  };
  // The layer is compared before the order, so Ground at 50 is still behind the range and Player
  // at -50 still in front of it.
  for (const Case& c : {Case{"Enemy", 0, true}, Case{"Enemy", 10, true}, Case{"Enemy", 11, false},
                        Case{"Enemy", -1, false}, Case{"Ground", 50, false}, Case{"Player", -50, false}}) {
    sprite.SetSortingLayer(c.layer);
    sprite.order = c.order;
    EXPECT_EQ(mask.Reaches(sprite, nullptr), c.reached) << c.layer << " " << c.order;
  }
  // The sprite is still as the last case left it, on Player and out of range. Without the custom
  // range the mask reaches it all the same.
  mask.customRange = false;
  EXPECT_TRUE(mask.Reaches(sprite, nullptr));

  // A mask inside a sorting group reaches only that group's sprites, and one outside reaches none of them.
  Object& ship = world.Create("ship");
  auto& group = ship.Add<SortingGroup>();
  auto& inner = world.Create("inner", &ship.transform()).Add<SpriteMask>();
  // The sprite is no child of the ship. Reaches goes by the group passed in, so the caller must
  // supply the right one.
  EXPECT_TRUE(inner.Reaches(sprite, &group));
  EXPECT_FALSE(inner.Reaches(sprite, nullptr));
  EXPECT_FALSE(mask.Reaches(sprite, &group));
}

using CameraView = test::SceneTest;

TEST_F(CameraView, PortraitViewAroundTheNewestCameraWithItsShake) {
  EXPECT_EQ(SceneCamera::Main(), nullptr);
  auto& first = world.Create("first").Add<SceneCamera>();
  Object& o = world.Create("second");
  o.transform().SetPosition({1, 2});
  auto& second = o.Add<SceneCamera>();
  EXPECT_EQ(SceneCamera::Main(), &second);
  second.offset = {0.5f, 0};
  Rect view = second.worldView();
  // The view is 10 units high and 9:16 in shape, so 5.625 wide. Its centre is the position plus
  // the offset: 1 + 0.5 = 1.5.
  EXPECT_FLOAT_EQ(view.w, 10 * 9.f / 16);
  EXPECT_FLOAT_EQ(view.h, 10);
  EXPECT_EQ(view.Center(), (Vec2{1.5f, 2}));
  // Switching off the newest camera hands the view back to the older one that is still active.
  o.SetActive(false);
  EXPECT_EQ(SceneCamera::Main(), &first);
}

}  // namespace
}  // namespace sw
