/*
 * Gives the item one constant velocity whenever it is enabled, and throws if neither the linked
 * body nor its own object supplies one.
 */
#include "battle/pickups/item_manager.hpp"

namespace sw {

SW_COMPONENT(ItemManager);

void ItemManager::Describe(Fields& f) {
  f("TypeOfItem", TypeOfItem)("SpeedFallDown", SpeedFallDown)("autoShield", autoShield)("valueItem", valueItem);
  f("rigidbody", rigidbody, kOptional);
}

void ItemManager::OnEnable() {
  Body* body = rigidbody ? rigidbody.get() : Get<Body>();
  if (!body) throw EngineError(object().Path() + ": a falling item needs a body");
  // The fall follows the item's own axis, so a rotated item falls at a slant.
  Vec2 up = transform().up();
  body->SetVelocity(up * -SpeedFallDown);
}

}  // namespace sw
