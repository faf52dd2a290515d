/*
 * Turns authored shapes into world-space points, a radius and a bounding box. Place does the main
 * work: it applies the pose to the shape's offset and size, and Box goes through it so that a box
 * built directly gets the same winding. Circle and Place finish with FitBounds, which needs the
 * points, count and radius already set.
 */
#include "platform/physics/shape.hpp"

#include <algorithm>
#include <cmath>

namespace sw {

ShapeDesc ShapeDesc::Circle(float radius, Vec2 offset) {
  return {.kind = ShapeKind::kCircle, .offset = offset, .radius = radius};
}

ShapeDesc ShapeDesc::Box(Vec2 size, Vec2 offset) { return {.kind = ShapeKind::kBox, .offset = offset, .size = size}; }

ShapeDesc ShapeDesc::Capsule(Vec2 size, CapsuleDirection direction, Vec2 offset) {
  return {.kind = ShapeKind::kCapsule, .offset = offset, .size = size, .direction = direction};
}

Geometry Geometry::Point(Vec2 p) { return Circle(p, 0); }

Geometry Geometry::Circle(Vec2 centre, float radius) {
  Geometry g;
  g.points[0] = centre;
  g.count = 1;
  g.radius = std::fabs(radius);
  g.FitBounds();
  return g;
}

Geometry Geometry::Box(Vec2 centre, Vec2 size, float degrees) {
  return Place(ShapeDesc::Box(size), Affine::Pose(centre, degrees, {1, 1}));
}

Geometry Geometry::Place(const ShapeDesc& shape, const Affine& pose) {
  if (shape.kind == ShapeKind::kCircle) {
    // The common case, bullets, with one square root.
    float scale = std::sqrt(std::max(pose.a * pose.a + pose.b * pose.b, pose.c * pose.c + pose.d * pose.d));
    // A circle stays a circle under uneven scale: radius 0.5 with axis scales 2 and 3 becomes 1.5.
    return Circle(pose.Apply(shape.offset), shape.radius * scale);
  }
  Vec2 axisX{pose.a, pose.b}, axisY{pose.c, pose.d};
  float scaleX = axisX.Length(), scaleY = axisY.Length();
  Vec2 centre = pose.Apply(shape.offset);
  Geometry g;
  switch (shape.kind) {
    case ShapeKind::kCircle:
      break;  // placed above
    case ShapeKind::kBox: {
      Vec2 h = shape.size * 0.5f;
      Vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
      // A mirroring pose turns the winding around; keep it counter-clockwise.
      bool mirrored = pose.Determinant() * h.x * h.y < 0;
      for (int i = 0; i < 4; ++i) g.points[mirrored ? 3 - i : i] = pose.Apply(shape.offset + corners[i]);
      g.count = 4;
      break;
    }
    case ShapeKind::kCapsule: {
      bool vertical = shape.direction == CapsuleDirection::kVertical;
      float width = std::fabs(shape.size.x) * scaleX, height = std::fabs(shape.size.y) * scaleY;
      g.radius = 0.5f * (vertical ? width : height);
      // The caps take up a radius at each end: an unscaled vertical 1 by 3 capsule has radius 0.5
      // and half 1, so its points lie 1 either side of the centre. The clamp stops a capsule wider
      // than it is long from getting a negative segment.
      float half = std::max(0.f, 0.5f * (vertical ? height : width) - g.radius);
      Vec2 along = (vertical ? axisY : axisX).Normalized() * half;
      g.points[0] = centre - along;
      g.points[1] = centre + along;
      // With no length left the two points coincide, so one is kept and the capsule is in effect a
      // circle.
      g.count = half > 0 ? 2 : 1;
      break;
    }
  }
  g.FitBounds();
  return g;
}

Geometry Geometry::Translated(Vec2 by) const {
  Geometry g = *this;
  for (int i = 0; i < count; ++i) g.points[i] += by;
  // Shifting the bounds is enough, since a move changes neither the radius nor the extent.
  g.lower += by;
  g.upper += by;
  return g;
}

void Geometry::FitBounds() {
  lower = upper = points[0];
  for (int i = 1; i < count; ++i) {
    lower = {std::min(lower.x, points[i].x), std::min(lower.y, points[i].y)};
    upper = {std::max(upper.x, points[i].x), std::max(upper.y, points[i].y)};
  }
  lower -= Vec2{radius, radius};
  upper += Vec2{radius, radius};
  finite = std::isfinite(lower.x) && std::isfinite(lower.y) && std::isfinite(upper.x) && std::isfinite(upper.y);
}

}  // namespace sw
