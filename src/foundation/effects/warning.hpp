// The off-screen warning of an enemy about to come in.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// A marker at the screen edge where the first leg of an enemy's path crosses it, and a line along that leg. The
// enemy spawns it, fills Point1 and Point2 at once, and despawns it when the enemy enters the screen.
class warning : public Component {
 public:
  void Describe(Fields& f) override { f("CircleWarning", CircleWarning)("_lineWarning", _lineWarning); }

  static constexpr float kPlaceDelay = 0.06f;  // seconds for the enemy to fill the points
  static constexpr float kParkedX = 50;        // world x at which the line is out of sight

  // Where the marker goes for a first leg from p1 through p2 on a screen of half-extents `range`.
  static Vec2 EdgePoint(Vec2 p1, Vec2 p2, Vec2 range);

  Ref<Transform> CircleWarning;
  Vec2 Point1, Point2;
  Ref<LineRenderer> _lineWarning;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine Place();
};

}  // namespace sw
