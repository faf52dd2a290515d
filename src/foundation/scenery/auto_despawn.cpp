/*
 * Each enable drops any countdown still running before starting a fresh one, so a reused object
 * gets its full lifeTime.
 */
#include "foundation/scenery/auto_despawn.hpp"

namespace sw {

void AutoDespawn::OnEnable() {
  StopAllRoutines();
  transform().SetParent(nullptr, true);
  StartRoutine(Living());
  if (AudioSource* sound = audioSource.get()) sound->Play();
}

Routine AutoDespawn::Living() {
  co_await Seconds(lifeTime);
  Pool::Despawn(object());
}

SW_COMPONENT(AutoDespawn);

}  // namespace sw
