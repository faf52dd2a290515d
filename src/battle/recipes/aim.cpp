/*
 * Turns a fire point and an aim into pooled shots: the single shots, the fan and the ring all end
 * in Pool::Spawn and differ in the angle they pass. The player's ship is looked up anew for each
 * aimed shot, so no state is kept here.
 */
#include "battle/recipes/aim.hpp"

#include "battle/damage/health_manager.hpp"
#include "battle/enemy/enemy_links.hpp"

namespace sw {

namespace {
constexpr float kFullTurn = 360;
}

float AngleToward(Vec2 from, Vec2 to) { return (to - from).Angle(); }

const Transform* PlayerShip() {
  HealthManager* player = EnemyLinks::Player();
  return player ? &player->transform() : nullptr;
}

Object& Fire(const Template& bullet, const Transform& point, Transform* parent) {
  return Pool::Spawn(bullet, point.position(), point.rotation(), parent);
}

Object& FireAtPlayer(const Template& bullet, const Transform& point, Transform* parent) {
  const Transform* ship = PlayerShip();
  float angle = ship ? AngleToward(point.position(), ship->position()) : point.rotation();
  return Pool::Spawn(bullet, point.position(), angle, parent);
}

void Fan(const Template& bullet, const Transform& point, int count, float spread, Transform* parent) {
  if (count <= 0) return;
  // Both edges of the spread get a shot: 5 over 60 degrees at rotation 0 step by 15 from -30 to
  // 30. A lone shot takes no offset.
  float step = count > 1 ? spread / static_cast<float>(count - 1) : 0;
  float first = point.rotation() - (count > 1 ? spread / 2 : 0);
  for (int i = 0; i < count; ++i) Pool::Spawn(bullet, point.position(), first + step * static_cast<float>(i), parent);
}

void Ring(const Template& bullet, Vec2 at, int count, float firstAngle, Transform* parent) {
  // Divides by count, not count - 1, as 360 would repeat the first shot: 4 from 0 give 0, 90, 180
  // and 270.
  for (int i = 0; i < count; ++i)
    Pool::Spawn(bullet, at, firstAngle + kFullTurn * static_cast<float>(i) / static_cast<float>(count), parent);
}

}  // namespace sw
