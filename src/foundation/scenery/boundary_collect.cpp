#include "foundation/scenery/boundary_collect.hpp"

#include "foundation/effects/battle_links.hpp"
#include "foundation/state/tags.hpp"

namespace sw {

namespace {
bool Ask(const std::function<bool(Object&)>& query, Object& o) { return query && query(o); }

// The object the pool handed out that `o` is part of: itself or its nearest such ancestor, or null.
Object* PooledOwner(Object& o) {
  for (Object* p = &o; p; p = p->parent())
    if (Pool::IsSpawned(*p)) return p;
  return nullptr;
}
}  // namespace

void BoundaryCollect::OnTriggerEnter(Collider& other) {
  auto& links = BattleLinks::Get();
  Object& leaving = other.object();
  if (Object* parent = leaving.parent()) {
    if (Ask(links.carriesEnemyBullets, *parent) || Ask(links.isSplittingProjectile, leaving)) {
      Pool::Despawn(leaving);
    } else if (Ask(links.isPushedProjectile, leaving)) {
      // It leaves on its own terms.
    } else if (leaving.CompareTag(Tags::coin)) {
      Pool::Despawn(leaving);
    } else if (leaving.CompareTag(Tags::star)) {
      // Stars stay with their group.
    } else if (Object* owner = PooledOwner(*parent)) {
      // The group goes back to the pool whole. A part deeper in it (a laser on a horn) takes the group, not
      // just its own holder, which the pool did not hand out and would destroy.
      Pool::Despawn(*owner);
    } else if (Pool::IsSpawned(leaving)) {
      // Carried by something the pool never handed out (a ground unit on the scrolling ground's carrier): the
      // unit itself goes back. A part of an object placed in the scene (a boss) stays.
      Pool::Despawn(leaving);
    }
    return;
  }
  if (links.lockWeaponLeft) links.lockWeaponLeft(leaving);
  Pool::Despawn(leaving);
}

SW_COMPONENT(BoundaryCollect);

}  // namespace sw
