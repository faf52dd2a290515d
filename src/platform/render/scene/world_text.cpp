/*
 * Draws a text component from a cached layout, rebuilt only when its inputs change. Draw then
 * places the laid-out block around the object by its alignment and submits it with the current
 * tint.
 */
#include "platform/render/scene/world_text.hpp"

#include "platform/content/registry.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/scene/draw_pose.hpp"
#include "platform/render/scene/draw_scene.hpp"
#include "platform/render/sprite_atlas.hpp"

namespace sw {

SW_COMPONENT(WorldText);

namespace {
// The fraction of the block's width that lies left of the object; AnchorY does the same for the
// height below it.
float AnchorX(HAlign a) { return a == HAlign::Left ? 0.f : a == HAlign::Centre ? 0.5f : 1.f; }
float AnchorY(VAlign a) { return a == VAlign::Bottom ? 0.f : a == VAlign::Middle ? 0.5f : 1.f; }
}  // namespace

void WorldText::Describe(Fields& f) {
  f("text", text)("fontSize", fontSize)("color", color)("box", box)("hAlign", hAlign)("vAlign", vAlign);
  DescribeSorting(f);
}

void WorldText::Draw(DrawContext& ctx) {
  if (text.empty()) return;
  DrawScene& pass = DrawScene::Current();
  // laid_ records the inputs of the last layout. Colour is left out because it is applied at
  // submission, so a fade costs no new layout.
  if (text != laid_.text || fontSize != laid_.fontSize || box != laid_.box || hAlign != laid_.hAlign ||
      vAlign != laid_.vAlign || &pass.glyphs() != laid_.glyphs) {
    TextStyle style;
    style.family = pass.fonts();
    style.size = fontSize;
    style.box = box;
    style.hAlign = hAlign;
    style.vAlign = vAlign;
    layout_.Layout(pass.glyphs(), text, style);
    laid_ = {text, fontSize, box, hAlign, vAlign, &pass.glyphs()};
  }
  // An axis whose box is zero or less uses the measured size of the text.
  Vec2 extent{box.x > 0 ? box.x : layout_.Size().x, box.y > 0 ? box.y : layout_.Size().y};
  // Centred text 200 pixels wide starts 100 pixels left of the object, converted here to world
  // units.
  Vec2 corner{-extent.x * AnchorX(hAlign) / kPixelsPerUnit, -extent.y * AnchorY(vAlign) / kPixelsPerUnit};
  TextDraw d;
  d.layout = &layout_;
  // The layout is in pixels, so it is scaled to world units before the object's pose applies.
  d.world = DrawPose(transform(), ctx.alpha) * Affine::Pose(corner, 0, {1 / kPixelsPerUnit, 1 / kPixelsPerUnit});
  d.tint = color;
  ctx.renderer.SubmitText(d);
}

}  // namespace sw
