// The hit rule of enemy projectiles: whom a contact hurts and how often. The vanish sequence that ends most of
// them is in battle/recipes/shot.hpp.
#pragma once

#include "battle/recipes/shot.hpp"
#include "platform/engine.hpp"

namespace sw {

class Body;
class Collider;
class HealthManager;

// Whom a contact hurts. Standard: a collider tagged "Player" means the player's ship and "SupportShip" the
// support ship, whichever object carries it; PlayerOnly ignores the support ship; AnyContact always means the
// player's ship; NearestShip means the support ship while it is out, active and no farther than the player's.
enum class TargetRule { Standard, PlayerOnly, AnyContact, NearestShip };

// The ship that a contact with `touched` hurts under the rule, or null (no ship, or a tag that means none).
HealthManager* HitTarget(TargetRule rule, const Collider& touched, Vec2 from);

// Applies a hit: the target's DecreaHealth with the damage, even 0 (the ship decides what 0 means). Nothing
// deals damage at time scale 0. True when a ship was hit.
bool HitShip(TargetRule rule, const Collider& touched, Vec2 from, int damage);

// For shots that hurt while in contact every Nth frame: whether this frame counts.
bool EveryNthFrame(int n);

}  // namespace sw
