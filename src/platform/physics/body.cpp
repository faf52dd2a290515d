#include "platform/physics/body.hpp"

#include "platform/content/fields.hpp"
#include "platform/physics/physics_system.hpp"

namespace sw {
namespace {

// A transform within this distance (units, squared) of the stepped position has not been moved by anything else.
constexpr float kSamePositionSquared = 1e-10f;

}  // namespace

SW_COMPONENT(Body);

void Body::Describe(Fields& f) {
  f("mass", state_.mass)("inertia", state_.inertia)("linearDrag", state_.linearDrag);
  f("angularDrag", state_.angularDrag)("gravityScale", state_.gravityScale);
}

void Body::SetVelocity(Vec2 v) {
  state_.velocity = v;
  state_.WakeUp();
}

void Body::SetAngularVelocity(float degreesPerSecond) {
  state_.angularVelocity = degreesPerSecond;
  state_.WakeUp();
}

Vec2 Body::DrawPosition(float alpha) const {
  Vec2 now = transform().position();
  if ((now - state_.position).LengthSquared() > kSamePositionSquared) return now;
  return Vec2::Lerp(state_.previousPosition, state_.position, Clamp01(alpha));
}

void Body::OnEnable() {
  state_.Teleport(transform().position(), transform().rotation());
  PhysicsSystem::Get().AddBody(*this);
}

void Body::OnDisable() {
  state_.Stop();
  if (PhysicsSystem::Alive()) PhysicsSystem::Get().RemoveBody(*this);
}

void Body::Step(float dt, Vec2 gravity) {
  // Start from wherever the transform is now: a moving parent, a teleport or a tween all carry the body along.
  Transform& t = transform();
  state_.position = t.position();
  state_.rotation = t.rotation();
  float turn = state_.angularVelocity;
  state_.Integrate(dt, gravity);
  if (state_.position != state_.previousPosition) t.SetPosition(state_.position);
  if (turn != 0 || state_.angularVelocity != 0) t.SetRotation(state_.rotation);
}

}  // namespace sw
