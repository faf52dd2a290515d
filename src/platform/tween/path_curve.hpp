// A path through waypoints, sampled into a polyline and walked by distance along it, so a mover keeps an even
// speed whatever the spacing of its points.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/math.hpp"

namespace sw {

enum class PathKind : uint8_t {
  Linear,      // straight stretches from point to point
  CatmullRom,  // a smooth curve through every point
  Bezier,      // cubic stretches: the points after the start come in threes, two controls and then an end
};

class PathCurve {
 public:
  // Samples per curved stretch when nothing else is said.
  static constexpr int kDefaultResolution = 10;

  // Samples the path that leaves `start` and goes through `waypoints`; a closed path comes back to `start`.
  // Throws EngineError when Bezier waypoints do not come in threes. Reuses its buffers.
  void Build(PathKind kind, Vec2 start, std::span<const Vec2> waypoints, bool closed, int resolution);

  // World units along the polyline.
  float length() const { return cumulative_.empty() ? 0.f : cumulative_.back(); }
  const std::vector<Vec2>& points() const { return samples_; }
  // The point at a distance along the path, clamped to its ends.
  Vec2 PointAt(float distance) const;
  // The unit direction of travel at a distance along the path; zero for a path with no length.
  Vec2 DirectionAt(float distance) const;

  // Throws EngineError unless `count` waypoints suit the kind.
  static void CheckWaypoints(PathKind kind, size_t count);

 private:
  int PieceAt(float distance) const;
  void Add(Vec2 p);

  std::vector<Vec2> samples_;
  std::vector<float> cumulative_;  // distance from the start to each sample
};

}  // namespace sw
