#include "bosses/campaign/boss5/boss5_controller.hpp"

#include <algorithm>
#include <string>

#include "bosses/campaign/boss5/boss5_cannons.hpp"
#include "bosses/campaign/boss5/boss5_health_manager.hpp"
#include "bosses/campaign/boss5/boss5_main_weapons.hpp"
#include "bosses/campaign/common/late_boss_ending.hpp"
#include "foundation/effects/camera_shake.hpp"
#include "platform/engine.hpp"

namespace sw::Boss4::Manager {

SW_COMPONENT(Boss5_Controller);
SW_ACTION(Boss5_Controller, FireOnFinalState);

namespace {
constexpr Easing kEase = Easing::InOutSine;  // every move and turn of the body
constexpr size_t kLeft = 0, kRight = 1;
}  // namespace

void Boss5_Controller::Describe(Fields& f) {
  f("WarningBoss", WarningBoss)("ExplosionBoss", ExplosionBoss)("tf_container", tf_container)("mainCannon", mainCannon);
  f("smallGuns", smallGuns)("airmCannon", airmCannon)("wingCannon", wingCannon)("smallLasers", smallLasers);
  f("FirePoint", FirePoint)("finalLaserSpark", finalLaserSpark)("prefab_final_bullet", prefab_final_bullet);
  f("mainCannonRenderer", mainCannonRenderer)("audioChargeEnergy", audioChargeEnergy)("transitionDuration",
                                                                                      transitionDuration);
  f("InColor", InColor)("OutColor", OutColor);
}

void Boss5_Controller::OnWake() {
  Singleton::OnWake();
  if (smallGuns.size() != 2 || airmCannon.size() != 2 || wingCannon.size() != 2 || smallLasers.size() != 2)
    throw ContentError(object().name(), 0, "boss 5 needs two of each side part and two small lasers");
  m_transform = transform();
  healthManager = Get<Boss5_HealthManager>();
  if (!healthManager) throw ContentError(object().name(), 0, "boss 5's body needs its Boss5_HealthManager");
  healthManager->WeaponListesner = this;
  mState = State::NONE;
  // A part's template cannot name the body above it, so the body hands itself to every part's tilt.
  auto tilts = [this](Boss5Part* part) {
    Boss5_HealthManager* h = part ? part->Get<Boss5_HealthManager>() : nullptr;
    if (h && !h->mainBossTransform) h->mainBossTransform = m_transform;
  };
  tilts(mainCannon.get());
  for (size_t i = 0; i < 2; ++i) {
    tilts(smallGuns[i].get());
    tilts(airmCannon[i].get());
    tilts(wingCannon[i].get());
  }
  if (!healthManager->mainBossTransform) healthManager->mainBossTransform = m_transform;
}

void Boss5_Controller::OnEnable() { m_transform->SetPosition(kStartPoint); }

void Boss5_Controller::OnStart() {
  MoveState1();
  StartRoutine(Hovering());
  StartRoutine(OnFirstState());
}

void Boss5_Controller::OnDestroy() { Singleton::OnDestroy(); }

// The body's moves run one routine at a time; killing its tweens ends that routine too, so nothing follows a
// move cut short.
void Boss5_Controller::KillTweens() {
  StopRoutine(moves_);
  Tween::Kill(*m_transform);
}

void Boss5_Controller::Moves(Routine moves) {
  StopRoutine(moves_);
  // A routine that has already handed on to another (and ended) has set moves_ to that one.
  if (RoutineHandle started = StartRoutine(std::move(moves))) moves_ = started;
}

// ---- Movement.

void Boss5_Controller::MoveState1() { Moves(Sway()); }

Routine Boss5_Controller::Sway() {
  for (;;) {
    co_await Tween::MoveX(*m_transform, kSwayX, kSwaySpeed).BySpeed().Ease(kEase);
    co_await Tween::MoveX(*m_transform, -kSwayX, kSwaySpeed).BySpeed().Ease(kEase);
  }
}

// The picture bobs for the boss's whole life; the body's tweens never touch it. Started again after the body's
// routines are stopped, it goes on from the bob under way.
Routine Boss5_Controller::Hovering() {
  for (;;) {
    co_await bob_;
    bobY_ = -bobY_;
    bob_ = Tween::MoveY(*tf_container, bobY_, kBobSpeed).Local().BySpeed().Ease(kEase);
  }
}

// ---- Phases.

// Comes down after the warning while it sways; the main cannon and the small guns open fire on arrival.
Routine Boss5_Controller::OnFirstState() {
  mState = State::STATE1;
  WarningBoss.Instantiate(kWarningPoint, 0);  // not pooled: the warning ends itself
  co_await Tween::MoveY(*m_transform, kEntryY, kEntrySpeed).BySpeed().Delay(kEntryDelay).Ease(kEase);
  mainCannon->OnFire();
  for (const Ref<Boss5_SmallGunLeft>& gun : smallGuns) gun->OnFire();
}

void Boss5_Controller::ChangeStateBoss() {
  // The part's blast tilts the body, killing its tweens: the moves under way end with them.
  StopRoutine(moves_);
  ++countState;
  DebugLog("boss 5 parts lost in this state: " + std::to_string(countState));
  if (mState == State::STATE3) mainCannon->StopLaserFire();
  if (mState == State::STATE2) {
    mainCannon->StopLaserFire();
    wingCannon[kRight]->PauseFireRight();
  }
}

void Boss5_Controller::UpdateState() {
  const bool next = countState >= kLossesPerState;
  switch (mState) {
    case State::STATE1:
      if (!next) {
        KillTweens();
        MoveState1();
        return;
      }
      countState = 0;
      mState = State::STATE2;
      OnSecondState();
      return;
    case State::STATE2:
      if (!next) {
        mainCannon->OnFire();
        wingCannon[kRight]->OnFireRight();
        return;
      }
      countState = 0;
      mState = State::STATE3;
      OnThirdState();
      return;
    case State::STATE3:
      if (!next) {
        mainCannon->OnFire();
        return;
      }
      countState = 0;
      mState = State::NONE;
      OnActionBeforeFinal();
      return;
    case State::NONE:
      return;
  }
}

void Boss5_Controller::OnSecondState() {
  KillTweens();
  Moves(ReenterLeft());
}

// Out by the left turning 10 degrees, and back on the left showing the right-hand parts.
Routine Boss5_Controller::ReenterLeft() {
  Tween::Rotate(*m_transform, kSideTurn, kSecondTurnSpeed).BySpeed().Ease(kEase);
  co_await Tween::MoveX(*m_transform, -kOutX, kSecondOutSpeed).BySpeed().Ease(kEase);
  m_transform->SetPosition({-kOutX, kSideY});
  mainCannon->DeactiveBurnEffect();
  for (const Ref<Boss5_SmallGunLeft>& gun : smallGuns) gun->DeactiveBurnEffect();
  co_await Tween::MoveX(*m_transform, -kSideX, kInSpeed).BySpeed().Ease(kEase);
  OpenSide(kRight);
}

void Boss5_Controller::OnThirdState() {
  KillTweens();
  Moves(ReenterRight());
}

// Out by the left again, and back in from the right turned the other way, showing the left-hand parts.
Routine Boss5_Controller::ReenterRight() {
  co_await Tween::MoveX(*m_transform, -kOutX, kThirdOutSpeed).BySpeed().Ease(kEase);
  m_transform->SetRotation(-kSideTurn);
  m_transform->SetPosition({kOutX, kSideY});
  smallGuns[kRight]->DeactiveBurnEffect();
  airmCannon[kRight]->DeactiveBurnEffect();
  wingCannon[kRight]->DeactiveBurnEffect();
  co_await Tween::MoveX(*m_transform, kSideX, kInSpeed).BySpeed().Ease(kEase);
  OpenSide(kLeft);
}

// Arrived on a side: that side's arm and wing cannons start, its gun block comes back to life and the main
// cannon moves on to its next laser state.
void Boss5_Controller::OpenSide(size_t side) {
  airmCannon[side]->SetEnabled(true);
  wingCannon[side]->SetEnabled(true);
  airmCannon[side]->OnFire();
  wingCannon[side]->OnFire();
  smallGuns[side]->UpdateMyState();
  mainCannon->UpdateMyState();
}

void Boss5_Controller::OnActionBeforeFinal() {
  smallGuns[kLeft]->StopBurnEffect();
  airmCannon[kLeft]->StopBurnEffect();
  wingCannon[kLeft]->StopBurnEffect();
  FinalState();
}

void Boss5_Controller::FinalState() { Moves(LaserSweep()); }

// Up to the middle, then the final laser swings from side to side, and the body comes down to its last place.
Routine Boss5_Controller::LaserSweep() {
  Tween::Rotate(*m_transform, 0, kSweepRiseSeconds).Ease(kEase);
  co_await Tween::Move(*m_transform, kSweepTop, kSweepRiseSeconds).Ease(kEase);
  mainCannon->OnLaserFinal();
  const Vec2 firstSide{-kSweepX, kSweepTop.y};
  Tween first = Tween::Move(*m_transform, firstSide, kSweepFirstSeconds).Ease(kEase);
  Tween::Rotate(*m_transform, kSweepFirstTurn, kSweepFirstSeconds).Ease(kEase);
  co_await first;
  Tween::Rotate(*m_transform, kSweepTurn, kSweepSeconds).Ease(kEase);
  co_await Tween::MoveX(*m_transform, kSweepX, kSweepSeconds).Ease(kEase);
  Tween::Rotate(*m_transform, -kSweepTurn, kSweepSeconds).Ease(kEase);
  co_await Tween::MoveX(*m_transform, -kSweepX, kSweepSeconds).Ease(kEase);
  mainCannon->StopLaserFinal();
  Tween::Rotate(*m_transform, 0, kSweepEndSeconds).Ease(kEase);
  co_await Tween::Move(*m_transform, kFinalPoint, kSweepEndSeconds).Ease(kEase);
  OnFinalState();
}

// Only the body can be hit now: its collider is the one gate, as its health is open from the start.
void Boss5_Controller::OnFinalState() {
  for (const Ref<Object>& laser : smallLasers) laser->SetActive(false);
  finalLaserSpark->SetActive(false);
  if (Collider* c = Get<Collider>()) c->SetEnabled(true);
  Tween::Rotate(*m_transform, 0, kFinalTurnSeconds).Ease(kEase);
  Tween::MoveX(*m_transform, 0, kFinalMoveSpeed).BySpeed().Ease(kEase);
  StartRoutine(LateBossEnding::GoldDrip(Ref<HealthManager>(healthManager.get()), healthManager->BaseHealth, kGoldMarks,
                                        LateBossEnding::KindWithChance(kGoldKind2Chance)));
}

// ---- The end.

void Boss5_Controller::OnStopFire() {
  StopRoutine(moves_);  // the body's own blast has killed its tweens
  StartRoutine(coroutineDestroy());
}

Routine Boss5_Controller::coroutineDestroy() {
  if (CameraShake* camera = CameraShake::instance.get())
    camera->Shake(kDeathShakeSeconds, kDeathShakeMagnitude, kDeathShakePower);
  // In the endless mode the body stays active; the level runner disposes of it.
  co_await LateBossEnding::DeathSequence(m_transform, LateBossEnding::Diagonal(kDeathBlastReach), ExplosionBoss,
                                         kDeathFinalWait, true);
}

// Runs when the body is back from the tilt of its own break.
void Boss5_Controller::OnDestroyWeapon() { LateBossEnding::CountKill(*m_transform, kKillScore); }

// ---- The final attack that a template may bind.

void Boss5_Controller::FireOnFinalState() { StartRoutine(ienumFireOnFinalState()); }

Routine Boss5_Controller::Transition(Color from, Color to) {
  for (float t = 0;;) {
    t += Time::delta() / transitionDuration;
    if (Sprite* s = mainCannonRenderer.get()) s->color = Color::Lerp(from, to, std::min(t, 1.f));
    co_await EndOfFrame();
    if (t >= 1) co_return;
  }
}

Routine Boss5_Controller::transition_InColor() { return Transition(OutColor, InColor); }
Routine Boss5_Controller::transition_OutColor() { return Transition(InColor, OutColor); }

Routine Boss5_Controller::ienumFireOnFinalState() {
  for (const Ref<Object>& laser : smallLasers) laser->SetActive(true);
  finalLaserSpark->SetActive(true);
  if (AudioSource* sound = audioChargeEnergy.get()) sound->Play();
  co_await transition_InColor();
  if (AudioSource* sound = audioChargeEnergy.get()) sound->Stop();
  HoveringFinal();
  for (;;) {
    Pool::Spawn(prefab_final_bullet, FirePoint->position(), FirePoint->rotation());
    co_await Seconds(kFinalBulletGap);
  }
}

void Boss5_Controller::HoveringFinal() { Moves(FinalSwings()); }

// Two swings from side to side under fire; then the attack ends and the final phase begins.
Routine Boss5_Controller::FinalSwings() {
  do {
    ++fireRateFinal;
    Tween::Rotate(*m_transform, -kFinalSwingAngle, kFinalSwingTurnSpeed).BySpeed().Ease(kEase);
    co_await Tween::MoveX(*m_transform, kFinalSwingX, kFinalSwingSpeed).BySpeed().Ease(kEase);
    Tween::Rotate(*m_transform, kFinalSwingAngle, kFinalSwingTurnSpeed).BySpeed().Ease(kEase);
    co_await Tween::MoveX(*m_transform, -kFinalSwingX, kFinalSwingSpeed).BySpeed().Ease(kEase);
  } while (fireRateFinal <= 1);
  KillTweens();
  StopAllRoutines();
  StartRoutine(Hovering());
  StartRoutine(transition_OutColor());
  OnFinalState();
}

}  // namespace sw::Boss4::Manager
