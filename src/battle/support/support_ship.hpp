// The support ship brought by a help box: a wing ship that enters from below under a few seconds of protection,
// follows the player and fires a fan of bullets until it is destroyed.
#pragma once

#include <vector>

#include "battle/damage/health_manager.hpp"
#include "platform/engine.hpp"

namespace sw {

// Enemy fire that hits an object tagged "SupportShip" damages `instance`.
class SupportShip : public HealthManager {
 public:
  static inline Ref<SupportShip> instance;

  void Describe(Fields& f) override;
  void DecreaHealth(int damage) override;

  void ProtectShipInTime(float seconds);
  void StartProtectShip();
  void StopProtectShip();
  void StartFire();
  void StopFire();
  void StartMove();
  void StopMove();

  Template BulletPrefab;
  std::vector<Ref<Transform>> FirePoints;
  Ref<Transform> healthBar_tranform;
  float StartHealth = 200;
  float startPos_x = -1, startPos_y = -7, startPos_z = 0;
  float targetPos_x = -1, targetPos_y = -3.5f, targetPos_z = 0;
  float durationAppear = 1.5f;      // seconds
  float delaySpawnBullet = 0.035f;  // seconds between two shots
  bool immmortal = false;
  Ref<AudioSource> audioShot;
  Ref<Animator> m_animator;
  int32_t hashProtectAnim = AnimationHash("protect");
  float fProtectTime = 5;  // seconds
  Ref<Transform> m_transform, tf_player;
  RoutineHandle coroutineSpawnbullet, coroutineMove, coroutineProtect;
  float distance2ship = 1;  // follow radius, units
  bool isOtherPlayer = false;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine ProtectRoutine(float seconds);
  Routine SpawnBullet();
  Routine Follow();
};

}  // namespace sw
