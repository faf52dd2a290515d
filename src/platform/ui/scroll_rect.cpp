// Scroll views.
#include "platform/ui/scroll_rect.hpp"

#include <cmath>

#include "platform/content/registry.hpp"
#include "platform/core/time.hpp"
#include "platform/render/scene/draw_fields.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/mask.hpp"
#include "platform/ui/rect_transform.hpp"

namespace sw {

constexpr const char* const kScrollMovements[] = {"unrestricted", "elastic", "clamped"};
template <>
struct FieldTraits<ScrollMovement> {
  static const FieldType& Type() { return detail::ChoiceField<ScrollMovement>(kScrollMovements); }
};

SW_COMPONENT(ScrollRect);

namespace {
// How far content goes when pulled `over` pixels past its edge in a view `size` pixels long: less and less.
float RubberBand(float over, float size) {
  if (size <= 0) return 0;
  constexpr float kStretch = 0.55f;
  return (1 - 1 / (std::fabs(over) * kStretch / size + 1)) * size * (over < 0 ? -1.f : 1.f);
}
// Speeds below this many pixels a second stop a glide.
constexpr float kRestSpeed = 1;
// How quickly the measured drag speed follows the finger, per second.
constexpr float kSpeedFollow = 10;
}  // namespace

void ScrollRect::Describe(Fields& f) {
  f("content", content)("viewport", viewport, kOptional)("horizontal", horizontal)("vertical", vertical)(
      "movementType", movementType)("elasticity", elasticity)("inertia", inertia)("decelerationRate", decelerationRate);
}

RectTransform& ScrollRect::View() const { return viewport ? *viewport : Require<RectTransform>(); }

void ScrollRect::OnStart() {
  Object& v = View().object();
  if (!v.Get<Mask>()) v.Add<Mask>();
}

Vec2 ScrollRect::OvershootAt(Vec2 position) const {
  RectTransform& c = *content;
  Rect view = View().rect();
  // The content's rectangle in the viewport's frame, were it at `position`.
  Rect r = c.rectInParent();
  Vec2 lo = r.Min() + position - c.anchoredPosition, hi{lo.x + r.w, lo.y + r.h};
  // Content smaller than the view rests against its left and top edges.
  if (r.w < view.w) hi.x = lo.x + view.w;
  if (r.h < view.h) lo.y = hi.y - view.h;
  Vec2 over;
  if (lo.x > view.x) over.x = lo.x - view.x;
  if (hi.x < view.x + view.w) over.x = hi.x - (view.x + view.w);
  if (hi.y < view.y + view.h) over.y = hi.y - (view.y + view.h);
  if (lo.y > view.y) over.y = lo.y - view.y;
  return Masked(over);
}

Vec2 ScrollRect::Overshoot() const { return content ? OvershootAt(content->anchoredPosition) : Vec2{}; }

void ScrollRect::MoveContent(Vec2 position) {
  RectTransform& c = *content;
  if (!horizontal) position.x = c.anchoredPosition.x;
  if (!vertical) position.y = c.anchoredPosition.y;
  c.SetAnchoredPosition(position);
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
  if (!content) return;
  dragging_ = true;
  velocity_ = {};
  lastPosition_ = contentStart_ = content->anchoredPosition;
  // From where the finger went down, so the content keeps under it across the drag threshold.
  EventSystem::ScreenToLocal(View().transform(), e.pressScreen, pressLocal_);
}

void ScrollRect::OnDrag(const PointerEvent& e) {
  if (!dragging_ || !content) return;
  Vec2 local;
  if (!EventSystem::ScreenToLocal(View().transform(), e.screen, local)) return;
  Vec2 position = contentStart_ + Masked(local - pressLocal_);
  Vec2 over = OvershootAt(position);
  Rect view = View().rect();
  if (movementType == ScrollMovement::Elastic) {
    position.x += RubberBand(over.x, view.w) - over.x;
    position.y += RubberBand(over.y, view.h) - over.y;
  } else if (movementType == ScrollMovement::Clamped) {
    position = position - over;
  }
  MoveContent(position);
}

void ScrollRect::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollRect::OnLateFrame() {
  if (!content) return;
  float dt = Time::unscaledDelta();
  Vec2 position = content->anchoredPosition;
  if (dragging_) {
    if (dt > 0) velocity_ = Vec2::Lerp(velocity_, (position - lastPosition_) / dt, std::min(1.f, dt * kSpeedFollow));
    lastPosition_ = position;
    return;
  }
  Vec2 over = Overshoot();
  if (over != Vec2{} && movementType == ScrollMovement::Elastic) {
    // Spring back to the edge, and glide no further.
    Vec2 target = position - over;
    position = SmoothDamp(position, target, springVelocity_, elasticity, dt);
    if (Vec2::Distance(position, target) < 0.5f) position = target, springVelocity_ = {};
    velocity_ = {};
  } else if (inertia && velocity_.Length() > kRestSpeed) {
    velocity_ *= std::pow(decelerationRate, dt);
    position += Masked(velocity_) * dt;
    if (movementType == ScrollMovement::Clamped) position = position - OvershootAt(position);
  } else {
    velocity_ = {};
    if (movementType == ScrollMovement::Clamped) position = position - over;
  }
  if (position != content->anchoredPosition) MoveContent(position);
  lastPosition_ = position;
}

}  // namespace sw
