#include "foundation/scenery/move_to_orbit.hpp"

#include "foundation/scenery/orbit.hpp"

namespace sw {

void MoveToOrbit::StartMoving() { Begin(false); }
void MoveToOrbit::StartLocalMoving() { Begin(true); }

void MoveToOrbit::Begin(bool local) {
  Orbit& orbit = *_Orbit;
  FollowSettings how{.speedBased = orbit.MainOrbit.speedBased, .face = orbit.RotateToPath, .local = local};
  followOrbit(*this, transform(), orbit.MainOrbit, how, [this] {
    if (_Orbit->AdditonOrbit.empty()) {
      DeSpawnGameobject();
    } else {
      ContinueMoveInOrbit(0);
    }
  });
}

void MoveToOrbit::ContinueMoveInOrbit(int index) {
  Orbit& orbit = *_Orbit;
  if (index >= static_cast<int>(orbit.AdditonOrbit.size())) {
    DeSpawnGameobject();
    return;
  }
  const PathRecord& path = orbit.AdditonOrbit[index];
  // Further paths keep the main path's speed flag and the world's coordinates.
  FollowSettings how{.speedBased = orbit.MainOrbit.speedBased, .face = path.orientation != 0, .local = false};
  followOrbit(*this, transform(), path, how, [this, index] { ContinueMoveInOrbit(index + 1); });
}

void MoveToOrbit::DeSpawnGameobject() { Pool::Despawn(object()); }

SW_COMPONENT(MoveToOrbit);

}  // namespace sw
