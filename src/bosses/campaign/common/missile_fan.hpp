// The bosses' missile fans: three missiles from one muzzle, straight ahead and turned out to either side.
#pragma once

#include "platform/engine.hpp"

namespace sw {

class AudioSource;

// The shape and rhythm of a boss's missile salvos.
struct MissileFan {
  static constexpr float kSideOffset = 0.3f;  // world units along world x, whatever the boss's turn
  static constexpr float kSideTurn = 40;      // degrees either side of the muzzle's angle
  static constexpr int kFansPerSalvo = 3;

  // One fan from the muzzle: the middle missile with the muzzle's pose, the side ones shifted and turned out.
  static void Fire(const Template& missile, const Transform& firePoint);

  // Fans `between` seconds apart in salvos of three, a `pause` after each salvo, until stopped: the wait,
  // three fans each followed by the wait, the pause, and again. The launch sound plays with every fan.
  static Routine Salvos(Template missile, Ref<Transform> firePoint, Ref<AudioSource> launch, float between,
                        float pause);
};

}  // namespace sw
