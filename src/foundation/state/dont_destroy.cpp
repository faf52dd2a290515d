/*
 * Climbs from its own transform to the topmost parent and marks that object persistent; an object
 * without a parent marks itself.
 */
#include "foundation/state/dont_destroy.hpp"

#include "platform/content/registry.hpp"
#include "platform/core/world.hpp"

namespace sw {

SW_COMPONENT(DontDestroy);

void DontDestroy::OnWake() {
  Transform* root = &transform();
  while (root->parent()) root = root->parent();
  World::Get().MarkPersistent(root->object());
}

}  // namespace sw
