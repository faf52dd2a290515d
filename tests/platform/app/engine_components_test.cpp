// The engine's own components can be animated by clips and faded by tweens.
#include <gtest/gtest.h>

#include "platform/animation/animatable_properties.hpp"
#include "platform/core/world.hpp"
#include "platform/render/scene/sprite.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/canvas_group.hpp"

namespace sw {
namespace {

// Resolve returns a property for a key and sets the channel through its second argument. The
// channel starts at -1, so a key that left it unset would fail the comparison.
TEST(EngineComponents, ClipsReachColoursRectsAlphasAndSwitches) {
  struct Case {
    const char* key;
    int channel;
  };
  // Colours count their channels r, g, b, a, so r is 0 and a is 3; y of a vector is 1, and single
  // values and switches use 0.
  for (Case c : {Case{"Sprite.color.a", 3}, Case{"Sprite.image", 0}, Case{"Collider.enabled", 0},
                 Case{"RectTransform.anchoredPosition.y", 1}, Case{"CanvasGroup.alpha", 0}, Case{"Text.color.r", 0},
                 Case{"Image.fillAmount", 0}}) {
    int channel = -1;
    EXPECT_NE(AnimatableProperties::Resolve(c.key, channel), nullptr) << c.key;
    EXPECT_EQ(channel, c.channel) << c.key;
  }
}

TEST(EngineComponents, TweensFadeSpritesAndGroups) {
  Object& o = World::Get().Create("Faded");
  Sprite& sprite = o.Add<Sprite>();
  CanvasGroup& group = o.Add<CanvasGroup>();
  Tween::Fade(sprite, 0, 0.5f);
  Tween::Fade(group, 0.25f, 0.5f);
  // At 60 frames a second, 40 frames are about 0.67 s, past the end of both 0.5 s fades.
  for (int i = 0; i < 40; ++i) World::Get().Frame();
  EXPECT_FLOAT_EQ(sprite.color.a, 0);
  EXPECT_FLOAT_EQ(sprite.color.r, 1);  // a fade leaves the colour
  EXPECT_FLOAT_EQ(group.alpha, 0.25f);
}

}  // namespace
}  // namespace sw
