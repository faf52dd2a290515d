// Path sampling: uniform Catmull-Rom with mirrored end points (or wrapped ones on a closed path), and cubic
// Bezier stretches.
#include "platform/tween/path_curve.hpp"

#include <algorithm>

#include "platform/core/errors.hpp"

namespace sw {
namespace {

// Turns waypoints into a list of sample points with a running distance beside each one, then
// answers where a mover is and which way it heads after a given distance. Build clears and refills
// both lists through Add, so they stay equal in length and index. PointAt and DirectionAt look up
// the piece under a distance with PieceAt and work on its two end samples.
Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
  float t2 = t * t, t3 = t2 * t;
  return (p1 * 2.f + (p2 - p0) * t + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * t2 +
          (p1 * 3.f - p0 - p2 * 3.f + p3) * t3) *
         0.5f;
}

Vec2 Bezier(Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p3, float t) {
  float u = 1 - t;
  return p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p3 * (t * t * t);
}

}  // namespace

void PathCurve::CheckWaypoints(PathKind kind, size_t count) {
  if (kind == PathKind::Bezier && count % 3 != 0)
    throw EngineError("a Bezier path takes its waypoints in threes (two controls, then an end); it has " +
                      std::to_string(count));
}

// The distance is pushed first because it is measured from the sample that is still last; the
// first sample gets 0.
void PathCurve::Add(Vec2 p) {
  cumulative_.push_back(samples_.empty() ? 0.f : cumulative_.back() + Vec2::Distance(samples_.back(), p));
  samples_.push_back(p);
}

void PathCurve::Build(PathKind kind, Vec2 start, std::span<const Vec2> waypoints, bool closed, int resolution) {
  CheckWaypoints(kind, waypoints.size());
  samples_.clear();
  cumulative_.clear();
  int steps = std::max(resolution, 1);
  const int n = static_cast<int>(waypoints.size()) + 1;  // points, the start included
  auto point = [&](int i) { return i == 0 ? start : waypoints[i - 1]; };
  Add(start);
  // With no waypoints the path is the single start sample, of length 0.
  if (n == 1) return;

  switch (kind) {
    case PathKind::Linear:
      for (int i = 1; i < n; ++i) Add(point(i));
      if (closed) Add(start);
      break;
    case PathKind::CatmullRom: {
      // The neighbours of each stretch: wrapped on a closed path, mirrored past the ends of an open one.
      auto at = [&](int i) {
        // The remainder of a negative number is negative in C++, so n is added and taken off
        // again: with 4 points, index -1 gives 3.
        if (closed) return point(((i % n) + n) % n);
        // With the first two points at x 0 and 2, the mirrored one lies at x -2.
        if (i < 0) return point(0) * 2.f - point(1);
        if (i >= n) return point(n - 1) * 2.f - point(n - 2);
        return point(i);
      };
      // Closing adds one more stretch, from the last waypoint back to the start.
      int pieces = closed ? n : n - 1;
      for (int i = 0; i < pieces; ++i)
        for (int s = 1; s <= steps; ++s)
          Add(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), static_cast<float>(s) / static_cast<float>(steps)));
      break;
    }
    case PathKind::Bezier: {
      Vec2 from = start;
      // Each pass uses two controls and an end: 6 waypoints make n 7, so i takes 1 and 4.
      for (int i = 1; i + 2 < n; i += 3) {
        Vec2 c1 = point(i), c2 = point(i + 1), to = point(i + 2);
        for (int s = 1; s <= steps; ++s)
          Add(Bezier(from, c1, c2, to, static_cast<float>(s) / static_cast<float>(steps)));
        from = to;
      }
      if (closed) {
        // Closes smoothly: each control mirrors its neighbour across the shared end.
        Vec2 c1 = from * 2.f - point(n - 2), c2 = start * 2.f - point(1);
        for (int s = 1; s <= steps; ++s)
          Add(Bezier(from, c1, c2, start, static_cast<float>(s) / static_cast<float>(steps)));
      }
      break;
    }
  }
}

int PathCurve::PieceAt(float distance) const {
  // Finds the last sample at or before the distance: with distances 0, 2, 5, asking for 2 gives
  // piece 1.
  auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
  int i = static_cast<int>(it - cumulative_.begin()) - 1;
  // Keeps i + 1 a valid sample, which needs at least two samples; both callers check that first.
  return std::clamp(i, 0, static_cast<int>(samples_.size()) - 2);
}

Vec2 PathCurve::PointAt(float distance) const {
  if (samples_.size() < 2) return samples_.empty() ? Vec2{} : samples_[0];
  if (distance <= 0) return samples_.front();
  if (distance >= length()) return samples_.back();
  int i = PieceAt(distance);
  float piece = cumulative_[i + 1] - cumulative_[i];
  // On a piece from 2 to 5, distance 3.5 gives 0.5. A piece of no length would divide by zero, so
  // it gives 0.
  float t = piece > 0 ? (distance - cumulative_[i]) / piece : 0.f;
  return Vec2::Lerp(samples_[i], samples_[i + 1], t);
}

Vec2 PathCurve::DirectionAt(float distance) const {
  if (samples_.size() < 2 || length() <= 0) return {};
  int i = PieceAt(distance);
  // Skips pieces of no length (repeated points): forward first, then back.
  const int last = static_cast<int>(samples_.size()) - 2;
  for (int j = i; j <= last; ++j)
    if (cumulative_[j + 1] > cumulative_[j]) return (samples_[j + 1] - samples_[j]).Normalized();
  for (int j = i - 1; j >= 0; --j)
    if (cumulative_[j + 1] > cumulative_[j]) return (samples_[j + 1] - samples_[j]).Normalized();
  return {};
}

}  // namespace sw
