#include "foundation/scenery/test_tween_path.hpp"

#include <cstdio>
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

void testParticleCollision::OnParticleCollision(Object&) { std::fputs("triiiiiiiiiiiiiiiiiiiii\n", stderr); }

SW_COMPONENT(testTweenPath);
SW_COMPONENT(testParticleCollision);

}  // namespace sw
