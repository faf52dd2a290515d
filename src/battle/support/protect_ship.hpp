// An allied ship that a level places for the player to protect; losing it fails the level.
#pragma once

#include <vector>

#include "battle/damage/health_manager.hpp"
#include "platform/engine.hpp"

namespace sw {

// Flies in along its entry path (untouchable until it arrives), then along a chain of paths.
class ProtectShip : public HealthManager {
 public:
  static inline Ref<ProtectShip> instance;

  void Describe(Fields& f) override;
  void DecreaHealth(int damage) override;

  Ref<PathComponent> orbitAppear;
  std::vector<Ref<PathComponent>> mainOrbit;
  Ref<Transform> healthBar_tranform;
  float StartHealth = 500;
  int cntMainOrbit = 0;
  // The paths' timing: seconds, or units a second when speed-based.
  float appearDuration = 3;
  bool appearBySpeed = false;
  std::vector<float> mainOrbitDuration;
  bool mainOrbitBySpeed = false;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override { Tween::Kill(transform()); }

 private:
  void StartPath(int i);
};

}  // namespace sw
