#include "foundation/scenery/boundary_collect.hpp"

#include "foundation/effects/battle_links.hpp"
#include "foundation/state/tags.hpp"

namespace sw {

namespace {
bool Ask(const std::function<bool(Object&)>& query, Object& o) { return query && query(o); }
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
    } else {
      Pool::Despawn(*parent);
    }
    return;
  }
  if (links.lockWeaponLeft) links.lockWeaponLeft(leaving);
  Pool::Despawn(leaving);
}

SW_COMPONENT(BoundaryCollect);

}  // namespace sw
