// The ordinary enemy: health for the mode, difficulty and time, the screen it must enter before it can be hit,
// contact damage, its rewards, and the path it follows.
#pragma once

#include <type_traits>

#include "battle/damage/health_manager.hpp"
#include "battle/enemy/wave_control.hpp"

namespace sw {

class Collider;
class Orbit;
class Sprite;
class TrailRenderer;

// Sits on every ordinary enemy beside its weapons. It becomes hittable and hostile once it touches the screen
// area, hurts a ship it rams, pays score, gold and its item when killed, and goes back to the pool; the weapons
// learn when to start and stop from its callback lists (the attack window).
class Enemy : public HealthManager {
 public:
  // Callback lists of the enemy's moments; the components of the same object add to them.
  using EnemyMoveInScreen = CallbackList<>;
  using ResetHealthEnemy = CallbackList<>;
  using EnemyStartAttack = CallbackList<>;
  using EnemyStopAttack = CallbackList<>;
  using MoveDoneAction = CallbackList<>;

  static constexpr int kScreenAreaLayer = 17;  // the trigger that marks the inside of the screen
  static constexpr int kSpiderHealth = 100000;
  static constexpr float kAppearScale = 0.3f;
  static constexpr float kAppearSeconds = 1.5f;
  static constexpr float kOverlayAlpha = 170.f / 255.f;
  static constexpr int kSmallScore = 10, kMediumScore = 30;
  static constexpr int kSmallRamDivisor = 2, kMediumRamDivisor = 20;
  static constexpr float kEscapeX = 7;      // world x beyond either edge
  static constexpr float kEscapeSpeed = 2;  // units a second
  static constexpr float kEscapeMaxY = 3;
  static constexpr float kArenaSmallEnergyChance = 50;  // out of 100

  void Describe(Fields& f) override;
  void DecreaHealth(int damage) override;

  // Sets the listener of this enemy's end: a component that implements IWaveControl.
  template <class T>
  void SetListener(T& spawner) {
    static_assert(std::is_base_of_v<Component, T> && std::is_base_of_v<IWaveControl, T>);
    listener = Ref<Component>(spawner);
  }
  void ClearListener() { listener.reset(); }
  void SetEnemyInsideScreen();
  // When the enemy carries breakable parts and every one is broken: one kill, and the listener is told.
  void CheckBreakAllChildGun();

  // Movement along the orbit and what follows its end.
  void StartMoving();
  void StartLocalMoving();
  void StartMoveSkipMainOrbit();
  void ContinueMoveInOrbit(int index);
  void DeSpawnGameobject();
  void MoveRandom();
  void SuicideComplete();

  // The health of one enemy of this kind enabled `seconds` after the level start, before any spider or test
  // override: the table of modes and difficulties.
  static int HealthAt(float healthUp, float seconds, int playMode, int difficulty, int baseHealth, float hard,
                      float crazy);

  Ref<Transform> m_transform;
  Ref<Orbit> _Orbit;
  Ref<TrailRenderer> _trail;
  bool died = false;
  bool mediumEnemy = false;
  Ref<Transform> healthBar_tranform;
  float StartHealth = 0;
  bool Spider = false;
  int SpawnItemType = 0;
  bool insideScreen = false;
  Ref<Object> warningGameobject;
  Ref<Sprite> _BlackTransparent;
  bool ShowWarning = false;
  float HealthUp = 1;
  int EnemyDamage = 0;
  bool IsChildBoss = false;
  bool BulletIsChild = false;
  bool NoCheckTrigger = false;
  bool Immortal = false;
  bool DestroyAfterMoveDone = false;
  Ref<Transform> tr_parentBullet;
  Ref<Collider> m_collider;
  float minMoveSpeed = 1.2f, maxMoveSpeed = 1.7f;  // units a second
  EnemyMoveInScreen delegateMoveToScreen;
  ResetHealthEnemy delegateSetHealthDone;
  EnemyStopAttack delegateStopAttack;
  EnemyStartAttack delegateStartAttack;
  MoveDoneAction delegateMoveDone;
  int idChild = 0;
  Ref<Object> engineEffect;
  bool haveDyingOutState = false;
  float pecentHealthSpawnGold = 0;
  bool isLocalScreenSpeed = false;
  float Duration = 0;  // seconds of random flight before escaping; 0 wanders for ever
  bool noCheckEnemyOfWave = false;
  Ref<Component> listener;  // an IWaveControl

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void Appear();
  void ResetHealth();
  void PreDeSpawnGamwobject();
  void CountKill();
  void PayGold(Vec2 at) const;
  void ModeExtras(Vec2 at) const;
  void ReturnWarning();
  void Ram(HealthManager* ship);
  void Begin(bool local);
  void SuicideToPlayer();
  Routine Escape(float seconds);
  IWaveControl* Listener() const;
};

// The quarter of the screen (1 to 4) that holds a point, and a random target inside a quarter, for random moves.
int ScreenPartOf(Vec2 p);
Vec2 RandomPointIn(int part, float halfWidth);

// Gold of a medium enemy's kill or of a broken part, by difficulty, at a place.
void PayMediumGold(Vec2 at, int difficulty);

}  // namespace sw
