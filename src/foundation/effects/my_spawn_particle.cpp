/*
 * Emits pooled objects at a steady interval from random points on a base line. Play starts a
 * routine that waits out the delay, spawns a cycle's particles and repeats while isLoop holds.
 * SpawnOne moves and turns the one spawnPoint for each particle and hands its world pose to the
 * new object.
 */
#include "foundation/effects/my_spawn_particle.hpp"

#include <cmath>

namespace sw {

namespace {
constexpr int kSpaceLocal = 0, kSpaceWorld = 1, kSpaceCustom = 2;
}

void MySpawnParticle::Describe(Fields& f) {
  f("mParticlePrefab", mParticlePrefab)("spawnPoint", spawnPoint)("drawPoint", drawPoint, kOptional);
  f("shapeHeight", shapeHeight)("radius", radius)("angle", angle)("emission", emission);
  f("durationSpawn", durationSpawn)("delay", delay)("playonAwake", playonAwake)("isLoop", isLoop);
  f("simulationSpace", simulationSpace)("customSimulationSpace", customSimulationSpace, kOptional);
}

void MySpawnParticle::OnEnable() {
  if (playonAwake) Play();
  audioFlame = Get<AudioSource>();
}

void MySpawnParticle::OnDisable() { StopAllRoutines(); }

void MySpawnParticle::Play() { Play(durationSpawn); }

void MySpawnParticle::Play(float time) { coroParticle = StartRoutine(Emitting(time)); }

void MySpawnParticle::Stop() { StopRoutine(coroParticle); }

Routine MySpawnParticle::Emitting(float time) {
  // With 10 particles per 2 s the interval is 0.2 s, and a time of 3 s yields 15. An emission of 0
  // makes the count 0, so the infinite interval is not waited on.
  float interval = durationSpawn / static_cast<float>(emission);
  int count = RoundToInt(time / durationSpawn * static_cast<float>(emission));
  co_await Seconds(delay);
  if (AudioSource* sound = audioFlame.get()) sound->Play();
  for (;;) {
    for (int i = 0; i < count; ++i) {
      SpawnOne();
      co_await Seconds(interval);
    }
    if (AudioSource* sound = audioFlame.get()) sound->Stop();
    if (!isLoop) co_return;
    // A cycle with no particle still takes its time, so an empty loop cannot spin.
    if (count == 0) co_await Seconds(durationSpawn);
  }
}

void MySpawnParticle::SpawnOne() {
  Transform& point = *spawnPoint;
  float x = Random::Range(-radius, radius);
  point.SetLocalPosition({x, 0});
  // The right end (x = radius) leans by -angle, the centre by 0 and the left end by +angle, so the
  // particles fan outward. A zero radius would divide by zero, hence the random lean.
  float lean = radius > 0 ? Lerp(-angle, angle, std::fabs(x - radius) / (2 * radius)) : Random::Range(-angle, angle);
  point.SetLocalRotation(lean);
  // Stays null for world space, and for a custom space with no transform set.
  Transform* parent = nullptr;
  if (simulationSpace == kSpaceLocal) parent = &transform();
  if (simulationSpace == kSpaceCustom) parent = customSimulationSpace.get();
  Pool::Spawn(mParticlePrefab, point.position(), point.rotation(), parent);
}

SW_COMPONENT(MySpawnParticle);
SW_ACTION(MySpawnParticle, Play);
SW_ACTION(MySpawnParticle, Stop);

}  // namespace sw
