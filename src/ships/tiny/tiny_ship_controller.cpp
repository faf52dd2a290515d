/*
 * Eases its object towards a target by a share of the remaining distance each frame, and leaves it
 * in place without a target.
 */
#include "ships/tiny/tiny_ship_controller.hpp"

#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/time.hpp"

namespace sw {

void TinyShipController::Describe(Fields& f) { f("target", target)("speed", speed); }

void TinyShipController::OnFrame() {
  if (!target) return;
  Vec2 here = transform().position();
  // The cap at 1 keeps a long frame from overshooting.
  transform().SetPosition(here + (target->position() - here) * Clamp(speed * Time::delta(), 0.f, 1.f));
}

SW_COMPONENT(TinyShipController);

}  // namespace sw
