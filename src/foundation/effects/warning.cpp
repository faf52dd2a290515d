/*
 * Places an edge marker and a path line shortly after being enabled. Place waits for the points,
 * then EdgePoint intersects the path with the edges nearest its start. OnDisable parks the line,
 * so the next use does not show the old leg during that wait.
 */
#include "foundation/effects/warning.hpp"

#include <array>
#include <cmath>

#include "foundation/effects/battle_links.hpp"

namespace sw {

Vec2 warning::EdgePoint(Vec2 p1, Vec2 p2, Vec2 range) {
  float rx = range.x, ry = range.y;
  // A crossing of an edge that the line runs parallel to does not exist, and counts as outside.
  Vec2 side{0, 0};
  float edgeX = std::fabs(p1.x + rx) < std::fabs(p1.x - rx) ? -rx : rx;
  if (p1.x != p2.x) {
    float y = p1.y + (edgeX - p1.x) * (p1.y - p2.y) / (p1.x - p2.x);
    if (std::fabs(y) <= ry) side = {edgeX, y};
  }
  float edgeY = std::fabs(p1.y - ry) < std::fabs(p1.y + ry) ? ry : -ry;
  if (p2.y != p1.y) {
    float x = p1.x + (edgeY - p1.y) * (p2.x - p1.x) / (p2.y - p1.y);
    // The top or bottom crossing wins over the side one. For range (3, 5), p1 (2, 7) and p2 (0,
    // 3), edgeY is 5 and x is 1, giving (1, 5).
    if (std::fabs(x) <= rx) return {x, edgeY};
  }
  return side;
}

void warning::OnEnable() { StartRoutine(Place()); }

void warning::OnDisable() {
  if (LineRenderer* line = _lineWarning.get()) {
    const std::array<Vec2, 2> parked{Vec2{kParkedX, 0}, Vec2{kParkedX, 0}};
    line->SetPoints(parked);
  }
  StopAllRoutines();
}

Routine warning::Place() {
  co_await Seconds(kPlaceDelay);
  CircleWarning->SetPosition(EdgePoint(Point1, Point2, BattleLinks::ScreenRange()));
  const std::array<Vec2, 2> leg{Point1, Point2};
  _lineWarning->SetPoints(leg);
}

SW_COMPONENT(warning);

}  // namespace sw
