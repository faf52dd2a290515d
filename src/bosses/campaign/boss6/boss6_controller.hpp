// The body of campaign boss 6, a green serpent of a war machine: it flies four paths in turn while its head and
// hood cannons fire, turns about to hover at the top when they are gone, and opens its own hull last.
#pragma once

#include <vector>

#include "bosses/campaign/common/boss_part_health.hpp"
#include "foundation/state/singleton.hpp"

namespace sw {
class PathComponent;
}

namespace sw::Boss4::Manager {

class Boss6_MainCannon;
class Boss6_HoodCannon;
class Boss6_TailCannon;
class Boss6_SideCannon;
class Boss6_SmallGuns;

// Flies boss 6, counts its weapons' breaks to change phase and plays its death.
class Boss6_Controller : public Singleton<Boss6_Controller>, public IBoss4 {
 public:
  enum STATE { NONE = 0, STATE1 = 1, STATE2 = 2, FINAL = 3 };

  static constexpr Vec2 kWarningAt{0, 1};
  static constexpr int kPaths = 4;
  static constexpr int kPathResolution = 10;  // samples per segment
  static constexpr float kFireLine = 4.5f;    // y at or below which the cannons open fire
  static constexpr int kMainSalvos = 2;
  static constexpr float kMainSalvoGap = 6;  // seconds
  static constexpr int kHoodVolleys = 2;
  static constexpr float kHoodPairGap = 0.8f, kHoodRest = 3, kHoodSideDelay = 3;  // seconds
  static constexpr int kBreaksToTurn = 3, kBreaksToOpen = 3;                      // the count must exceed the second
  static constexpr Vec2 kTurnStart{2, 8.5f};
  static constexpr float kTurnAngle = 180;
  static constexpr Vec2 kHoverStart{-1, 4};
  static constexpr float kTurnSpeed = 0.4f, kHoverSpeed = 0.3f;  // units a second
  static constexpr float kHoverX = 1, kHoverLowY = 3.8f, kHoverHighY = 4.2f;
  static constexpr float kSideStartDelay = 8;  // seconds
  static constexpr float kFinalY = 2, kFinalSpeed = 0.2f;
  static constexpr int kDripMarks = 80, kDripRareGoldPercent = 10;
  static constexpr int kKillScore = 500;
  static constexpr float kDeathShakeSeconds = 4, kDeathShakeMagnitude = 0.2f, kDeathShakePower = 0.3f;
  static constexpr float kBlastReachX = 1, kBlastReachY = 2.5f;
  static constexpr float kFinalWait = 1.5f;  // seconds from the last blast to the end

  void Describe(Fields& f) override;

  // A weapon broke.
  void UpdateState();
  // The body's own health ran out.
  void OnStopFire() override;
  void OnDestroyWeapon() override {}
  void OnFire() override {}

  Template WarningBoss;
  Template ExplosionBoss;
  Ref<Boss6_HealthManager> healthManager;
  Ref<Transform> m_Transform;
  // Each path's waypoints are read as world points, so the paths stay put while the body flies them.
  std::vector<Ref<PathComponent>> pathsMove;
  Ref<Boss6_SmallGuns> smallGunLeft, smallGunRight;
  Ref<Boss6_MainCannon> mainCannon;
  Ref<Boss6_HoodCannon> hoodCannonAbove, hoodCannonBelow;
  Ref<Boss6_TailCannon> tailCannon;
  Ref<Boss6_SideCannon> leftCannon, rightCannon;
  float moveSpeed = 1;  // units a second along the paths
  int StateBoss = 0;
  int mState = NONE;

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  Routine PathFlight();
  Routine PathAttack();
  Routine HoodCannonAttack();
  Routine StateTwo();
  Routine SideCannonAttack();
  void EnterFinal();
  Routine Die();
};

}  // namespace sw::Boss4::Manager
