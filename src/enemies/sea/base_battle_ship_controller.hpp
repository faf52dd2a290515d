// Battleships: a hull that sails its path and carries breakable guns; the guns, not the hull, are the targets.
#pragma once

#include <vector>

#include "battle/enemy/gun_child_enemy.hpp"
#include "battle/recipes/by_difficulty.hpp"

namespace sw {

class Enemy;
class ParticleSystem;

namespace KZV::App::Enemys {

// What every battleship shares: turrets that follow the target from the enable on, guns that fire in waves inside
// the attack window, and one kill when the last gun breaks.
class BaseBattleShipController : public Component {
 public:
  static constexpr float kGun1Rate = 3, kGun2Rate = 1;  // turret blend factors, per second
  static constexpr float kGun1FirstWaitMax = 2;         // seconds; the first wait is from 0 to this

  void Describe(Fields& f) override;

  std::vector<Ref<Transform>> trGunType1;
  std::vector<Ref<Transform>> firePointGunType1;
  std::vector<Ref<GunChildEnemy>> gunType1s;
  Ref<Transform> trGunType2;
  std::vector<Ref<Transform>> firePointGunType2;
  Ref<GunChildEnemy> gunType2;
  Template bulletGunType1Prefab;
  Template bulletGunType2Prefab;
  std::vector<Ref<ParticleSystem>> effect;
  float paraGun1_delayWaveAtttack = 1.5f;
  float paraGun1_delayBulletSpawn = 0.12f;
  int paraGun1_maxBullet1Attack = 3;
  float paraGun2_delayWaveAtttack = 1.7f;
  float paraGun2_delayBulletSpawn = 0.15f;
  int paraGun2_maxBullet1Attack = 2;
  std::vector<RoutineHandle> co_Gun1Rotate;
  std::vector<RoutineHandle> co_Gun1Attack;
  RoutineHandle co_Gun2Rotate;
  RoutineHandle co_Gun2Attack;
  Ref<Transform> tr_target;
  Ref<Enemy> m_enemy;
  int totalgun = 0;

  virtual void SetDelegateGunType1() { SetGunType1(kGun1Rate); }
  virtual void SetDelegateGunType2();
  virtual void setEffectSimulateSpace();
  virtual void StartAttackGunType1();
  virtual void StartAttackGunType2();
  virtual void StopAllAttackGunType1();
  virtual void StopAllAttackGunType2();
  virtual void StopGunType1Attack(GunChildEnemy& gun);
  virtual void StopGunType2Attack(GunChildEnemy& gun);
  virtual void countGunBreak();
  virtual void StartAttack();
  virtual void StopAttack() = 0;
  virtual void ResetParameter() = 0;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Sets up the type-1 guns with a turret blend factor of `rate`.
  void SetGunType1(float rate);

 private:
  Routine ie_GunRotate(Ref<Transform> turret, float rate);
  Routine ie_StartGunType1Attack(size_t index);
  Routine ie_StartGunType2Attack();
  void ListTurret(Transform* turret, bool listed);
  void Subscribe(GunChildEnemy& gun, bool type2);

  std::vector<const GunChildEnemy*> heard_;  // guns whose break this ship already listens to
};

// Several type-1 guns and one type-2 gun whose muzzles fire together.
class BattleShip1 : public BaseBattleShipController {
 public:
  static const ByDifficulty<int> kGun1Bullets, kGun2Volleys;
  static constexpr float kGun1Gap = 0.12f, kGun1Pause = 1.5f, kGun2Gap = 0.15f, kGun2Pause = 1.7f;  // seconds

  void StartAttack() override;
  void StopAttack() override;
  void ResetParameter() override;

 protected:
  void OnEnable() override;
};

// Type-1 guns only, on faster turrets.
class BattleShip2 : public BaseBattleShipController {
 public:
  static constexpr float kGun1Rate = 5;
  static const ByDifficulty<int> kGun1Bullets;
  static const ByDifficulty<float> kGun1Pause;  // seconds
  static constexpr float kGun1Gap = 0.12f;      // seconds

  void SetDelegateGunType1() override { SetGunType1(kGun1Rate); }
  void StartAttack() override;
  void StopAttack() override;
  void ResetParameter() override;

 protected:
  void OnEnable() override;
};

}  // namespace KZV::App::Enemys
}  // namespace sw
