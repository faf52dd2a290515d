// The motion of one body, integrated at a fixed step: plain data that the Body component and tests drive.
#pragma once

#include "platform/core/math.hpp"

namespace sw {

// Position, turn and their rates for one body, with what pushes them: gravity, forces, impulses and drag.
struct BodyState {
  static constexpr Vec2 kDefaultGravity{0, -9.81f};  // units a second squared

  Vec2 position{};
  float rotation = 0;         // degrees, counter-clockwise
  Vec2 velocity{};            // units a second
  float angularVelocity = 0;  // degrees a second
  float mass = 1;
  float inertia = 1;      // resists torque as mass resists force
  float linearDrag = 0;   // fraction of speed lost a second, roughly, for small values
  float angularDrag = 0;  // the same for turning
  float gravityScale = 1;
  bool awake = true;
  // The pose before the last step, for drawing between steps.
  Vec2 previousPosition{};
  float previousRotation = 0;

  // A force acting through the next step (mass times units a second squared); wakes the body.
  void AddForce(Vec2 force);
  // An instant change of momentum (mass times units a second); wakes the body.
  void AddImpulse(Vec2 impulse);
  // A turning force through the next step (inertia times degrees a second squared); wakes the body.
  void AddTorque(float torque);
  // Stops the body where it is: no motion, no pending force, and no steps until woken.
  void Sleep();
  void WakeUp() { awake = true; }
  // Zeroes the motion and pending forces but leaves the body awake.
  void Stop();
  // Places the body, for both the current and the previous pose, so nothing is drawn in between.
  void Teleport(Vec2 to, float degrees);

  // One fixed step of `dt` seconds: forces and gravity change the velocity, drag slows it, the velocity moves the
  // pose. Pending forces and torque are used up.
  void Integrate(float dt, Vec2 gravity = kDefaultGravity);

 private:
  Vec2 force_{};
  float torque_ = 0;
};

}  // namespace sw
