/*
 * Clears the optional trail after the base's own enabling, so a reused bullet draws no streak from
 * where it was last seen.
 */
#include "ships/tiny/bullet_tiny1.hpp"

#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"
#include "platform/render/scene/trail_renderer.hpp"

namespace sw::KZV::Ship::Bullet {

void BulletTiny1::Describe(Fields& f) {
  BaseBulletTinyShip::Describe(f);
  f("_trail", _trail, kOptional);
}

void BulletTiny1::OnEnable() {
  BaseBulletTinyShip::OnEnable();
  if (_trail) _trail->Clear();
}

SW_COMPONENT(BulletTiny1);

}  // namespace sw::KZV::Ship::Bullet
