#include "platform/physics/body_state.hpp"

namespace sw {
namespace {

// Masses and inertias below this count as this, so a zero in content cannot divide by zero.
constexpr float kMinMass = 1e-6f;

float Inverse(float mass) { return 1.f / (mass > kMinMass ? mass : kMinMass); }

}  // namespace

void BodyState::AddForce(Vec2 force) {
  force_ += force;
  awake = true;
}

void BodyState::AddImpulse(Vec2 impulse) {
  velocity += impulse * Inverse(mass);
  awake = true;
}

void BodyState::AddTorque(float torque) {
  torque_ += torque;
  awake = true;
}

void BodyState::Stop() {
  velocity = {};
  angularVelocity = 0;
  force_ = {};
  torque_ = 0;
}

void BodyState::Sleep() {
  Stop();
  awake = false;
}

void BodyState::Teleport(Vec2 to, float degrees) {
  position = previousPosition = to;
  rotation = previousRotation = degrees;
}

void BodyState::Integrate(float dt, Vec2 gravity) {
  previousPosition = position;
  previousRotation = rotation;
  if (!awake) return;
  // Semi-implicit Euler: the new velocity moves the body. Drag is the implicit form, stable for any step.
  velocity += (gravity * gravityScale + force_ * Inverse(mass)) * dt;
  velocity *= 1.f / (1.f + dt * linearDrag);
  angularVelocity += torque_ * Inverse(inertia) * dt;
  angularVelocity *= 1.f / (1.f + dt * angularDrag);
  position += velocity * dt;
  rotation = NormalizeAngle(rotation + angularVelocity * dt);
  force_ = {};
  torque_ = 0;
}

}  // namespace sw
