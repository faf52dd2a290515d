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
constexpr size_t kBands = 8;           // lines a trail is drawn with, at most
}  // namespace

TrailRenderer::TrailRenderer() : width(AnimationCurve::Constant(kDefaultWidth)) {}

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
  strip_.clear();
  ages_.clear();
  auto add = [&](Vec2 p, float age) {
    if (!strip_.empty() && strip_.back() == p) return;  // a zero-length segment has no direction to join
    strip_.push_back(p);
    ages_.push_back(age);
  };
  for (const Point& p : points_) add(p.position, Clamp01(static_cast<float>((now - p.born) / time)));
  add(DrawPose(transform(), ctx.alpha).Translation(), 0);
  if (strip_.size() < 2) return;
  // A line has one width, so the trail is drawn as a few bands of joined segments, each as wide as the
  // curve at its middle, with the colour running along it.
  size_t segments = strip_.size() - 1;
  size_t perBand = (segments + kBands - 1) / kBands;
  for (size_t first = 0; first < segments; first += perBand) {
    size_t last = std::min(first + perBand, segments);
    LineDraw d;
    d.points = std::span<const Vec2>(strip_.data() + first, last - first + 1);
    d.width = width.Evaluate((ages_[first] + ages_[last]) * 0.5f);
    d.start = color.Evaluate(ages_[first]);
    d.end = color.Evaluate(ages_[last]);
    d.blend = blend;
    ctx.renderer.SubmitLine(d);
  }
}

}  // namespace sw
