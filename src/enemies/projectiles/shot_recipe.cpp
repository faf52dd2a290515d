/*
 * Chains a shot's flight to its vanish sequence, whether time or a hit ends it, and tidies up when
 * the shot is disabled.
 */
#include "enemies/projectiles/shot_recipe.hpp"

#include "enemies/projectiles/shot_kit.hpp"

namespace sw {

Routine LiveThenVanish(Component& shot, float seconds, VanishParts parts, float delay) {
  co_await Seconds(seconds);
  shot.StartRoutine(Vanish(std::move(parts), delay));
}

bool HitThenVanish(Component& shot, const Collider& other, int damage, const VanishParts& parts, float delay) {
  if (!HitShip(TargetRule::Standard, other, shot.transform().position(), damage)) return false;
  // Stopping comes first: it ends a waiting LiveThenVanish, and done later it would kill the new
  // vanish routine too.
  shot.StopAllRoutines();
  shot.StartRoutine(Vanish(parts, delay));
  return true;
}

void EndFlight(Component& shot, const Ref<Object>& explosion, TrailRenderer* trail) {
  if (Object* e = explosion.get()) e->SetActive(false);
  ClearTrail(trail);
  shot.StopAllRoutines();
}

}  // namespace sw
