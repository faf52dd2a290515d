// The link drawn between two enemies of connected paths.
#pragma once

#include "platform/engine.hpp"

namespace sw {

namespace DataXMl {
struct OrbitData;
struct WaveData;
}  // namespace DataXMl

// Waits for its end enemy to be spawned, then stretches from its start enemy to it and rides along with the start
// enemy; it goes back to the pool once either end is gone.
class LaserConnect : public Component {
 public:
  // The level runner starts each link it spawns, and an enemy that dies hands back the link it carries.
  static void InstallLinks();

  void Describe(Fields& f) override;
  // Finds the connected path group in the wave and starts placing the link.
  void StartCoroutineSetPos(DataXMl::WaveData& wave);
  // Takes the link off its enemy and back to the pool.
  void Release();

  Ref<Object> StartObject, EndObject;
  int OrbitConnect = 0;                      // index of the connected path group in the wave
  int IndexInOrbit = 0;                      // index of the end enemy among that group's spawns
  DataXMl::OrbitData* _orbitdata = nullptr;  // the wave's record, which outlives the link

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine SetPosLaser();
};

}  // namespace sw
