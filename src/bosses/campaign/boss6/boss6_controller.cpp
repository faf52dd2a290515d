#include "bosses/campaign/boss6/boss6_controller.hpp"

#include "battle/recipes/by_difficulty.hpp"
#include "bosses/campaign/boss6/boss6_weapons.hpp"
#include "bosses/campaign/common/late_boss_ending.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "platform/engine.hpp"

namespace sw::Boss4::Manager {

SW_COMPONENT(Boss6_Controller);

namespace {

constexpr ByDifficulty<float> kSideCannonRest{5, 4.5f, 4};  // seconds

}  // namespace

void Boss6_Controller::Describe(Fields& f) {
  f("WarningBoss", WarningBoss)("ExplosionBoss", ExplosionBoss)("pathsMove", pathsMove)("smallGunLeft", smallGunLeft)(
      "smallGunRight", smallGunRight)("mainCannon", mainCannon)("hoodCannonAbove", hoodCannonAbove)(
      "hoodCannonBelow", hoodCannonBelow)("tailCannon", tailCannon)("leftCannon", leftCannon)(
      "rightCannon", rightCannon)("moveSpeed", moveSpeed);
}

void Boss6_Controller::OnWake() {
  Singleton::OnWake();
  m_Transform = Ref<Transform>(&transform());
  healthManager = Ref<Boss6_HealthManager>(&Require<Boss6_HealthManager>());
  healthManager->WeaponListesner = this;
}

void Boss6_Controller::OnStart() {
  WarningBoss.Instantiate(kWarningAt, 0).SetActive(true);
  mState = STATE1;
  StartRoutine(PathFlight());
}

// ---- Phase 1: the paths.

// Paths 0 to 3 in turn, each begun where it starts and facing its first leg (so the body does not swing round as
// it sets off); a path begun after the third break is instead the turn to the second phase.
Routine Boss6_Controller::PathFlight() {
  for (int k = 0;; k = (k + 1) % kPaths) {
    Tween::Kill(*m_Transform);
    if (mState == STATE1 && StateBoss >= kBreaksToTurn) break;
    if (pathsMove.empty()) co_return;
    const PathComponent& path = *pathsMove[static_cast<size_t>(k) % pathsMove.size()];
    std::vector<Vec2> points;
    for (const Vec3& p : path.waypoints) points.push_back({p.x, p.y});
    if (points.size() < 2) co_return;
    m_Transform->SetPose(points[0], (points[1] - points[0]).Angle());
    StartRoutine(PathAttack());
    const std::span<const Vec2> ahead(points.data() + 1, points.size() - 1);
    co_await Tween::Path(*m_Transform, ahead, moveSpeed, PathKind::CatmullRom, kPathResolution)
        .BySpeed()
        .Ease(Easing::Linear)
        .FacePath();
  }
  co_await StateTwo();
}

// One per path; a new path or the turn to the second phase leaves it running to its end.
Routine Boss6_Controller::PathAttack() {
  StartRoutine(HoodCannonAttack());
  auto down = Until([this] { return m_Transform->position().y <= kFireLine; });
  co_await down;
  for (int salvo = 0; salvo < kMainSalvos; ++salvo) {
    if (mainCannon->enabled()) mainCannon->OnFireFirstState();
    co_await Seconds(kMainSalvoGap);
  }
}

Routine Boss6_Controller::HoodCannonAttack() {
  auto down = Until([this] { return hoodCannonBelow->transform().position().y <= kFireLine; });
  co_await down;
  for (int volley = 0; volley < kHoodVolleys; ++volley) {
    if (hoodCannonBelow->enabled()) hoodCannonBelow->OnFire();
    co_await Seconds(kHoodPairGap);
    if (hoodCannonAbove->enabled()) hoodCannonAbove->OnFire();
    co_await Seconds(kHoodRest);
  }
  co_await Seconds(kHoodSideDelay);
  leftCannon->OnFire();
  rightCannon->OnFire();
}

// ---- Phase 2: turned about at the top of the screen.

// The revived main cannon, the tail and side cannons open up while the body turns about above the screen and
// comes down to hover from side to side; the last path's routines run on to their ends.
Routine Boss6_Controller::StateTwo() {
  StateBoss = 0;
  mState = STATE2;
  mainCannon->SetEnabled(true);
  mainCannon->UpdateMyState();
  tailCannon->OnFire();
  StartRoutine(SideCannonAttack());
  Tween::Kill(*m_Transform);
  m_Transform->SetPose(kTurnStart, kTurnAngle);
  co_await Tween::Move(*m_Transform, kHoverStart, kTurnSpeed).BySpeed().Ease(Easing::InOutSine);
  for (bool toRight = true;; toRight = !toRight) {
    const Vec2 to{toRight ? kHoverX : -kHoverX, Random::Range(kHoverLowY, kHoverHighY)};
    co_await Tween::Move(*m_Transform, to, kHoverSpeed).BySpeed().Ease(Easing::InOutSine);
  }
}

Routine Boss6_Controller::SideCannonAttack() {
  const float rest = kSideCannonRest.Current();
  for (Boss6_SideCannon* side : {leftCannon.get(), rightCannon.get()})
    if (Collider* collider = side->Get<Collider>()) collider->SetEnabled(true);
  co_await Seconds(kSideStartDelay);
  for (;;) {
    for (Boss6_SideCannon* side : {leftCannon.get(), rightCannon.get()})
      if (side->enabled()) side->OnFire();
    co_await Seconds(rest);
    smallGunLeft->OnFireStateTwo();
    smallGunRight->OnFireStateTwo();
    co_await Seconds(rest);
  }
}

void Boss6_Controller::UpdateState() {
  ++StateBoss;
  if (StateBoss > kBreaksToOpen && mState == STATE2) {
    StateBoss = 0;
    mState = FINAL;
    EnterFinal();
  }
}

// ---- The final phase and the death.

void Boss6_Controller::EnterFinal() {
  StopAllRoutines();
  if (Collider* collider = Get<Collider>()) collider->SetEnabled(true);
  Tween::Kill(*m_Transform);
  Tween::MoveY(*m_Transform, kFinalY, kFinalSpeed).BySpeed().Ease(Easing::Linear);
  StartRoutine(LateBossEnding::GoldDrip(Ref<HealthManager>(healthManager.get()), healthManager->BaseHealth, kDripMarks,
                                        LateBossEnding::KindWithChance(kDripRareGoldPercent)));
}

void Boss6_Controller::OnStopFire() {
  LateBossEnding::CountKill(transform(), kKillScore);
  StartRoutine(Die());
}

Routine Boss6_Controller::Die() {
  ShakeCamera(kDeathShakeSeconds, kDeathShakeMagnitude, kDeathShakePower);
  LateBossEnding::BlastOffset offset = [] {
    return Vec2{Random::Range(-kBlastReachX, kBlastReachX), Random::Range(-kBlastReachY, kBlastReachY)};
  };
  co_await LateBossEnding::DeathSequence(m_Transform, offset, ExplosionBoss, kFinalWait);
}

}  // namespace sw::Boss4::Manager
