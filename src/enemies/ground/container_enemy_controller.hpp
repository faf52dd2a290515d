// The enemy container: a hull that opens a tunnel and lets out two streams of enemies onto its own paths.
#pragma once

#include <vector>

#include "platform/engine.hpp"

namespace sw {

class Animator;
class Orbit;

// One release blinks the warning light and runs two streams of six enemies, each stream on one random path:
// the first on any path but the last two, the second on one of the last two.
class ContainerEnemyController : public Component {
 public:
  static constexpr int kBlinks = 3, kPerStream = 6;
  static constexpr float kBlinkOn = 0.3f, kBlinkOff = 0.1f;     // seconds
  static constexpr float kFirstDelay = 2, kSecondDelay = 7;     // seconds after the release
  static constexpr float kOpenSeconds = 1, kReleaseGap = 0.5f;  // seconds

  void Describe(Fields& f) override;
  void SpawnEnemy();
  void StopSpawnEnemys();

  Template prefab_enemy, prefab_enemy_2;
  std::vector<Ref<Transform>> spawnPoints;
  std::vector<Ref<Orbit>> m_orbitdata;
  Ref<Object> spawnSignal;
  Ref<Animator> m_animator;
  int hashOpen = 0, hashClose = 0;

 protected:
  void OnWake() override;

 private:
  Routine threadSpawnEnemy(int path, float delay, Ref<Transform> point, Template enemy);
  Routine warningEffect();
  void PlayTunnel(int state);
};

}  // namespace sw
