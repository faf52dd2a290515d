// The home screen's ease curves and the Bezier operations of its animation kit.
#pragma once

#include <vector>

#include "platform/core/curve.hpp"
#include "platform/core/math.hpp"

namespace KZV::UIHome::Animation {

// Static ease curves over time 0 to 1, and points on a Bezier path.
class PresetCurves {
 public:
  static const sw::AnimationCurve& Linear();
  static const sw::AnimationCurve& InOutEase();
  static const sw::AnimationCurve& InEase();
  static const sw::AnimationCurve& InOutClimb();
  static const sw::AnimationCurve& InClimb();
  static const sw::AnimationCurve& InOutBounce();
  static const sw::AnimationCurve& InOutElastic();
  static const sw::AnimationCurve& Bobble();

  // a + (b - a) * clamp(t, 0, 1).
  static sw::Vec2 GetBrizerPos(float t, sw::Vec2 a, sw::Vec2 b);
  // The point at t on the Bezier curve of `points` (De Casteljau); the first point when there are fewer than
  // two, and the origin when there are none.
  static sw::Vec2 GetBrizerRecusive(const std::vector<sw::Vec2>& points, float t);
};

}  // namespace KZV::UIHome::Animation
