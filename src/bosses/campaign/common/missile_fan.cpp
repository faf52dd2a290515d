/*
 * Spawns fans of three missiles from a muzzle and repeats them in timed salvos.
 */
#include "bosses/campaign/common/missile_fan.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/engine.hpp"

namespace sw {

void MissileFan::Fire(const Template& missile, const Transform& firePoint) {
  const Vec2 at = firePoint.position();
  const float angle = firePoint.rotation();
  Pool::Spawn(missile, at, angle);
  // For a muzzle at 180 degrees the side missiles leave at 220 and 140.
  Pool::Spawn(missile, at + Vec2{kSideOffset, 0}, angle + kSideTurn);
  Pool::Spawn(missile, at - Vec2{kSideOffset, 0}, angle - kSideTurn);
}

Routine MissileFan::Salvos(Template missile, Ref<Transform> firePoint, Ref<AudioSource> launch, float between,
                           float pause) {
  co_await Seconds(between);
  for (;;) {
    for (int fan = 0; fan < kFansPerSalvo; ++fan) {
      if (AudioSource* sound = launch.get()) sound->Play();
      // The fire point is used unchecked, unlike the sound, so it must exist for as long as the
      // salvos run.
      Fire(missile, *firePoint);
      co_await Seconds(between);
    }
    co_await Seconds(pause);
  }
}

}  // namespace sw
