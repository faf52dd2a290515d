// Images submit one sprite draw in world units, so sliced borders keep their sprite pixels at canvas scale.
#include "platform/ui/image.hpp"

#include "platform/content/registry.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/scene/draw_fields.hpp"
#include "platform/render/scene/draw_scene.hpp"
#include "platform/render/scene/sprite_catalog.hpp"
#include "platform/ui/rect_transform.hpp"

namespace sw {

constexpr const char* const kImageTypes[] = {"simple", "sliced", "filled"};
constexpr const char* const kImageFills[] = {"horizontal", "vertical", "radial"};
template <>
struct FieldTraits<ImageType> {
  static const FieldType& Type() { return detail::ChoiceField<ImageType>(kImageTypes); }
};
template <>
struct FieldTraits<ImageFill> {
  static const FieldType& Type() { return detail::ChoiceField<ImageFill>(kImageFills); }
};

namespace ui {

SW_COMPONENT(ui::Image);

void Image::Describe(Fields& f) {
  DescribeGraphic(f);
  f("sprite", sprite)("type", type)("fillMethod", fillMethod)("fillAmount", fillAmount);
}

void Image::Submit(Renderer& renderer, const Affine& toWorld, float alpha) {
  Rect r = rectTransform().rect();
  if (r.w <= 0 || r.h <= 0) return;
  SpriteDraw d;
  d.sprite = sprite.empty() ? renderer.WhiteSprite() : sprite.Resolve(DrawScene::Current().sprites());
  // The sprite spans its size around its own pivot; put that pivot where it falls in the rectangle.
  Vec2 pivot = sprite.empty() ? Vec2{0.5f, 0.5f} : sprite.entry()->pivot;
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
  renderer.Submit(d);
}

}  // namespace ui
}  // namespace sw
