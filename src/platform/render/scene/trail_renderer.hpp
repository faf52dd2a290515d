#pragma once

#include <vector>

#include "platform/core/curve.hpp"
#include "platform/render/drawable.hpp"
#include "platform/render/scene/draw_fields.hpp"

namespace sw {

// A fading ribbon behind a moving object (engine exhaust, fast shots): the object leaves a point each time it
// has moved far enough, points live for `time` seconds of game time, and width and colour follow a point's age
// from the head (0) to the tail (1). Enabling starts afresh, so a pooled object never drags its last life's trail.
class TrailRenderer : public Drawable {
 public:
  TrailRenderer();
  void Describe(Fields& f) override;
  void Draw(DrawContext& ctx) override;

  // Forgets every point; the trail grows again from where the object is.
  void Clear();
  // The points left behind, oldest first, not counting the head at the object itself.
  size_t pointCount() const { return points_.size(); }

  float time = 0.25f;               // seconds a point lives
  AnimationCurve width;             // world units over age 0..1
  Gradient color;                   // over age 0..1
  float minVertexDistance = 0.05f;  // world units moved before the next point
  BlendMode blend = BlendMode::Normal;

 private:
  struct Point {
    Vec2 position;
    double born;  // game seconds
  };
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  void Forget(double now);

  std::vector<Point> points_;
  std::vector<Vec2> strip_;  // the points and the head, as drawn, kept between frames
  std::vector<float> ages_;
};

}  // namespace sw
