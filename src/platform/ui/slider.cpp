// Sliders.
#include "platform/ui/slider.hpp"

#include <cmath>

#include "platform/content/registry.hpp"
#include "platform/render/scene/draw_fields.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/rect_transform.hpp"

namespace sw {

constexpr const char* const kSliderDirections[] = {"leftToRight", "bottomToTop"};
template <>
struct FieldTraits<SliderDirection> {
  static const FieldType& Type() { return detail::ChoiceField<SliderDirection>(kSliderDirections); }
};

SW_COMPONENT(Slider);

void Slider::Describe(Fields& f) {
  DescribeSelectable(f);
  f("minValue", minValue)("maxValue", maxValue)("value", value)("wholeNumbers", wholeNumbers)("direction", direction)(
      "fillRect", fillRect, kOptional)("handleRect", handleRect, kOptional)("onValueChanged", onValueChanged,
                                                                            kOptional);
}

float Slider::normalizedValue() const { return InverseLerp(minValue, maxValue, value); }

void Slider::SetValue(float v) {
  // The ends may be given in reverse, as 10 to 0, so they are sorted before clamping.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = Clamp(v, lo, hi);
  // Rounding can step outside the range, hence the second clamp: with a maximum of 2.6, 2.6 rounds
  // to 3 and comes back to 2.6.
  if (wholeNumbers) v = Clamp(static_cast<float>(RoundToInt(v)), lo, hi);
  bool changed = v != value;
  value = v;
  // The widgets move even when the value is unchanged, and before the event, so listeners find
  // them in place.
  ShowValue();
  if (changed) onValueChanged.Invoke();
}

const RectTransform& Slider::TrackRect() const {
  // The handle's parent is preferred, then the fill's; with neither, the slider's own rectangle is
  // the track.
  for (const Ref<RectTransform>* r : {&handleRect, &fillRect})
    if (RectTransform* rt = r->get())
      if (RectTransform* parent = rt->parentRect()) return *parent;
  return Require<RectTransform>();
}

void Slider::ShowValue() {
  float n = normalizedValue();
  bool across = direction == SliderDirection::LeftToRight;
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMin = {0, 0};
    // At a quarter of a 200 pixel parent the anchors span 50 pixels, to which the fill's own
    // sizeDelta is added.
    fill->anchorMax = across ? Vec2{n, 1} : Vec2{1, n};
    fill->Apply();
  }
  if (RectTransform* handle = handleRect.get()) {
    // The anchors meet along the direction of travel, so there the handle's length is its
    // sizeDelta alone.
    handle->anchorMin = across ? Vec2{n, 0} : Vec2{0, n};
    handle->anchorMax = across ? Vec2{n, 1} : Vec2{1, n};
    handle->Apply();
  }
}

void Slider::SetFromScreen(Vec2 screen) {
  // Asked on every press and drag event, so a slider switched off mid-drag stops following.
  if (!IsInteractable()) return;
  const RectTransform& track = TrackRect();
  Vec2 local;
  if (!EventSystem::ScreenToLocal(track.transform(), screen, local)) return;
  // The rectangle is in the track's local frame, like the point. A 200 wide track with a centred
  // pivot runs from -100 to 100, so a touch at 40 gives 0.7, or 7 between 0 and 10.
  Rect r = track.rect();
  float n = direction == SliderDirection::LeftToRight ? InverseLerp(r.x, r.x + r.w, local.x)
                                                      : InverseLerp(r.y, r.y + r.h, local.y);
  SetValue(Lerp(minValue, maxValue, n));
}

void Slider::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  SetFromScreen(e.screen);
}

void Slider::OnDrag(const PointerEvent& e) { SetFromScreen(e.screen); }

}  // namespace sw
