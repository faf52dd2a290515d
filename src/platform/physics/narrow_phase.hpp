// Exact tests between placed shapes: overlap, and the first contact of one shape swept along a line.
#pragma once

#include "platform/physics/shape.hpp"

namespace sw {

// Where a swept shape first touches another: how far it travelled, the touching point on the struck shape and
// that shape's outward normal there. A sweep that starts in overlap stops at once, facing back along its path.
struct SweepHit {
  float distance = 0;
  Vec2 point{};
  Vec2 normal{};
};

// True if the shapes overlap or touch.
bool Overlaps(const Geometry& a, const Geometry& b);

// Sweeps `moving` along the unit vector `direction` for up to `distance` units against `target`.
bool Sweep(const Geometry& moving, Vec2 direction, float distance, const Geometry& target, SweepHit& hit);

}  // namespace sw
