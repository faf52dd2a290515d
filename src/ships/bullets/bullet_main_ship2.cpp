/*
 * Varies the main-ship bullet in two ways, by animating scale each frame and by overriding the
 * lifetime routine that the base OnEnable starts.
 */
#include "ships/bullets/bullet_main_ship2.hpp"

#include <algorithm>

#include "battle/recipes/shot.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/pool.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"

namespace sw::KZV::Ship::Bullet {

void BulletMainShip2::OnEnable() {
  BulletMainShip::OnEnable();
  transform().SetLocalScale({0, 0});
}

void BulletMainShip2::OnFrame() {
  // A straight step towards (1, 1) in scale space.
  Vec2 s = transform().localScale();
  Vec2 d = Vec2{1, 1} - s;
  float len = d.Length();
  float step = scaleSpeed * Time::delta();
  // A frame of 0.02 s gives a step of 0.4, so the first frame goes from 0 to about 0.28 on each
  // axis and the fourth lands exactly on 1. The length test also keeps a zero length out of the
  // division.
  transform().SetLocalScale(len <= step || len <= 0 ? Vec2{1, 1} : s + d * (step / len));
}

void AdditionBulletMainShip2::Describe(Fields& f) {
  BulletMainShip::Describe(f);
  f("deltaDelay", deltaDelay);
}

Routine AdditionBulletMainShip2::ieLifeTime(float delaytime) {
  // Clamped because the spread may exceed the lifetime: 0.2 s with a draw of -0.4 becomes 0.
  return DespawnAfter(*this, std::max(0.f, delaytime + Random::Range(-deltaDelay, deltaDelay)));
}

SW_COMPONENT(BulletMainShip2);
SW_COMPONENT(AdditionBulletMainShip2);

}  // namespace sw::KZV::Ship::Bullet
