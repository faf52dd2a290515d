// An emitter of pooled objects that each fly like one particle.
#pragma once

#include <vector>

#include "platform/engine.hpp"

namespace sw {

// Spawns pseudo-particles (objects with MyParticle) from a base line 2 × radius wide, fanned into a cone of
// half-opening `angle`, `emission` of them every `durationSpawn` seconds. Each is an ordinary object, so it can
// carry a trigger and hurt what it touches.
class MySpawnParticle : public Component {
 public:
  void Describe(Fields& f) override;

  // Emits for one cycle, or for `time` seconds at the same interval.
  void Play();
  void Play(float time);
  // Stops the latest emission; particles in flight go on.
  void Stop();

  Template mParticlePrefab;
  Ref<Transform> spawnPoint;
  std::vector<Ref<Transform>> drawPoint;  // the cone's corner handles, for drawing it in the editor
  float shapeHeight = 4;
  float radius = 0;         // world units
  float angle = 0;          // degrees
  int32_t emission = 10;    // particles a cycle
  float durationSpawn = 1;  // seconds
  float delay = 0;          // seconds
  bool playonAwake = false;
  bool isLoop = false;
  int simulationSpace = 0;  // 0 local, 1 world, 2 custom
  Ref<Transform> customSimulationSpace;
  Ref<AudioSource> audioFlame;
  RoutineHandle coroParticle;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine Emitting(float time);
  void SpawnOne();
};

}  // namespace sw
