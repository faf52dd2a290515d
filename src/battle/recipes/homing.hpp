// Homing: a body turned toward a point by the cross product of where it faces and where the point lies.
#pragma once

#include "platform/engine.hpp"

namespace sw {

class Body;
class Transform;

// One homing step: the body's angular velocity (degrees a second) becomes the z of (d, 0) × (up, 0) times `gain`,
// d the unit direction to `target`, and its velocity `speed` along the mover's up axis. A negative speed flies
// tail first, and this turn brings the tail onto the target.
void Home(Body& body, const Transform& mover, Vec2 target, float gain, float speed);
// The same step along another of the mover's axes (a unit vector): a missile that flies along its right axis
// turns by the cross product with that axis and flies `speed` along it.
void HomeAlong(Body& body, Vec2 from, Vec2 axis, Vec2 target, float gain, float speed);

}  // namespace sw
