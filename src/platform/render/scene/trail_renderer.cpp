#include "platform/render/scene/trail_renderer.hpp"

#include <algorithm>

#include "platform/content/registry.hpp"
#include "platform/core/time.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/scene/draw_pose.hpp"

namespace sw {

SW_COMPONENT(TrailRenderer);

namespace {
constexpr float kDefaultWidth = 0.1f;  // world units
}

TrailRenderer::TrailRenderer() : width(AnimationCurve::Constant(kDefaultWidth)), segment_(2) {}

void TrailRenderer::Describe(Fields& f) {
  f("time", time)("width", width)("color", color)("minVertexDistance", minVertexDistance)("blend", blend);
  DescribeSorting(f);
}

void TrailRenderer::Clear() { points_.clear(); }

void TrailRenderer::OnEnable() {
  Clear();
  points_.push_back({transform().position(), Time::time()});
}

void TrailRenderer::OnDisable() { Clear(); }

void TrailRenderer::Forget(double now) {
  auto alive = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.born <= time; });
  points_.erase(points_.begin(), alive);
}

void TrailRenderer::OnLateFrame() {
  double now = Time::time();
  Forget(now);
  Vec2 at = transform().position();
  if (points_.empty() || Vec2::Distance(points_.back().position, at) >= minVertexDistance) points_.push_back({at, now});
}

void TrailRenderer::Draw(DrawContext& ctx) {
  if (points_.empty() || time <= 0) return;
  double now = Time::time();
  auto age = [&](double born) { return Clamp01(static_cast<float>((now - born) / time)); };
  Vec2 head = DrawPose(transform(), ctx.alpha).Translation();
  // One line a segment, as width and colour change along the trail.
  for (size_t i = 0; i < points_.size(); ++i) {
    const Point& from = points_[i];
    Vec2 to = i + 1 < points_.size() ? points_[i + 1].position : head;
    float toAge = i + 1 < points_.size() ? age(points_[i + 1].born) : 0;
    if (from.position == to) continue;
    float fromAge = age(from.born);
    segment_[0] = from.position, segment_[1] = to;
    LineDraw d;
    d.points = segment_;
    d.width = width.Evaluate((fromAge + toAge) * 0.5f);
    d.start = color.Evaluate(fromAge);
    d.end = color.Evaluate(toAge);
    d.blend = blend;
    ctx.renderer.SubmitLine(d);
  }
}

}  // namespace sw
