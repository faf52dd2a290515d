#include "platform/physics/collider.hpp"

#include "platform/content/fields.hpp"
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
  for (const Transform* t = &transform(); t; t = t->parent()) {
    if (Body* body = t->object().Get<Body>()) return body;
  }
  return nullptr;
}

void Collider::OnEnable() { PhysicsSystem::Get().Attach(*this); }

Collider::~Collider() {
  if (proxy_ && PhysicsSystem::Alive()) PhysicsSystem::Get().Detach(*this);
}

void Collider::OnDisable() {
  if (PhysicsSystem::Alive()) PhysicsSystem::Get().Detach(*this);
}

}  // namespace sw
