// Ground robots: several breakable guns that each fire their own routine while the robot is on screen, a gun
// mount that turns toward the ship, and an armoured core that opens once the last gun is broken.
#pragma once

#include <vector>

#include "battle/enemy/gun_child_enemy.hpp"

namespace sw {

class Animator;
class AudioSource;
class Collider;
class Enemy;
class ParticleSystem;

namespace KZV::App::Enemys::Base {

// The shared life of a robot: its attack window, the guns' places in the target list and their routines, the
// break count that opens the core, and the one kill that breaking the core counts.
class BaseRobotController : public Component {
 public:
  enum class MoveType { MoveFront = 0, MoveBack = 1 };

  static constexpr float kDespawnDelay = 1;  // seconds after the robot leaves the screen

  void Describe(Fields& f) override;

  Ref<Animator> m_animator;
  float defaultMoveSpeed = 0.3f;  // the path speed at which the body animation plays at speed 1
  int hashMove = 0;
  Ref<Enemy> m_enemy;
  Ref<Transform> m_target;
  Vec3 tempAngle2bullet{};
  MoveType m_moveType = MoveType::MoveFront;
  float rotateSpeed = 1;
  std::vector<Ref<ParticleSystem>> tireMark;
  Ref<Object> LightPoint;
  int totalgun = 1;
  Ref<Collider> finalStateCollider;
  Ref<Transform> containGun;
  std::vector<Ref<Transform>> FirePoints;
  std::vector<Ref<GunChildEnemy>> gunChilds;
  Ref<GunChildEnemy> finalState;
  RoutineHandle coroutineRotateGuns;
  std::vector<RoutineHandle> coroutineAttacks;
  Template objPrefabBullet;
  Ref<AudioSource> audioShot;

  virtual void StartAttack() = 0;
  virtual void StopAttack() = 0;
  virtual void setMoveType() = 0;
  virtual Routine ienumAttack(int index) = 0;
  virtual Routine ie_GunRotate() = 0;
  virtual void countGunBreak();
  virtual void GunBreak(GunChildEnemy& part);

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  Routine delayDestroy();

  // The body animation's speed from the path: its duration value, a speed when the path is speed-based.
  void SetMoveSpeedFromPath();
  // The animator's state from the direction of the main path: up the screen or level plays `back` and turns the
  // first child round, down the screen plays `front`.
  void ChooseMoveState(const char* front, const char* back);
  void SubscribeBreaks();
  // The enable of the robots that stand idle: counter, target, animator in `idle`, mount turning, one slot a gun.
  void EnableStanding(int idle);
  // Entering the screen: the body leaves the target list, each whole gun enters it, becomes damageable and
  // starts its routine, and the core closes.
  void ArmGuns();
  // Leaving the screen or going: the gun mount stops, every gun and the core leave the target list and become
  // immune, and the gun routines stop.
  void DisarmAll(bool core);
  // Leaving the screen: disarmed (the core made immune too when `core`), and despawned a second later.
  void LeaveScreen(bool core);
  // One frame of the mount's turn toward the target, and the turn for ever.
  void TurnMount();
  Routine TurnEveryFrame();
  // At the end of its path the robot stands in the animator state `idle`, at speed 1.
  void IdleAtPathEnd(int idle);
  // A break: with the last gun the robot stands still when `stopPath`, its mount, animation and (with `light`)
  // light go out and its core opens; with the core the robot counts one kill.
  void CountBreak(bool stopPath, bool light);
  void ShowLight(bool shown);

 private:
  void OpenCore();
  std::vector<const GunChildEnemy*> heard_;  // parts whose break this robot already listens to
};

}  // namespace KZV::App::Enemys::Base
}  // namespace sw
