/*
 * Checks the system's state before acting, so repeated calls neither restart a running system nor
 * stop an idle one again.
 */
#include "foundation/effects/particle_system_extensions.hpp"

#include "platform/particles/particle_system.hpp"

namespace sw {

void ParticleSystemExtensions::PlayOnce(ParticleSystem& system) {
  if (!system.isPlaying() || system.isPaused() || system.isStopped()) system.Play();
}

void ParticleSystemExtensions::StopOnce(ParticleSystem& system) {
  if (system.isPlaying()) system.Stop();
}

}  // namespace sw
