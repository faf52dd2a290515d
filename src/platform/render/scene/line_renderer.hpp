#pragma once

#include <span>
#include <vector>

#include "platform/render/drawable.hpp"
#include "platform/render/scene/draw_fields.hpp"

namespace sw {

// A polyline whose points game code sets as it likes (lasers, aim guides, tethers), in the object's space or the
// world's, of one width, with its colour running from start to end along it.
class LineRenderer : public Drawable {
 public:
  void Describe(Fields& f) override;
  void Draw(DrawContext& ctx) override;

  void SetPoints(std::span<const Vec2> newPoints) { points.assign(newPoints.begin(), newPoints.end()); }
  // The world rectangle the line covers, its width included; the object's position when it has no points.
  Rect bounds() const;

  std::vector<Vec2> points;
  bool useWorldSpace = true;  // otherwise points are in the object's space and move with it
  float width = 0.05f;        // world units
  Color startColor = Color::White(), endColor = Color::White();
  BlendMode blend = BlendMode::Normal;

 private:
  // The points in the world, in a buffer kept between frames.
  std::span<const Vec2> WorldPoints(const Affine& pose) const;
  mutable std::vector<Vec2> world_;
};

}  // namespace sw
