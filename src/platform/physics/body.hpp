// A body moves its object by velocity, forces and gravity at each physics step, and gathers the contacts of the
// colliders on it and below it.
#pragma once

#include "platform/core/component.hpp"
#include "platform/physics/body_state.hpp"

namespace sw {

// What moves an object: its motion is integrated at the fixed physics step and written to the transform.
// A body under a moving parent is carried along, since each step starts from the transform's world pose.
class Body : public Component {
 public:
  void Describe(Fields& f) override;

  Vec2 velocity() const { return state_.velocity; }
  // Setting a velocity wakes the body.
  void SetVelocity(Vec2 v);
  float angularVelocity() const { return state_.angularVelocity; }  // degrees a second
  void SetAngularVelocity(float degreesPerSecond);
  float mass() const { return state_.mass; }
  void SetMass(float mass) { state_.mass = mass; }
  float linearDrag() const { return state_.linearDrag; }
  void SetLinearDrag(float drag) { state_.linearDrag = drag; }
  float angularDrag() const { return state_.angularDrag; }
  void SetAngularDrag(float drag) { state_.angularDrag = drag; }
  float gravityScale() const { return state_.gravityScale; }
  void SetGravityScale(float scale) { state_.gravityScale = scale; }

  void AddForce(Vec2 force) { state_.AddForce(force); }
  void AddImpulse(Vec2 impulse) { state_.AddImpulse(impulse); }
  void AddTorque(float torque) { state_.AddTorque(torque); }
  // Sleep stops the body; anything that pushes it wakes it.
  void Sleep() { state_.Sleep(); }
  void WakeUp() { state_.WakeUp(); }
  bool sleeping() const { return !state_.awake; }

  // Where to draw the body `alpha` of the way from the last physics step to the next: between its last two
  // stepped positions, or simply where it is if something else has moved it since.
  Vec2 DrawPosition(float alpha) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsSystem;
  void Step(float dt, Vec2 gravity);

  BodyState state_;
  int slot_ = -1;  // place in the physics system's list while enabled
};

}  // namespace sw
