// The body of campaign boss 3: its entry, the five states that bring its weapons in one group after another,
// the kick of each lost part, and its death.
#pragma once

#include <vector>

#include "battle/damage/health_manager.hpp"
#include "platform/content/templates.hpp"

namespace sw {

class Animator;
class Body;
class Collider;
class ContainerEnemyController;
class Gun1Boss3Controller;
class MainCannon1Boss3;
class MainCannon2Boss3;
class ContainerCannon3Boss3;

// Runs boss 3. Its body cannot be hurt while a weapon lives; the parts report their weapon group here, the
// reports move the states on, and only the last state opens the body to fire.
class Boss3Controller : public HealthManager {
 public:
  static constexpr int kBaseHealth = 35000;
  static constexpr float kHardFactor = 1.5f, kCrazyFactor = 2.2f;  // of the body and of each part
  static constexpr float kEndlessBase = 36000 * 0.3f;              // health
  static constexpr Vec2 kHoldPoint{0, 5}, kLowPoint{0, 2.5f};
  static constexpr float kEntryDelay = 2, kEntrySpeed = 1, kDescentSpeed = 0.5f;  // seconds, units a second
  static constexpr float kArrived = 0.1f;                                         // world units
  static constexpr float kEscortEvery = 20;                                       // seconds
  static constexpr float kCannon1Delay = 2, kCannon2Delay = 10;                   // seconds
  static constexpr float kSwingCheck = 0.1f, kSwingX = 1.2f;                      // seconds, local units
  static constexpr float kKickTorque = 25;
  static constexpr float kReturnWait = 1, kReturnStep = 0.15f, kRestTolerance = 0.01f;  // seconds, degrees
  static constexpr int kDeathBlasts = 10;
  static constexpr float kDeathBlastGap = 0.3f, kDeathFinalWait = 1.4f;  // seconds
  static constexpr int kKillScore = 500;
  static constexpr int kHitGoldMax = 3;  // one body hit on an even frame drops 0 to 2 coins

  void Describe(Fields& f) override;
  void DecreaHealth(int damage) override;

  // A part reports the loss of a weapon of `group` (1 to 4).
  void CheckAllGun(int group);
  // Every lost part kicks the body into a short swing.
  void AddForceEffect();

  Ref<Body> m_rigid;
  float defaultAngle = 0;  // degrees, the rest rotation taken at start
  bool bForce = false;
  RoutineHandle coroutineAddForce;
  Ref<Transform> m_transform;
  int iState = 0;
  Ref<ContainerEnemyController> m_containerEnenmy;
  std::vector<Ref<Gun1Boss3Controller>> m_gun1s;
  Ref<MainCannon1Boss3> m_cannon1;
  Ref<MainCannon2Boss3> m_cannon2;
  std::vector<Ref<ContainerCannon3Boss3>> m_cannon3_array;
  Ref<Transform> tf_parent, tf_mainContainer;
  int WeaponCountState1 = 2, WeaponCountState2 = 4;
  Ref<Collider> m_collider;
  Ref<Animator> CollisionSignalAnimator;
  Ref<Object> CollisionSignal;
  int hashCollision = 0;
  Ref<Transform> ExplosionPoints;
  Template ExplosionBossDie;
  Ref<Object> WarningBoss;
  RoutineHandle ienumSpawnEnemy, ienumActiveCannon2;
  bool isHurt = false;

  // The start health of the body on a difficulty (the cut health given), and in the endless mode after
  // `secondsIntoLevel`.
  static int DifficultyHealth(int cutHealth, int difficulty);
  static int EndlessHealth(float secondsIntoLevel);

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;

 private:
  void CheckState();
  void State1();
  void State2();
  void State3();
  void State4();
  void State5();
  void ActiveCannon3();
  Routine Appear();
  Routine SpawnSmallEnemy();
  Routine MoveNextState();
  Routine activeCannon2();
  Routine ienumCannon3Fire();
  Routine ReturnDefaultState();
  Routine ienumDead();
  Routine MoveParentTo(Vec2 to, float speed);
};

}  // namespace sw
