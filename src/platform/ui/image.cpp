// Images submit one sprite draw in world units, so sliced borders keep their sprite pixels at canvas scale.
#include "platform/ui/image.hpp"

#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/errors.hpp"
#include "platform/render/renderer.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_assets.hpp"

namespace sw::ui {

SW_COMPONENT(ui::Image);

void Image::Describe(Fields& f) {
  DescribeGraphic(f);
  f("sprite", sprite)("type", type)("fillMethod", fillMethod)("fillAmount", fillAmount);
}

SpriteId Image::Resolve(Renderer& renderer) {
  if (sprite.empty()) return renderer.WhiteSprite();
  if (sprite == resolvedName_) return resolved_;
  resolvedName_ = sprite;
  resolved_ = {};
  SpriteAtlas* atlas = UiAssets::Get().sprites;
  if (!atlas) return resolved_;
  try {
    resolved_ = atlas->Load(sprite);
  } catch (const EngineError& e) {
    ReportError(object().Path(), e.what());  // once per name, not every frame
  }
  return resolved_;
}

SpriteDraw Image::MakeDraw(Renderer& renderer, const Affine& toWorld, float alpha) {
  SpriteDraw d;
  d.sprite = Resolve(renderer);
  Rect r = rectTransform().rect();
  // The sprite spans its size around its own pivot; put that pivot where it falls in the rectangle.
  Vec2 pivot = d.sprite.valid() && UiAssets::Get().sprites && !sprite.empty()
                   ? UiAssets::Get().sprites->Info(d.sprite).pivot
                   : Vec2{0.5f, 0.5f};
  Vec2 at{r.x + r.w * pivot.x, r.y + r.h * pivot.y};
  d.world = toWorld * Affine{kPixelsPerUnit, 0, 0, kPixelsPerUnit, at.x, at.y};
  d.size = {r.w / kPixelsPerUnit, r.h / kPixelsPerUnit};
  d.tint = DrawnColor(alpha);
  d.mode = type == ImageType::Sliced ? ImageMode::Sliced : ImageMode::Simple;
  if (type == ImageType::Filled) {
    d.fill.method = fillMethod == ImageFill::Horizontal ? FillMethod::Horizontal
                    : fillMethod == ImageFill::Vertical ? FillMethod::Vertical
                                                        : FillMethod::Radial;
    d.fill.amount = Clamp01(fillAmount);
  }
  return d;
}

void Image::Submit(Renderer& renderer, const Affine& toWorld, float alpha) {
  SpriteDraw d = MakeDraw(renderer, toWorld, alpha);
  if (d.sprite.valid() && d.size.x > 0 && d.size.y > 0) renderer.Submit(d);
}

}  // namespace sw::ui
