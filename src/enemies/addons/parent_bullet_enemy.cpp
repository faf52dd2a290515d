/*
 * Installs the shared link call through which a spawned carrier gets its orbit and starts along
 * the main path. The end of that path starts a timed routine that detaches the children and
 * destroys the carrier.
 */
#include "enemies/addons/parent_bullet_enemy.hpp"

#include "battle/enemy/enemy_links.hpp"
#include "foundation/scenery/orbit.hpp"

namespace sw {

namespace {
const bool kLinked = [] {
  ParentBulletEnemy::InstallLinks();
  return true;
}();
}  // namespace

void ParentBulletEnemy::InstallLinks() {
  EnemyLinks::Get().startParentBullet = [](Object& carrier, Orbit& orbit) {
    if (ParentBulletEnemy* p = carrier.Get<ParentBulletEnemy>()) {
      p->_Orbit = orbit;
      p->StartMove();
    }
  };
}

// Installed again by every carrier as it wakes, before its enemy asks for the call.
void ParentBulletEnemy::OnWake() { InstallLinks(); }

void ParentBulletEnemy::StartMove() {
  Orbit* orbit = _Orbit.get();
  if (!orbit) return;
  FollowSettings how{.speedBased = orbit->MainOrbit.speedBased, .face = false, .local = false};
  followOrbit(*this, transform(), orbit->MainOrbit, how, [this] { PreDespawn(); });
}

void ParentBulletEnemy::PreDespawn() { StartRoutine(DelayDespawn(kRestSeconds)); }

Routine ParentBulletEnemy::DelayDespawn(float seconds) {
  co_await Seconds(seconds);
  // Walks a copy because detaching a child changes the carrier's own list. The children must be
  // out before Destroy, or they would go with their parent.
  for (Transform* child : std::vector<Transform*>(transform().children())) child->SetParent(nullptr, true);
  object().Destroy();
}

SW_COMPONENT(ParentBulletEnemy);

}  // namespace sw
