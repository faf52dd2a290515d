#include "foundation/scenery/test_tween_path.hpp"

#include <vector>

namespace sw {

void testTweenPath::OnStart() {
  _path = Get<PathComponent>();
  std::vector<Vec2> points;
  _path->WorldWaypoints(points);
  Tween::Path(transform(), points, kLapSeconds, PathKind::CatmullRom, kResolution)
      .Loop(Tween::kEndless)
      .FacePath(0, {0, 1});
}

// A debug line, so a booted game, whose debug log is off, writes nothing.
void testParticleCollision::OnParticleCollision(Object&) { DebugLog("triiiiiiiiiiiiiiiiiiiii"); }

SW_COMPONENT(testTweenPath);
SW_COMPONENT(testParticleCollision);

}  // namespace sw
