// The body of campaign boss 4: a hovering fortress with three front guns, two laser hands and two missile pods.
#pragma once

#include "bosses/campaign/common/boss_part_health.hpp"
#include "foundation/state/singleton.hpp"
#include "platform/content/templates.hpp"
#include "platform/core/curve.hpp"
#include "platform/core/routine.hpp"
#include "platform/tween/tween.hpp"

namespace sw {
class ParticleSystem;
}  // namespace sw

namespace sw::Boss4::Manager {

class Boss4_Gun1_Controller;
class Boss4_LaserHand;
class Boss4_Tomahawk;

// Flies boss 4 in after its warning, sways about its hover point, runs the attack loop of its phase, counts its
// weapons' breaks to change phase, and dies in a chain of blasts once its own health, open only at the end, runs
// out.
class Boss4_Controller : public Singleton<Boss4_Controller>, public IBoss4 {
 public:
  enum STATE { NONE = 0, STATE1 = 1, STATE2 = 2, FINAL = 3 };

  static constexpr Vec2 kWarningAt{0, 1};
  static constexpr float kWarningSeconds = 2;
  static constexpr Vec2 kEntryFrom{0, 8};
  static constexpr float kArrivalFactor = 3;   // times the sway speed
  static constexpr float kTiltPerUnit = -3;    // degrees per unit off the hover point
  static constexpr float kSwaySpread = 0.1f;   // units a second either side of the sway speed
  static constexpr float kPhase2Speed = 0.8f;  // sway speed from phase 2 on, units a second
  static constexpr float kReturnSpeed = 0.5f;  // units a second back to the hover point
  static constexpr float kCapWait = 1;         // seconds after the caps begin to open
  static constexpr float kLaserLead = 1;       // seconds at the hover point before the beams
  static constexpr int kLaserEvery = 3;        // every third cycle of phase 2 fires the beams
  static constexpr int kPhase1Breaks = 3, kPhase2Breaks = 4;
  static constexpr int kDripMarks = 50;
  static constexpr float kBlastReach = 1;  // units along the diagonal
  static constexpr float kDeathLinger = 1.5f;
  static constexpr int kKillScore = 500;
  static constexpr float kSmokeShakeSeconds = 2, kSmokeShakeMagnitude = 0.3f, kSmokeShakePower = 0.1f;
  static constexpr float kSmokeFirst = 0.5f, kSmokeGap = 0.5f, kSmokeLast = 1.5f;  // seconds

  void Describe(Fields& f) override;

  // A weapon's part broke.
  void UpdateState();
  // The body's own health ran out.
  void OnDestroyWeapon() override;
  void OnFire() override {}
  void OnStopFire() override {}

  // Sways about `center`, each move crossing to its other side, until the body's moves are killed; a sway
  // target; a move at `speed` (units a second), to be awaited where something follows the arrival.
  void MoveRandom(Vec2 center, float speed);
  Vec2 GetRandomPos(Vec2 center) const;
  Tween MoveToTarget(Vec2 point, float speed);

  int mState = NONE;
  int stateBoss = 0;
  Ref<Boss4_HealthManager> healthManager;
  AnimationCurve _curve = AnimationCurve::EaseInOut();
  Ref<Transform> m_transform;
  float moveSpeed = 0.5f;  // units a second
  float minLimitX = 0.5f, maxLimitX = 1.2f, limitY = 0.5f;
  Vec2 DefaultPos{0, 2.5f};
  Ref<ParticleSystem> SmokeEffect1, SmokeEffect2;
  Ref<Boss4_Gun1_Controller> Gun_1_center_controller, Gun_1_left_controller, Gun_1_right_controller;
  Ref<Boss4_Tomahawk> TomahawkLeft, TomahawkRight;
  Ref<Boss4_LaserHand> LaserHandLeft, LaserHandRight;
  Template ExplosionBoss;
  float wait4fire = 6;                 // seconds
  float intervalBetweenWeapon = 4.5f;  // seconds
  Template WarningBoss;
  int cycle = 0;  // the phase-2 cycle running, from 1

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;

 private:
  Routine Arrival();
  Routine Tilt();
  Routine Sway(Vec2 center, float speed);
  Routine SmokeOpening();
  Routine Phase1();
  Routine Phase2(float returnSpeed);
  void EnterPhase2();
  void EnterFinal();
  void KillMoves();
  template <class F>
  void EachHand(F&& f);
  template <class F>
  void EachPod(F&& f);

  RoutineHandle sway_;
};

}  // namespace sw::Boss4::Manager
