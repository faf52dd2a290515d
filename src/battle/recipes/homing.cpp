#include "battle/recipes/homing.hpp"

namespace sw {

void Home(Body& body, const Transform& mover, Vec2 target, float gain, float speed) {
  Vec2 d = (target - mover.position()).Normalized();
  body.SetAngularVelocity(Vec2::Cross(d, mover.up()) * gain);
  body.SetVelocity(mover.up() * speed);
}

}  // namespace sw
