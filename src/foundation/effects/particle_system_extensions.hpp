// Play and stop a particle system only when that changes something.
#pragma once

#include "platform/engine.hpp"

namespace sw {

class ParticleSystem;

// Starts a system that is not playing (paused or stopped) and stops one only while it plays.
struct ParticleSystemExtensions {
  static void PlayOnce(ParticleSystem& system);
  static void StopOnce(ParticleSystem& system);
};

}  // namespace sw
