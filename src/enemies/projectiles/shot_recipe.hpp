// The enemy side of the shot recipe: the life, hit and vanish steps of the enemies' and bosses' shots, on top of
// the shared motion and life steps (battle/recipes/shot.hpp), the hit rules and the vanish sequence (hit_rule.hpp)
// and the launches, bursts and missile strikes (shot_kit.hpp).
#pragma once

#include "battle/recipes/shot.hpp"
#include "enemies/projectiles/hit_rule.hpp"
#include "platform/engine.hpp"

namespace sw {

class TrailRenderer;

// Life by time, ending in the vanish sequence of `parts` (shown `delay` seconds). Run it as a routine of the shot.
Routine LiveThenVanish(Component& shot, float seconds, VanishParts parts, float delay);

// Hit and vanish: when the contact hurts a ship (damage first), every routine of the shot stops and its vanish
// sequence starts. True when a ship was hit.
bool HitThenVanish(Component& shot, const Collider& other, int damage, const VanishParts& parts, float delay);

// The end of a flight when the shot is disabled: its explosion hidden, its trail emptied (where it has one) and
// its routines stopped.
void EndFlight(Component& shot, const Ref<Object>& explosion, TrailRenderer* trail = nullptr);

}  // namespace sw
