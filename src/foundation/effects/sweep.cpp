/*
 * Despawns an object unless it is an unpooled child of another.
 */
#include "foundation/effects/sweep.hpp"

#include "platform/content/pool.hpp"

namespace sw {

void SweepAway(Object& o) {
  if (!Pool::IsMember(o) && o.transform().parent()) return;
  Pool::Despawn(o);
}

}  // namespace sw
