// Trigger colliders: a shape on an object's transform that reports contacts with other colliders.
#pragma once

#include "platform/core/component.hpp"
#include "platform/physics/contact_world.hpp"
#include "platform/physics/shape.hpp"

namespace sw {

class Body;

// What every collider shares: its offset, its place in the contact world while it is enabled (the
// component enabled and its object active), and the body it belongs to. Every collider is a trigger.
class Collider : public Component {
 public:
  ~Collider() override;
  void Describe(Fields& f) override;

  Vec2 offset{};

  bool isTrigger() const { return true; }
  // Component enabled and object active: only then does it touch anything.
  bool enabledInWorld() const { return proxy_ && isActiveAndEnabled(); }
  // The body on this object or the nearest ancestor that has one, or null.
  Body* attachedBody() const;
  // The shape in the transform's local space.
  virtual ShapeDesc Shape() const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsSystem;
  ProxyId proxy_;
  int reportedLayer_ = 0;
  mutable Body* body_ = nullptr;      // the cached answer of attachedBody()
  mutable uint64_t bodyVersion_ = 0;  // the last layer reported as out of range, so a bad layer is reported once
};

// A circle of `radius` units, grown by the larger of its transform's axis scales.
class CircleCollider : public Collider {
 public:
  void Describe(Fields& f) override;
  ShapeDesc Shape() const override { return ShapeDesc::Circle(radius, offset); }

  float radius = 0.5f;
};

// A box of full `size`, turned, scaled and mirrored with its transform.
class BoxCollider : public Collider {
 public:
  void Describe(Fields& f) override;
  ShapeDesc Shape() const override { return ShapeDesc::Box(size, offset); }

  Vec2 size{1, 1};
};

// A capsule of full `size`: upright with round ends of half its width, or lying down when `horizontal`.
class CapsuleCollider : public Collider {
 public:
  void Describe(Fields& f) override;
  ShapeDesc Shape() const override {
    return ShapeDesc::Capsule(size, horizontal ? CapsuleDirection::kHorizontal : CapsuleDirection::kVertical, offset);
  }

  Vec2 size{0.5f, 1};
  bool horizontal = false;
};

}  // namespace sw
