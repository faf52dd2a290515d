/*
 * Builds each curve on its first request and hands out the same constant object from then on, so
 * callers may keep the reference. The Bezier functions hold no state.
 */
#include "home/widgets/preset_curves.hpp"

#include <algorithm>

namespace KZV::UIHome::Animation {

using sw::AnimationCurve;
using sw::Vec2;

const AnimationCurve& PresetCurves::Linear() {
  static const AnimationCurve c({{0, 0, 1, 1}, {1, 1, 1, 1}});
  return c;
}
const AnimationCurve& PresetCurves::InOutEase() {
  static const AnimationCurve c({{0, 0, 0, 0}, {1, 1, 0, 0}});
  return c;
}
const AnimationCurve& PresetCurves::InEase() {
  static const AnimationCurve c({{0, 0, 0, 0}, {1, 1, 2, 0}});
  return c;
}
const AnimationCurve& PresetCurves::InOutClimb() {
  static const AnimationCurve c({{0, 0, 0, 2}, {1, 1, 2, 0}});
  return c;
}
const AnimationCurve& PresetCurves::InClimb() {
  static const AnimationCurve c({{0, 0, 0, 2}, {1, 1, 0, 0}});
  return c;
}
const AnimationCurve& PresetCurves::InOutBounce() {
  static const AnimationCurve c({{0, 0, 2, -2}, {1, 1, -2, 2}});
  return c;
}
const AnimationCurve& PresetCurves::InOutElastic() {
  // Ends where it began: up to 1 at half time, then back to 0.
  static const AnimationCurve c({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
  return c;
}
const AnimationCurve& PresetCurves::Bobble() {
  // Starts and ends at 1, swinging around it by less each time, which suits a scale factor.
  static const AnimationCurve c(
      {{0, 1, 0, 0}, {0.2f, 1.2f, 0, 0}, {0.4f, 0.9f, 0, 0}, {0.6f, 1.05f, 0, 0}, {0.8f, 0.98f, 0, 0}, {1, 1, 0, 0}});
  return c;
}

Vec2 PresetCurves::GetBrizerPos(float t, Vec2 a, Vec2 b) { return a + (b - a) * std::clamp(t, 0.f, 1.f); }

Vec2 PresetCurves::GetBrizerRecusive(const std::vector<Vec2>& points, float t) {
  if (points.empty()) return {};
  std::vector<Vec2> level = points;
  while (level.size() >= 2) {
    // Each pass blends neighbours in place and drops the last point. At t = 0.5, (0,0), (10,0),
    // (10,10) become (5,0), (10,5), then (7.5,2.5).
    for (size_t i = 0; i + 1 < level.size(); ++i) level[i] = GetBrizerPos(t, level[i], level[i + 1]);
    level.pop_back();
  }
  return level.front();
}

}  // namespace KZV::UIHome::Animation
