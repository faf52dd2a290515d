#include "foundation/scenery/move_to_orbit.hpp"

#include "foundation/scenery/orbit.hpp"

namespace sw {

void MoveToOrbit::StartMoving() { Begin(false); }
void MoveToOrbit::StartLocalMoving() { Begin(true); }

void MoveToOrbit::Begin(bool local) {
  if (!_Orbit) return DeSpawnGameobject();  // its path went with the battle that made it
  Orbit& orbit = *_Orbit;
  FollowSettings how{.speedBased = orbit.MainOrbit.speedBased, .face = orbit.RotateToPath, .local = local};
  followOrbit(*this, transform(), orbit.MainOrbit, how, [this] {
    if (!_Orbit || _Orbit->AdditonOrbit.empty()) {
      DeSpawnGameobject();
    } else {
      ContinueMoveInOrbit(0);
    }
  });
}

void MoveToOrbit::ContinueMoveInOrbit(int index) {
  if (!_Orbit) return DeSpawnGameobject();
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

// Back in the pool, or gone with its battle, it flies no further: a reused object starts its new path afresh.
void MoveToOrbit::OnDisable() { Tween::Kill(transform()); }

SW_COMPONENT(MoveToOrbit);

}  // namespace sw
