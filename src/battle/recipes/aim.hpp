// Aiming and volleys: where enemy shots come from and which way they point.
#pragma once

#include "platform/engine.hpp"

namespace sw {

class Template;
class Transform;

// The battle angle (degrees, 0 up, counter-clockwise) that looks from one point toward another.
float AngleToward(Vec2 from, Vec2 to);
// Where the player's ship is, or null while there is none.
const Transform* PlayerShip();

// One shot from a fire point, pointing as the point points; carried by `parent` when given.
Object& Fire(const Template& bullet, const Transform& point, Transform* parent = nullptr);
// One shot from a fire point, turned toward the player's ship (as the point points while there is none).
Object& FireAtPlayer(const Template& bullet, const Transform& point, Transform* parent = nullptr);
// `count` shots spread evenly over `spread` degrees about the point's own direction.
void Fan(const Template& bullet, const Transform& point, int count, float spread, Transform* parent = nullptr);
// `count` shots all the way round a point, the first along `firstAngle`.
void Ring(const Template& bullet, Vec2 at, int count, float firstAngle, Transform* parent = nullptr);

}  // namespace sw
