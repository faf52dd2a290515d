// The one contact world of the game's objects: colliders and bodies join it as they are enabled, and the world's
// physics steps run through it.
#pragma once

#include <vector>

#include "platform/core/ref.hpp"
#include "platform/physics/body_state.hpp"
#include "platform/physics/contact_world.hpp"

namespace sw {

class Body;
class Collider;
class Object;

// Keeps colliders' proxies in step with their transforms, moves bodies, and hands contacts to objects.
class PhysicsSystem final : public ContactSink {
 public:
  // The system, made and joined to the world's physics steps on first use.
  static PhysicsSystem& Get();
  // False once the system has gone at the end of the process.
  static bool Alive();

  void Attach(Collider& collider);
  // Exits the collider's contacts on both sides before returning.
  void Detach(Collider& collider);
  void AddBody(Body& body);
  void RemoveBody(Body& body);

  // One fixed step of `dt` seconds: bodies move, colliders take their poses, contacts are reported.
  void Step(float dt);

  // The collider behind a proxy, or null.
  Collider* ColliderOf(ProxyId id) const;
  ContactWorld& contacts() { return world_; }
  Vec2 gravity = BodyState::kDefaultGravity;

  // Scratch buffers for the queries, grown to the callers' buffers and then reused.
  std::vector<OverlapHit> overlapScratch;
  std::vector<RayHit> rayScratch;

 private:
  enum class Kind { kEnter, kStay, kExit };
  PhysicsSystem();
  ~PhysicsSystem() override;
  void Enter(const Contact& contact) override { Report(contact, Kind::kEnter); }
  void Stay(const Contact& contact) override { Report(contact, Kind::kStay); }
  void Exit(const Contact& contact) override { Report(contact, Kind::kExit); }
  void Report(const Contact& contact, Kind kind);
  using TriggerHook = void (*)(Object& to, Collider& other);
  static void Deliver(Object& to, Collider& other, TriggerHook hook);
  void SyncCollider(Collider& collider);

  ContactWorld world_;
  // By proxy slot. Plain pointers: a collider leaves this list when it is disabled, which comes before it is
  // destroyed, and the step reads every entry, so a weak handle would cost a cache miss apiece.
  std::vector<Collider*> bySlot_;
  std::vector<Ref<Body>> bodies_;
};

}  // namespace sw
