/*
 * Draws a sprite component by copying its fields into one SpriteDraw for the renderer. The current
 * DrawScene supplies the mask and the atlas, so Draw needs a pass to be under way. An empty image
 * submits nothing.
 */
#include "platform/render/scene/sprite.hpp"

#include "platform/content/registry.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/scene/draw_pose.hpp"
#include "platform/render/scene/draw_scene.hpp"

namespace sw {

SW_COMPONENT(Sprite);

void Sprite::Describe(Fields& f) {
  f("image", image)("color", color)("additive", additive)("blend", blend)("grey", grey)("flipX", flipX)("flipY", flipY)(
      "drawMode", drawMode)("size", size)("maskInteraction", maskInteraction);
  DescribeSorting(f);
}

void Sprite::Draw(DrawContext& ctx) {
  if (image.empty()) return;
  DrawScene& pass = DrawScene::Current();
  int mask = pass.MaskFor(*this, maskInteraction);
  // A negative mask means the sprite is not drawn at all, so this returns before the image is
  // resolved.
  if (mask < 0) return;
  SpriteDraw d;
  d.sprite = image.Resolve(pass.sprites());
  // Flipping mirrors the image about its pivot, the object's origin.
  d.world = DrawPose(transform(), ctx.alpha) * Affine::Pose({}, 0, {flipX ? -1.f : 1.f, flipY ? -1.f : 1.f});
  // In other modes the size field is ignored and the draw keeps its default.
  if (drawMode == ImageMode::Sliced) d.size = size;
  d.tint = color;
  d.additive = additive;
  d.blend = blend;
  d.grey = grey;
  d.mode = drawMode;
  d.mask = mask;
  ctx.renderer.Submit(d);
}

}  // namespace sw
