/*
 * Sets a body's turn and velocity for one homing step; both are overwritten, so call it again as
 * the target or the facing changes.
 */
#include "battle/recipes/homing.hpp"

namespace sw {

void Home(Body& body, const Transform& mover, Vec2 target, float gain, float speed) {
  HomeAlong(body, mover.position(), mover.up(), target, gain, speed);
}

void HomeAlong(Body& body, Vec2 from, Vec2 axis, Vec2 target, float gain, float speed) {
  Vec2 d = (target - from).Normalized();
  // The turn is zero with the target dead ahead or dead astern, and strongest when it lies square
  // to the axis.
  body.SetAngularVelocity(Vec2::Cross(d, axis) * gain);
  body.SetVelocity(axis * speed);
}

}  // namespace sw
