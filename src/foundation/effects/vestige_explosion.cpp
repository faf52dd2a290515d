/*
 * Starts the drift at each enable and kills it on disable, so a reused object carries no old
 * tween.
 */
#include "foundation/effects/vestige_explosion.hpp"

namespace sw {

void VestigeExplosion::OnEnable() {
  Tween::MoveY(transform(), kEndY, kSpeed).BySpeed().Ease(Easing::Linear).OnDone(*this, [this] {
    Pool::Despawn(object());
  });
}

void VestigeExplosion::OnDisable() { Tween::Kill(transform()); }

SW_COMPONENT(VestigeExplosion);

}  // namespace sw
