/*
 * Runs one circle query into the caller's buffer and hands the non-null results to the callback,
 * returning the full count even after an early stop.
 */
#include "ships/bombs/area_blast.hpp"

#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"

namespace sw {

int AreaBlast(Vec2 centre, float radius, std::span<Collider*> results, const std::function<bool(Collider&)>& each) {
  int amount = Physics::OverlapCircle(centre, radius, results);
  for (int i = 0; i < amount; ++i)
    if (results[static_cast<size_t>(i)] && !each(*results[static_cast<size_t>(i)])) break;
  return amount;
}

}  // namespace sw
