// The controller of campaign boss 1: entry, wandering, bomb runs, the change to its second form and its death,
// with the fire patterns of both forms.
#pragma once

#include <array>
#include <vector>

#include "platform/content/templates.hpp"
#include "platform/core/curve.hpp"
#include "platform/core/routine.hpp"
#include "platform/engine.hpp"

namespace sw {

class Animator;
class GunBossManager;
class ParticleSystem;

// Flies boss 1 and fires its guns; its parts report their breaks here.
class Boss1Manager : public Component {
 public:
  static constexpr int kMiniGuns = 6, kParts = 13;
  static constexpr Vec2 kEntryPoint{0, 2};
  static constexpr float kEntryDelay = 2, kEntrySeconds = 2, kAttackDelay = 2;
  // The wandering reads its zone round one centre and draws its target a half unit lower, so a high target lies
  // from 2 to 3 and a low one from 1 to 2.
  static constexpr Vec2 kZoneCentre{0, 2.5f}, kTargetCentre{0, 2};
  static constexpr float kWanderSpeedMin = 0.7f, kWanderSpeedMax = 0.9f;  // units a second
  static constexpr float kRecoilSeconds = 0.7f, kRecoilBackSeconds = 1;
  static constexpr float kBombRunDelay = 3;
  static constexpr float kSweepX = 7, kSweepY = 2, kSweepSeconds = 2.5f, kSweepTurn = 9, kSweepTurnSeconds = 0.5f;
  static constexpr float kReturnSeconds = 1.5f, kReturnTurnSeconds = 0.2f;
  static constexpr float kBombWindow = 2.5f;  // seconds of a bombing sweep
  static constexpr float kChangeWait = 3, kChangeStep = 0.5f, kChangeSettle = 2.5f;

  static inline Ref<Boss1Manager> _instance;
  static Boss1Manager* Registered() { return _instance.get(); }

  void Describe(Fields& f) override;

  // Called by the parts.
  void ReportGunBroken();
  void CheckGunWingAvailable();
  void RotateEffectExplosion(float x, float y, float z, float angle, float distance);
  void StopHandV2Idle(int hand);
  void BossDied();
  void ClearAll();

  Template BombBossPrefabs;
  std::vector<Ref<Object>> ListMiniGun, ListWingGun, ListGunWave;
  Ref<Animator> _animator_GunwaveTransform, _animator_WingTransform, _animator_HandV1Transform,
      _animator_HandV2Transform_1, _animator_HandV2Transform_2, _animator_HeadTransform;
  Ref<Object> HandV2_1, HandV2_2, GunHead;
  std::array<Ref<ParticleSystem>, 2> FireHandParticle;
  std::array<bool, kMiniGuns> MiniGunBroken{};
  std::array<bool, 2> WingGunBroken{}, WaveGunBroken{}, HandGunBroken{};
  bool GunHeadBroken = false;
  int totalGunWing = 2;
  int totalGunBoss1 = kParts;
  AnimationCurve _curveIdle = AnimationCurve::EaseInOut();  // the ease of the wandering moves
  bool Is_Transform = false, Is_BossV2 = false, TurnOnShieldBoss = false;
  // Game seconds until the bubble of its entry or of a bomb run drops (0 while none is up), for the HUD.
  float ShieldSecondsLeft() const;
  Template ExplosionBossDie;
  Ref<Object> WarningBoss, Shield1, Shield2;
  std::vector<Ref<GunBossManager>> allGunOfBoss;
  int totalFlyLeftRight = 4;
  float delayFallingBoom = 0.15f;

  // Weapons.
  Template BulletMiniGunPrefabs, BulletGunWingPrefabs, BulletWaveSoundPrefabs, BulletGunHeadPrefabs,
      BulletFireBallPrefabs;
  std::vector<Ref<Animator>> AnimatorMiniGun, AnimatorWaveGun;
  std::vector<Ref<Transform>> FirePointMiniGun, FirePointWingGun, FirePointGunWave;
  Ref<Transform> FirePointGunHead1, FirePointGunHead2;
  std::array<Ref<Transform>, 3> HandV2LeftBone, HandV2RightBone;
  int MiniGunMaxBullet = 3;
  float MiniGunDelay1 = 0.2f, MiniGunDelay2 = 3;
  int WingGunMaxBullet = 3;
  float WingGunDelay1 = 0.12f, WingGunDelay2 = 0.5f, WingGunDelay3 = 4;
  int GunWaveV1MaxBullet = 5;
  float GunWaveV1Delay1 = 0.12f, GunWaveV1Delay2 = 0.5f, GunWaveV1Delay3 = 4;
  int GunHeadMaxBullet = 5;
  float GunHeadDelay1 = 0.1f, GunHeadDelay2 = 2;
  int GunWaveV2MaxBullet = 4;
  float GunWaveV2Delay1 = 0.3f, GunWaveV2Delay2 = 0.5f, GunWaveV2Delay3 = 2;
  float delayhandAttack = 0;

  // Zone 1 to 4 of a point around the zone centre, and a random point of a zone.
  static int CheckCurrentPosition(Vec2 p);
  static Vec2 GetRandomPosInRange(int zone);
  // Bombs of one bombing sweep, and the left-out bomb (0 for none) on a difficulty.
  int BombsPerSweep() const;
  static int GapIndex(int total, int difficulty);

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  double shieldDropsAt_ = 0;  // game time at which the bubble up now drops, by the timings of its entry or bomb run
  void StartAttack();
  Routine BossV1Attack();
  void BossV2Attack();
  void MoveRandom();
  bool CheckBreakAllWingGun();
  void RotateEffectBack(float x);
  Routine DelayFallingBomb();
  void StartFlyLeftRight(int n);
  void FlyLeftRight(int k, int n);
  Routine FallingBoomBoss(int total);
  void StopFlyLeftRight();
  Routine TransformToV2();
  void ResetHealthBossEndless();
  Routine DelayBossDie();
  void KillTweens();
  void SetDifficultyValues();
  void SetColliders(const std::vector<Ref<Object>>& parts, const bool* broken, bool on);

  // Weapons.
  Routine MiniGunAttack();
  void MiniGunFire(int i);
  Routine WingGunAttack();
  void GunWingFire(int i, float angle);
  Routine GunWaveAttackType1();
  void SpawnBulletWave(int i);
  Routine RotateToPlayer(Transform& gun, float minAngle, float maxAngle, int i);
  Routine GunHeadRotateToPlayer(Transform& head, float minAngle, float maxAngle);
  Routine GunHeadAttack();
  void SpawnBulletGunHead();
  Routine GunWaveAttackType2();
  void SpawnBulletFireBall(int i);
  void StartHandV2Idle(int hand);
  void RotateIdle(Transform& bone, float to, float other);
  Routine ThreatHandAttack();
  void StartHandAttackType1(int hand, float time, float from, float to);
  void StartHandAttackType2(int hand, float time, float from, float to);
  void HandAttack(int hand, float time, float from, float to);
  void HandV2PreAttack(Transform& bone, float time, float start, float target, int hand, bool last);
  void Start2HandV2Idle();
  void ActiveFireHand(int hand, float t);
  std::array<Ref<Transform>, 3>& Bones(int hand) { return hand == 0 ? HandV2LeftBone : HandV2RightBone; }

  RoutineHandle bombDrop_;
  std::array<RoutineHandle, 2> aim_;
};

}  // namespace sw
