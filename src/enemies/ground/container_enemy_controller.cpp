/*
 * Releases two timed streams of enemies through one tunnel after a blinking warning. SpawnEnemy
 * picks the paths and starts three routines at once, whose delays alone keep the streams apart,
 * and StopSpawnEnemys closes the tunnel and ends them all.
 */
#include "enemies/ground/container_enemy_controller.hpp"

#include "battle/enemy/enemy.hpp"
#include "foundation/scenery/orbit.hpp"
#include "platform/animation/animator.hpp"

namespace sw {

void ContainerEnemyController::Describe(Fields& f) {
  f("prefab_enemy", prefab_enemy)("prefab_enemy_2", prefab_enemy_2)("spawnPoints", spawnPoints);
  f("m_orbitdata", m_orbitdata)("spawnSignal", spawnSignal, kOptional)("m_animator", m_animator, kOptional);
}

void ContainerEnemyController::OnWake() {
  hashOpen = AnimationHash("ContainerOpenTunnel");
  hashClose = AnimationHash("ContainerCloseTunnel");
}

void ContainerEnemyController::PlayTunnel(int state) {
  if (m_animator) m_animator->Play(state, 0, 0);
}

void ContainerEnemyController::SpawnEnemy() {
  int n = static_cast<int>(m_orbitdata.size());
  if (n < 3 || spawnPoints.size() < 2) return;  // a container needs three paths and two release points
  int a = Random::Range(0, n - 2);
  // The upper bound is exclusive, so the two ranges do not overlap and the streams take different
  // paths. With five paths a is 0 to 2 and b is 3 or 4; with three, a is 0.
  int b = Random::Range(n - 2, n);
  StartRoutine(warningEffect());
  StartRoutine(threadSpawnEnemy(a, kFirstDelay, spawnPoints[0], prefab_enemy));
  StartRoutine(threadSpawnEnemy(b, kSecondDelay, spawnPoints[1], prefab_enemy_2));
}

void ContainerEnemyController::StopSpawnEnemys() {
  PlayTunnel(hashClose);
  StopAllRoutines();
}

Routine ContainerEnemyController::warningEffect() {
  for (int i = 0; i < kBlinks; ++i) {
    if (spawnSignal) spawnSignal->SetActive(true);
    co_await Seconds(kBlinkOn);
    if (spawnSignal) spawnSignal->SetActive(false);
    co_await Seconds(kBlinkOff);
  }
}

// With the shown constants the first stream opens the tunnel at 2 s, releases from 3 s to 5.5 s
// and closes just after 6 s, before the second opens it at 7 s. Longer gaps or larger streams
// would make the two overlap on the same animator.
Routine ContainerEnemyController::threadSpawnEnemy(int path, float delay, Ref<Transform> point, Template enemy) {
  co_await Seconds(delay);
  PlayTunnel(hashOpen);
  co_await Seconds(kOpenSeconds);
  for (int i = 0; i < kPerStream; ++i) {
    if (point) {
      Object& o = Pool::Spawn(enemy, point->position(), 0);
      if (Enemy* e = o.Get<Enemy>(); e && m_orbitdata[static_cast<size_t>(path)]) {
        // The path must be set before StartMoving. An enemy whose path is unset is spawned but not
        // started.
        e->_Orbit = m_orbitdata[static_cast<size_t>(path)];
        e->StartMoving();
      }
    }
    co_await Seconds(kReleaseGap);
  }
  co_await NextFrame();
  PlayTunnel(hashClose);
}

SW_COMPONENT(ContainerEnemyController);

}  // namespace sw
