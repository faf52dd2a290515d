// The hit rule of enemy projectiles: whom a contact hurts, how often, and the shared ways a shot ends.
#pragma once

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

// The parts of a shot that its vanish sequence turns off and its reuse turns back on.
struct VanishParts {
  Ref<Object> self;
  Ref<Collider> collider;
  Ref<Object> body;       // the child holding the sprite, where the shot has one
  Ref<Object> explosion;  // the child holding the impact, where the shot shows it on vanishing
  Ref<Body> rigid;
  Ref<Object> trail;
};

// The vanish sequence: collider off, body hidden, explosion shown, motion stopped and asleep, then after `delay`
// seconds back to the pool. Run it as a routine of the shot.
Routine Vanish(VanishParts parts, float delay);
// What a reused shot turns back on: body and trail shown, explosion hidden, collider on, body awake.
void Restore(const VanishParts& parts);

}  // namespace sw
