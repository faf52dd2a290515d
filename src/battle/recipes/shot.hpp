// The shot recipe's motion, life and vanish steps, shared by the enemies', the bosses' and the player's shots: a
// shot class states its fields and numbers and combines these. Homing is in homing.hpp; whom a hit hurts belongs
// to each side (enemies/projectiles/hit_rule.hpp and shot_recipe.hpp for the enemies and bosses).
#pragma once

#include "platform/engine.hpp"

namespace sw {

class Sprite;

// Motion, straight: the velocity set once, in units a second; nothing without a rigid body.
void FlyStraight(const Ref<Body>& rigid, Vec2 velocity);

// Life by time: after `seconds` of game time the shot's `end` step (its vanish) starts as a routine of its own,
// so that a hit which stops every routine of the shot also stops this timer. Run it as a routine of the shot.
template <class S>
Routine LiveThen(S& shot, float seconds, Routine (S::*end)()) {
  co_await Seconds(seconds);
  shot.StartRoutine((shot.*end)());
}

// Life by time, ending straight back in the pool. Run it as a routine of the shot.
Routine DespawnAfter(Component& shot, float seconds);

// Life by time, ending in `effect` spawned where the shot is (nothing when unset) and the shot back in the pool.
Routine ExpireAfter(Component& shot, float seconds, Template effect);
// The same end at once.
void ExpireWith(Component& shot, const Template& effect);

// The parts of a shot that its vanish sequence turns off and its reuse turns back on; any may be left out.
struct VanishParts {
  Ref<Object> self{};
  Ref<Collider> collider{};
  Ref<Object> body{};       // the child holding the sprite, where the shot has one
  Ref<Object> explosion{};  // the child holding the impact, where the shot shows it on vanishing
  Ref<Body> rigid{};
  Ref<Object> trail{};
  Ref<Sprite> sprite{};  // a sprite on the shot's own object, where it draws one
};

// The vanish sequence: sprite and collider off, body hidden, explosion shown, motion stopped and asleep, then after
// `delay` seconds back to the pool. Run it as a routine of the shot.
Routine Vanish(VanishParts parts, float delay);
// What a reused shot turns back on: sprite on, body and trail shown, explosion hidden, collider on, body awake.
void Restore(const VanishParts& parts);

}  // namespace sw
