// The flight steps that the player's homing bullets share: steering at a live target, then flying straight, then
// stopping dead before the bullet fades.
#pragma once

#include "platform/core/math.hpp"

namespace sw {
class Body;
class Transform;
}  // namespace sw

namespace sw::KZV::Ship::Bullet {

// One frame of a homing flight that holds a live target, `t` seconds after steering began. For the first
// `timeHoming` seconds the body turns at half of `gain` times the cross product of the way from the target to
// the bullet and the bullet's up axis (degrees a second); for as long again it flies straight, with `gain`
// dropped to 0. False once both are over.
bool SteerFrame(Body* body, const Transform& self, Vec2 target, float t, float timeHoming, float& gain);

// Stops a bullet's body where it is, with no turn, and puts it to sleep.
void Halt(Body* body);

}  // namespace sw::KZV::Ship::Bullet
