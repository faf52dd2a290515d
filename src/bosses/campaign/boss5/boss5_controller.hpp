// The body of campaign boss 5: a winged battle station that comes in from above, fights in three states with
// re-entries from either side, sweeps the screen with its laser and is hittable only at the end.
#pragma once

#include <vector>

#include "bosses/campaign/common/boss_part_health.hpp"
#include "foundation/state/singleton.hpp"
#include "platform/core/routine.hpp"
#include "platform/tween/tween.hpp"

namespace sw {
class AudioSource;
class Sprite;
}  // namespace sw

namespace sw::Boss4::Manager {

class Boss5_HealthManager;
class Boss5_MainCannon;
class Boss5_SmallGunLeft;
class Boss5_CannonAirm;
class Boss5_CannonWing;

// Moves the boss and runs its phases; its weapons report their losses here. The body fires nothing itself.
class Boss5_Controller : public Singleton<Boss5_Controller>, public IBoss4 {
 public:
  enum class State { NONE = 0, STATE1 = 1, STATE2 = 2, STATE3 = 3 };

  static constexpr Vec2 kStartPoint{0, 10};
  static constexpr Vec2 kWarningPoint{0, 1};
  static constexpr float kEntryDelay = 2, kEntryY = 3.5f, kEntrySpeed = 1.5f;
  static constexpr float kSwayX = 0.8f, kSwaySpeed = 0.3f;  // units, units a second
  static constexpr float kBobY = 0.2f, kBobSpeed = 0.2f;    // local units, units a second
  static constexpr int kLossesPerState = 3;
  // Re-entries: out by the left, back in turned, on the side whose parts fight next.
  static constexpr float kOutX = 7, kSideY = 3, kSideX = 2.2f, kSideTurn = 10;
  static constexpr float kSecondTurnSpeed = 3.5f, kSecondOutSpeed = 2, kThirdOutSpeed = 1.2f, kInSpeed = 1;
  // The laser sweep, in fixed times.
  static constexpr Vec2 kSweepTop{0, 5};
  static constexpr float kSweepRiseSeconds = 3.5f;
  static constexpr float kSweepX = 1.5f, kSweepFirstTurn = -15, kSweepTurn = 20;
  static constexpr float kSweepFirstSeconds = 3.5f, kSweepSeconds = 4.5f;
  static constexpr Vec2 kFinalPoint{0, 3};
  static constexpr float kSweepEndSeconds = 3;
  static constexpr float kFinalTurnSeconds = 3, kFinalMoveSpeed = 0.8f;
  // The end: a gold drop for each 1/80 of the body's health lost, and the death.
  static constexpr int kGoldMarks = 80, kGoldKind2Chance = 10;
  static constexpr float kDeathShakeSeconds = 4, kDeathShakeMagnitude = 0.2f, kDeathShakePower = 0.3f;
  static constexpr float kDeathBlastReach = 1.5f, kDeathFinalWait = 1.5f;
  static constexpr int kKillScore = 500;
  // The final attack that a template may bind: charge, then bullets while it swings twice.
  static constexpr float kFinalBulletGap = 0.2f;
  static constexpr float kFinalSwingAngle = 30, kFinalSwingTurnSpeed = 10, kFinalSwingX = 3, kFinalSwingSpeed = 1;

  void Describe(Fields& f) override;

  void OnDestroyWeapon() override;
  void OnFire() override {}
  void OnStopFire() override;
  // A part has just been lost; its report comes back through UpdateState once the body has tilted back.
  void ChangeStateBoss();
  void UpdateState();
  // The final attack routine; no phase starts it.
  void FireOnFinalState();

  Ref<Boss5_HealthManager> healthManager;
  Ref<Transform> m_transform;
  Template WarningBoss;
  Template ExplosionBoss;
  Ref<Transform> tf_container;
  Ref<Boss5_MainCannon> mainCannon;
  std::vector<Ref<Boss5_SmallGunLeft>> smallGuns;  // two each: index 0 left, 1 right
  std::vector<Ref<Boss5_CannonAirm>> airmCannon;
  std::vector<Ref<Boss5_CannonWing>> wingCannon;
  int countState = 0;
  std::vector<Ref<Object>> smallLasers;
  Ref<Transform> FirePoint;
  Ref<Object> finalLaserSpark;
  Template prefab_final_bullet;
  Ref<Sprite> mainCannonRenderer;
  Ref<AudioSource> audioChargeEnergy;
  State mState = State::NONE;
  int fireRateFinal = 0;
  float transitionDuration = 2.5f;  // seconds of a colour change
  Color InColor = Color::White(), OutColor = Color::White();

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void KillTweens();
  void Moves(Routine moves);
  void MoveState1();
  Routine Sway();
  Routine Hovering();
  Routine OnFirstState();
  void OnSecondState();
  Routine ReenterLeft();
  void OnThirdState();
  Routine ReenterRight();
  void OpenSide(size_t side);
  void OnActionBeforeFinal();
  void FinalState();
  Routine LaserSweep();
  void OnFinalState();
  Routine coroutineDestroy();
  Routine transition_InColor();
  Routine transition_OutColor();
  Routine Transition(Color from, Color to);
  Routine ienumFireOnFinalState();
  void HoveringFinal();
  Routine FinalSwings();

  RoutineHandle moves_;  // the body's moves under way
  Tween bob_;            // the picture's bob under way, and where it goes
  float bobY_ = kBobY;
};

}  // namespace sw::Boss4::Manager
