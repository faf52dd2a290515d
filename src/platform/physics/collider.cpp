/*
 * Ties colliders to the physics system and finds the body each belongs to. Enabling attaches a
 * collider and disabling detaches it, while the destructor detaches one that still holds a proxy.
 * Both detaching paths first check that the physics system is still alive.
 */
#include "platform/physics/collider.hpp"

#include "platform/content/fields.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/physics_system.hpp"

namespace sw {

SW_COMPONENT(CircleCollider);
SW_COMPONENT(BoxCollider);
SW_COMPONENT(CapsuleCollider);

void Collider::Describe(Fields& f) { f("offset", offset); }
void CircleCollider::Describe(Fields& f) { Collider::Describe(f), f("radius", radius); }
void BoxCollider::Describe(Fields& f) { Collider::Describe(f), f("size", size); }
void CapsuleCollider::Describe(Fields& f) { Collider::Describe(f), f("size", size)("horizontal", horizontal); }

Body* Collider::attachedBody() const {
  // Every contact asks; the answer holds until a component or parent changes somewhere.
  if (bodyVersion_ == World::structureVersion()) return body_;
  body_ = nullptr;
  // Starts at the collider's own object, so a body there wins over one on an ancestor. Finding
  // none is cached as well.
  for (const Transform* t = &transform(); t && !body_; t = t->parent()) body_ = t->object().Get<Body>();
  bodyVersion_ = World::structureVersion();
  return body_;
}

void Collider::OnEnable() { PhysicsSystem::Get().Attach(*this); }

Collider::~Collider() {
  if (proxy_ && PhysicsSystem::Alive()) PhysicsSystem::Get().Detach(*this);
}

void Collider::OnDisable() {
  if (PhysicsSystem::Alive()) PhysicsSystem::Get().Detach(*this);
}

}  // namespace sw
