/*
 * Moves boss 4 and steps it through its phases. OnStart launches the arrival, which leads into
 * phase 1, and a tilt routine that follows the body's position. Broken weapon parts report to
 * UpdateState, whose count opens phase 2 and then the final phase. Phase 2 is an endless loop
 * giving orders to the hands and pods, while the sway runs as a separate routine held in sway_.
 * Both the sway and direct moves tween the same transform, so KillMoves comes before a change from
 * one to the other.
 */
#include "bosses/campaign/boss4/boss4_controller.hpp"

#include "battle/recipes/by_difficulty.hpp"
#include "bosses/campaign/boss4/boss4_weapons.hpp"
#include "bosses/campaign/common/late_boss_ending.hpp"
#include "enemies/addons/target_list_members.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "platform/engine.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw::Boss4::Manager {

SW_COMPONENT(Boss4_Controller);

namespace {

// The waits of the phase-2 loop (seconds); a difficulty outside the three keeps the template's.
constexpr ByDifficulty<float> kIntervalBetweenWeapon{5.5f, 5.f, 4.5f};
// Added to the interval above, these make an ordinary phase-2 cycle last 11.5, 10.5 or 9.5 s; a
// beam cycle takes its lead of 1 s more.
constexpr ByDifficulty<float> kWait4Fire{6.f, 5.5f, 5.f};

void PlaySmoke(const Ref<ParticleSystem>& p, bool on) {
  if (ParticleSystem* s = p.get()) on ? s->Play() : s->Stop();
}

}  // namespace

void Boss4_Controller::Describe(Fields& f) {
  f("_curve", _curve)("moveSpeed", moveSpeed)("minLimitX", minLimitX)("maxLimitX", maxLimitX)("limitY", limitY);
  f("SmokeEffect1", SmokeEffect1)("SmokeEffect2", SmokeEffect2);
  f("Gun_1_center_controller", Gun_1_center_controller)("Gun_1_left_controller", Gun_1_left_controller)(
      "Gun_1_right_controller", Gun_1_right_controller);
  f("TomahawkLeft", TomahawkLeft)("TomahawkRight", TomahawkRight)("LaserHandLeft", LaserHandLeft)("LaserHandRight",
                                                                                                  LaserHandRight);
  f("ExplosionBoss", ExplosionBoss)("WarningBoss", WarningBoss);
}

void Boss4_Controller::OnWake() {
  Singleton::OnWake();
  // The singleton's wake can leave this object marked for destruction. Returning here keeps such
  // an object from making itself the health manager's listener.
  if (object().destroying()) return;
  m_transform = transform();
  healthManager = Get<Boss4_HealthManager>();
  if (Boss4_HealthManager* h = healthManager.get()) h->WeaponListesner = this;
}

void Boss4_Controller::OnEnable() {
  kIntervalBetweenWeapon.CopyCurrent(intervalBetweenWeapon);
  kWait4Fire.CopyCurrent(wait4fire);
}

void Boss4_Controller::OnStart() {
  DefaultPos = {0, 2.5f};
  StartRoutine(Arrival());
  StartRoutine(Tilt());
}

Routine Boss4_Controller::Arrival() {
  Object& warning = WarningBoss.Instantiate();
  warning.transform().SetPosition(kWarningAt);
  warning.SetActive(true);
  co_await Seconds(kWarningSeconds);
  transform().SetPosition(kEntryFrom);
  // At the default sway speed of 0.5 the entry runs at 1.5 units a second, so the 5.5 units from y
  // = 8 to 2.5 take about 3.7 s.
  co_await Tween::Move(transform(), DefaultPos, moveSpeed * kArrivalFactor).BySpeed().Ease(_curve);
  // Set only after the arrival. A part broken earlier is counted in stateBoss but changes no phase
  // until a later break is reported.
  mState = STATE1;
  co_await Phase1();
}

Routine Boss4_Controller::Tilt() {
  for (;;) {
    // Half a unit to the right of the hover point gives -1.5 degrees, and the same distance to the
    // left gives 1.5.
    transform().SetRotation((transform().position().x - DefaultPos.x) * kTiltPerUnit);
    co_await NextFrame();
  }
}

// Lasts 2.5 s in all: smoke for 0.5 s, a gap of 0.5 s, then smoke again for 1.5 s. The second
// smoke is left playing when the routine returns.
Routine Boss4_Controller::SmokeOpening() {
  ShakeCamera(kSmokeShakeSeconds, kSmokeShakeMagnitude, kSmokeShakePower);
  PlaySmoke(SmokeEffect1, true);
  PlaySmoke(SmokeEffect2, true);
  co_await Seconds(kSmokeFirst);
  PlaySmoke(SmokeEffect1, false);
  PlaySmoke(SmokeEffect2, false);
  co_await Seconds(kSmokeGap);
  PlaySmoke(SmokeEffect1, true);
  PlaySmoke(SmokeEffect2, true);
  co_await Seconds(kSmokeLast);
}

Routine Boss4_Controller::Phase1() {
  co_await SmokeOpening();
  MoveRandom(DefaultPos, moveSpeed);
  for (const Ref<Boss4_Gun1_Controller>* gun :
       {&Gun_1_center_controller, &Gun_1_left_controller, &Gun_1_right_controller})
    (*gun)->OnFire();
}

// The sway is a routine of its own, so killing the moves stops it as well as its tween.
void Boss4_Controller::KillMoves() {
  StopRoutine(sway_);
  Tween::Kill(transform());
}

Tween Boss4_Controller::MoveToTarget(Vec2 point, float speed) {
  return Tween::Move(transform(), point, speed).BySpeed();
}

void Boss4_Controller::MoveRandom(Vec2 center, float speed) {
  // A sway never ends by itself, so the earlier one is stopped before its handle is overwritten;
  // otherwise two would pull at the body.
  StopRoutine(sway_);
  sway_ = StartRoutine(Sway(center, speed));
}

Routine Boss4_Controller::Sway(Vec2 center, float speed) {
  for (;;) {
    const Vec2 to = GetRandomPos(center);
    const float s = Random::Range(speed - kSwaySpread, speed + kSwaySpread);
    co_await Tween::Move(transform(), to, s).BySpeed().Ease(_curve);
  }
}

Vec2 Boss4_Controller::GetRandomPos(Vec2 center) const {
  // With a centre of x = 0 and the default limits, a body at -0.3 gets a target between 0.5 and
  // 1.2, while one at 0 or further right gets -1.2 to -0.5. The minimum limit keeps each target
  // off the centre line.
  const float x = center.x > transform().position().x ? Random::Range(center.x + minLimitX, center.x + maxLimitX)
                                                      : Random::Range(center.x - maxLimitX, center.x - minLimitX);
  return {x, Random::Range(center.y - limitY, center.y + limitY)};
}

// The third break in phase 1 opens phase 2, and the fourth after that opens the final phase. The
// count restarts at each change, so phase-1 breaks do not shorten phase 2.
void Boss4_Controller::UpdateState() {
  ++stateBoss;
  if (mState == STATE1 && stateBoss >= kPhase1Breaks) {
    mState = STATE2;
    stateBoss = 0;
    EnterPhase2();
  } else if (mState == STATE2 && stateBoss >= kPhase2Breaks) {
    mState = FINAL;
    stateBoss = 0;
    EnterFinal();
  }
}

void Boss4_Controller::EnterPhase2() {
  for (const Ref<Boss4_Gun1_Controller>* gun :
       {&Gun_1_center_controller, &Gun_1_left_controller, &Gun_1_right_controller})
    if (Boss4_Gun1_Controller* g = gun->get()) g->StopAllRoutines();
  KillMoves();
  // Saved before moveSpeed is raised, so the flight back to the hover point still uses the phase-1
  // speed and only the later sways use 0.8.
  const float returnSpeed = moveSpeed;
  moveSpeed = kPhase2Speed;
  StartRoutine(Phase2(returnSpeed));
}

template <class F>
void Boss4_Controller::EachHand(F&& f) {
  for (Boss4_LaserHand* hand : {LaserHandLeft.get(), LaserHandRight.get()})
    if (hand) f(*hand);
}

template <class F>
void Boss4_Controller::EachPod(F&& f) {
  for (Boss4_Tomahawk* pod : {TomahawkLeft.get(), TomahawkRight.get()})
    if (pod) f(*pod);
}

Routine Boss4_Controller::Phase2(float returnSpeed) {
  co_await MoveToTarget(DefaultPos, returnSpeed);
  co_await SmokeOpening();
  EachPod([](Boss4_Tomahawk& pod) { pod.OpenCap(); });
  co_await Seconds(kCapWait);
  // Counting from 1 makes cycles 1 and 2 sway with ordinary hand fire and cycle 3 the first with
  // beams. The pods fire in both kinds, after the interval.
  for (cycle = 1;; ++cycle) {
    KillMoves();
    if (cycle % kLaserEvery == 0) {
      // Not awaited, so the one-second lead before the beams runs alongside this move.
      MoveToTarget(DefaultPos, kReturnSpeed);
      EachHand([](Boss4_LaserHand& hand) { hand.OnStopFire(); });
      EachPod([](Boss4_Tomahawk& pod) { pod.OnStopFire(); });
      co_await Seconds(kLaserLead);
      EachHand([](Boss4_LaserHand& hand) {
        // The stop order above goes to both hands, but only those still enabled are told to fire.
        if (hand.enabled()) hand.OnLaserActive();
      });
    } else {
      MoveRandom(DefaultPos, moveSpeed);
      EachHand([](Boss4_LaserHand& hand) {
        if (hand.enabled()) hand.OnFire();
      });
    }
    co_await Seconds(intervalBetweenWeapon);
    EachPod([](Boss4_Tomahawk& pod) {
      if (pod.enabled()) pod.OnFire();
    });
    co_await Seconds(wait4fire);
  }
}

void Boss4_Controller::EnterFinal() {
  // The keep can be hit, and is aimed at, only from now on.
  if (Collider* c = Get<Collider>()) c->SetEnabled(true);
  if (AutoAddTolistEnemy* target = Get<AutoAddTolistEnemy>()) target->SetEnabled(true);
  KillMoves();
  MoveToTarget(DefaultPos, kReturnSpeed);
  // Ends the phase-2 loop, so hands and pods get no more orders from it, and the tilt as well. The
  // gold drip has to start after this line or it would be stopped too.
  StopAllRoutines();
  Boss4_HealthManager* h = healthManager.get();
  if (!h) return;
  StartRoutine(LateBossEnding::GoldDrip(Ref<HealthManager>(h), h->BaseHealth, kDripMarks, [] { return 0; }));
}

// The score is counted at once, ahead of the blasts. The death sequence is a routine of this
// component, so stopping its routines would cut the sequence short.
void Boss4_Controller::OnDestroyWeapon() {
  LateBossEnding::CountKill(transform(), kKillScore);
  StartRoutine(LateBossEnding::DeathSequence(Ref<Transform>(transform()), LateBossEnding::Diagonal(kBlastReach),
                                             ExplosionBoss, kDeathLinger));
}

}  // namespace sw::Boss4::Manager
