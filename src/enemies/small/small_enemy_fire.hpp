// The one recipe of the small enemies' guns: single shots at random pauses that shrink with the difficulty.
#pragma once

#include "battle/recipes/by_difficulty.hpp"

namespace sw {

class Enemy;

// Fires from the moment its enemy is enabled, and runs one more fire routine each time the enemy enters the
// screen area; leaving the area or being disabled stops them all. Each kind states its fire points and timing.
class SmallEnemyFire : public Component {
 public:
  // The pauses between shots by difficulty, the longest first wait, and whether a kind shoots before pausing.
  struct Timing {
    ByDifficulty<float> minRandom, maxRandom;  // seconds
    float firstWaitMax;                        // seconds
    bool shootFirst;
  };

  void Describe(Fields& f) override;

  // The difficulty's pauses; a difficulty outside 0 to 2 keeps the template's.
  void ResetFireRate();
  void StartAttack();
  void StopAttack();
  Routine StartFire();

  Template BulletPrefabs;
  float minRandom = 0, maxRandom = 0;  // seconds
  Ref<Enemy> m_enemy;

 protected:
  explicit SmallEnemyFire(const Timing& timing) : timing_(timing) {}
  // One shot from every fire point of the kind.
  virtual void Shoot() = 0;
  void ShootFrom(const Transform& point);

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  const Timing& timing_;
};

}  // namespace sw
