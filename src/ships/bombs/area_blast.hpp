// One blast of area damage: the colliders within a radius, on every layer, treated in the order the query
// returns them, into the caller's preallocated buffer.
#pragma once

#include <functional>
#include <span>

#include "platform/core/math.hpp"

namespace sw {

class Collider;
class Object;

// Queries and walks one blast; `each` returns false to leave the rest of the results untreated. Returns how
// many colliders the query found (at most the buffer's size).
int AreaBlast(Vec2 centre, float radius, std::span<Collider*> results, const std::function<bool(Collider&)>& each);

// Whether an enemy bullet is one of the weapon-locking kind, which blasts may not clear; by default none is.
struct BlastLinks {
  static inline std::function<bool(const Object& bullet)> locksWeapons;
  static bool LocksWeapons(const Object& bullet) { return locksWeapons && locksWeapons(bullet); }
};

}  // namespace sw
