#include "platform/physics/narrow_phase.hpp"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cfloat>

namespace sw {
namespace {

// Shapes closer than this count as touching (the same margin as Box2D's own overlap test).
constexpr float kTouchSlop = 10 * FLT_EPSILON;
// A sweep has arrived once the gap left is below this many units.
constexpr float kSweepTolerance = 1e-5f;
// A sweep that ran out of steps still counts as a hit when the gap left is below this.
constexpr float kSweepAccept = 1e-4f;
constexpr int kMaxSweepSteps = 32;
// Approach speeds (units per unit travelled) below this are treated as moving apart.
constexpr float kMinClosing = 1e-6f;
// The gap, in units, at which a sweep reads its contact normal when the shapes have no radius to give one.
constexpr float kProbeGap = 1e-3f;

// Box2D's view of a placed shape, without its radius (the caller adds radii to keep them exact: Box2D's own
// polygons carry a skin).
struct Hull {
  b2Vec2 points[Geometry::kMaxPoints];
  b2DistanceProxy proxy;

  explicit Hull(const Geometry& g) {
    for (int i = 0; i < g.count; ++i) points[i] = {g.points[i].x, g.points[i].y};
    proxy.m_vertices = points;
    proxy.m_count = g.count;
    proxy.m_radius = 0;
  }
  Hull(const Hull&) = delete;
  Hull& operator=(const Hull&) = delete;
};

// The closest points of two hulls, the second moved by `shift`.
b2DistanceOutput Closest(const Hull& a, const Hull& b, Vec2 shift) {
  b2DistanceInput in;
  in.proxyA = a.proxy;
  in.proxyB = b.proxy;
  in.transformA.SetIdentity();
  in.transformB.SetIdentity();
  in.transformB.p = {shift.x, shift.y};
  in.useRadii = false;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput out;
  b2Distance(&out, &cache, &in);
  return out;
}

Vec2 ToVec(const b2Vec2& v) { return {v.x, v.y}; }

}  // namespace

bool Overlaps(const Geometry& a, const Geometry& b) {
  if (!a.BoundsOverlap(b)) return false;
  float reach = a.radius + b.radius + kTouchSlop;
  if (a.count == 1 && b.count == 1) return (a.points[0] - b.points[0]).LengthSquared() <= reach * reach;
  Hull ha(a), hb(b);
  return Closest(ha, hb, {}).distance <= reach;
}

bool Sweep(const Geometry& moving, Vec2 direction, float distance, const Geometry& target, SweepHit& hit) {
  Hull ht(target), hm(moving);
  float reach = target.radius + moving.radius;
  float t = 0;
  b2DistanceOutput at = Closest(ht, hm, {});
  float gap = at.distance - reach;
  if (gap <= kTouchSlop) {
    hit = {0, (moving.lower + moving.upper) * 0.5f, -direction};
    return true;
  }
  // The gap along a straight sweep is a convex function of the distance travelled, so Newton's steps approach
  // the first contact from before it and never pass through the target.
  float closing = 0;
  int step = 0;
  for (; step < kMaxSweepSteps && gap > kSweepTolerance; ++step) {
    Vec2 normal = (ToVec(at.pointB) - ToVec(at.pointA)) / at.distance;
    closing = -Vec2::Dot(direction, normal);
    if (closing <= kMinClosing) return false;
    t += gap / closing;
    if (t > distance) return false;
    at = Closest(ht, hm, direction * t);
    gap = at.distance - reach;
  }
  if (gap > kSweepAccept) return false;
  // With no radius the closest points meet at contact; read the normal from a little way back instead.
  b2DistanceOutput probe = at;
  if (probe.distance < kProbeGap && closing > kMinClosing) {
    probe = Closest(ht, hm, direction * std::max(0.f, t - kProbeGap / closing));
  }
  Vec2 normal = probe.distance > 0 ? (ToVec(probe.pointB) - ToVec(probe.pointA)).Normalized() : -direction;
  hit = {t, ToVec(at.pointA) + normal * target.radius, normal};
  return true;
}

}  // namespace sw
