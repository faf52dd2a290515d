#include "platform/physics/physics_system.hpp"

#include <fmt/format.h>

#include "platform/core/world.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/collider.hpp"

namespace sw {
namespace {

bool gGone = false;

}  // namespace

void PhysicsSystem::Deliver(Object& to, Collider& other, TriggerHook hook) {
  // Runs any start hook still owed on the object first, since start comes before a component's first contact.
  auto& list = to.components();
  for (size_t i = 0; i < list.size(); ++i) World::Get().RunStartIfNeeded(*list[i]);
  hook(to, other);
}

PhysicsSystem& PhysicsSystem::Get() {
  static PhysicsSystem system;
  return system;
}

bool PhysicsSystem::Alive() { return !gGone; }

PhysicsSystem::PhysicsSystem() {
  // The world is made first, so it outlives this system.
  World::Get().OnPhysicsStep([this](float dt) { Step(dt); });
}

PhysicsSystem::~PhysicsSystem() { gGone = true; }

void PhysicsSystem::Attach(Collider& collider) {
  if (collider.proxy_) return;
  const Object& object = collider.object();
  int layer = object.layer();
  if (layer < 0 || layer >= LayerMatrix::kLayers) layer = 0;
  ProxyId id = world_.Add(collider.Shape(), layer, 0, collider.transform().World());
  collider.proxy_ = id;
  collider.reportedLayer_ = layer;
  if (bySlot_.size() <= id.index) bySlot_.resize(id.index + 1);
  bySlot_[id.index] = &collider;
  SyncCollider(collider);
}

void PhysicsSystem::Detach(Collider& collider) {
  ProxyId id = collider.proxy_;
  if (!id) return;
  // The collider stays findable by its slot while its exits go out.
  world_.Remove(id, *this);
  collider.proxy_ = {};
  if (id.index < bySlot_.size() && bySlot_[id.index] == &collider) bySlot_[id.index] = nullptr;
}

void PhysicsSystem::AddBody(Body& body) {
  if (body.slot_ >= 0) return;
  body.slot_ = static_cast<int>(bodies_.size());
  bodies_.emplace_back(body);
}

void PhysicsSystem::RemoveBody(Body& body) {
  if (body.slot_ < 0) return;
  size_t slot = static_cast<size_t>(body.slot_);
  if (slot + 1 != bodies_.size()) {
    bodies_[slot] = bodies_.back();
    if (Body* moved = bodies_[slot].get()) moved->slot_ = static_cast<int>(slot);
  }
  bodies_.pop_back();
  body.slot_ = -1;
}

Collider* PhysicsSystem::ColliderOf(ProxyId id) const {
  if (!world_.Contains(id) || id.index >= bySlot_.size()) return nullptr;
  return bySlot_[id.index];
}

void PhysicsSystem::SyncCollider(Collider& collider) {
  world_.Place(collider.proxy_, collider.Shape(), collider.transform().World());
  int layer = collider.object().layer();
  if (layer >= 0 && layer < LayerMatrix::kLayers) {
    world_.SetLayer(collider.proxy_, layer);
  } else if (layer != collider.reportedLayer_) {
    collider.reportedLayer_ = layer;
    World::ReportHookError(collider, "physics step",
                           fmt::format("layer {} is outside 0..{}", layer, LayerMatrix::kLayers - 1).c_str());
  }
}

void PhysicsSystem::Step(float dt) {
  // Bodies only move here; no hook runs until the contacts, so the lists hold still.
  for (size_t i = 0; i < bodies_.size(); ++i) {
    if (Body* body = bodies_[i].get()) body->Step(dt, gravity);
  }
  for (size_t i = 0; i < bySlot_.size(); ++i) {
    if (Collider* collider = bySlot_[i]) SyncCollider(*collider);
  }
  world_.Step(*this);
}

void PhysicsSystem::Report(const Contact& contact, Kind kind) {
  Collider* a = ColliderOf(contact.a);
  Collider* b = ColliderOf(contact.b);
  // A proxy being removed is no longer in the world, but its slot still names its collider until it has gone.
  if (!a && contact.a.index < bySlot_.size()) a = bySlot_[contact.a.index];
  if (!b && contact.b.index < bySlot_.size()) b = bySlot_[contact.b.index];
  if (!a || !b) return;
  Ref<Collider> refA(a), refB(b);
  TriggerHook hook = kind == Kind::kEnter  ? &HookCaller::TriggerEnter
                     : kind == Kind::kStay ? &HookCaller::TriggerStay
                                           : &HookCaller::TriggerExit;
  // Each side's own object, then the object of its body. Enter and stay stop as soon as a hook switches either
  // collider off: its exit has gone out by then. Exits always reach every side.
  auto still = [&] {
    return kind == Kind::kExit || (refA && refB && refA->proxy_ == contact.a && refB->proxy_ == contact.b);
  };
  auto side = [&](Collider& self, const Ref<Collider>& selfRef, Collider& other, const Ref<Collider>& otherRef) {
    if (!still() || !selfRef || !otherRef) return;
    Object& own = self.object();
    Body* body = self.attachedBody();
    Ref<Object> bodyObject(body ? &body->object() : nullptr);
    Deliver(own, other, hook);
    if (bodyObject && bodyObject.get() != &own && still() && otherRef) Deliver(*bodyObject, other, hook);
  };
  side(*a, refA, *b, refB);
  if (refA && refB) side(*b, refB, *a, refA);
}

}  // namespace sw
