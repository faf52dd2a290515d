/*
 * Forwards each kind of trigger contact to its own callback; the checks are needed because calling
 * an empty std::function throws.
 */
#include "foundation/data/trigger_object_manager.hpp"

namespace sw {

SW_COMPONENT(TriggerObjectManager);

void TriggerObjectManager::OnTriggerEnter(Collider& other) {
  if (OnObjectEnterCollider) OnObjectEnterCollider(other);
}

void TriggerObjectManager::OnTriggerStay(Collider& other) {
  if (OnObjectStayCollider) OnObjectStayCollider(other);
}

void TriggerObjectManager::OnTriggerExit(Collider& other) {
  if (OnObjectExitCollider) OnObjectExitCollider(other);
}

}  // namespace sw
