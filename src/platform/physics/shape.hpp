// Trigger shapes as authored (local to their transform) and as placed in the world.
#pragma once

#include <cstdint>

#include "platform/core/math.hpp"

namespace sw {

enum class ShapeKind : uint8_t { kCircle, kBox, kCapsule };
enum class CapsuleDirection : uint8_t { kVertical, kHorizontal };

// A collider's shape in its transform's local space. Sizes are full widths and heights, not half extents.
struct ShapeDesc {
  ShapeKind kind = ShapeKind::kCircle;
  Vec2 offset{};
  float radius = 0.5f;  // circle
  Vec2 size{1, 1};      // box and capsule; a capsule's caps are half its width (vertical) or height (horizontal)
  CapsuleDirection direction = CapsuleDirection::kVertical;

  static ShapeDesc Circle(float radius, Vec2 offset = {});
  static ShapeDesc Box(Vec2 size, Vec2 offset = {});
  static ShapeDesc Capsule(Vec2 size, CapsuleDirection direction, Vec2 offset = {});
};

// A placed shape: the convex hull of up to four world points, grown by a radius (a circle is one point, a capsule
// a segment, a box a parallelogram with no radius). Points of a box wind counter-clockwise.
struct Geometry {
  static constexpr int kMaxPoints = 4;
  Vec2 points[kMaxPoints]{};
  int count = 0;
  float radius = 0;
  Vec2 lower{}, upper{};  // bounding box, radius included
  bool finite = true;     // false when a broken pose (a zero scale inverted, say) put it nowhere

  // The shape under a world pose: a circle's radius grows with the larger axis scale, a box follows rotation,
  // scale, mirroring and shear, a capsule's width and length scale with their own axes.
  static Geometry Place(const ShapeDesc& shape, const Affine& pose);
  static Geometry Point(Vec2 p);
  static Geometry Circle(Vec2 centre, float radius);
  // A box of full size `size` around `centre`, turned by `degrees`.
  static Geometry Box(Vec2 centre, Vec2 size, float degrees);

  // Moves the shape and its bounds by a vector.
  Geometry Translated(Vec2 by) const;
  bool BoundsOverlap(const Geometry& o) const {
    return lower.x <= o.upper.x && o.lower.x <= upper.x && lower.y <= o.upper.y && o.lower.y <= upper.y;
  }

 private:
  void FitBounds();
};

}  // namespace sw
