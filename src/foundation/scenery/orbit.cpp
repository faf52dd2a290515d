/*
 * Turns paths drawn in the orbit's own frame into level coordinates, in place, and settles the
 * main path's speed. Waking does this, and whoever calls Recalculate earlier gets the same result,
 * because a flag lets the work run once.
 */
#include "foundation/scenery/orbit.hpp"

namespace sw {

void Orbit::Describe(Fields& f) {
  f("MainOrbit", MainOrbit)("AdditonOrbit/path", AdditonOrbit)("RotateToPath", RotateToPath);
  f("DontDestroyObject", DontDestroyObject)("Suicide", Suicide)("FlyRandom", FlyRandom)("cuver_random", cuver_random);
  f("randomSpeed", randomSpeed)("minSpeed", minSpeed)("maxSpeed", maxSpeed)("fixedSpeed", fixedSpeed);
}

// Scales first, then shifts: with scale 2 and position (1, 0), waypoint (2, 3) becomes (5, 6).
void Orbit::Place(PathRecord& path) const {
  Vec2 scale = transform().localScale();
  Vec2 at = transform().localPosition();
  // The transform is planar, so the placed depth is the orbit's own, 0.
  for (Vec3& w : path.waypoints) w = {w.x * scale.x + at.x, w.y * scale.y + at.y, 0};
}

Orbit& Orbit::Recalculate() {
  // The waypoints are overwritten, so a second pass would scale and shift them again.
  if (isRecalculated) return *this;
  isRecalculated = true;
  Place(MainOrbit);
  if (!MainOrbit.waypoints.empty()) {
    if (randomSpeed) {
      MainOrbit.duration = Random::Range(minSpeed, maxSpeed);
      MainOrbit.speedBased = true;
    }
    // Tested after randomSpeed, so a positive fixed speed wins over the drawn one.
    if (fixedSpeed > 0) {
      MainOrbit.duration = fixedSpeed;
      MainOrbit.speedBased = true;
    }
  }
  for (PathRecord& path : AdditonOrbit) Place(path);
  return *this;
}

SW_COMPONENT(Orbit);

}  // namespace sw
