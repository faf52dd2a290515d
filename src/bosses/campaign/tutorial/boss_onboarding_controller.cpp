/*
 * Plays the boss's script as a chain in which each move's completion callback starts the next
 * stage. After a short delay it flies in, drifts left, right and left while the guns fire, rises,
 * then lights the laser and sweeps right and back to the centre. The weapons run routines of their
 * own, which this class starts and stops at stage changes. Contact damage runs beside the script.
 */
#include "bosses/campaign/tutorial/boss_onboarding_controller.hpp"

#include "bosses/campaign/tutorial/boss_onboarding_weapons.hpp"
#include "enemies/projectiles/hit_rule.hpp"
#include "modes/tutorials/onboarding_manager.hpp"
#include "platform/engine.hpp"

namespace sw::Boss4::Manager {

SW_COMPONENT(BOSS_Onboarding_Controller);

namespace {

constexpr Easing kEase = Easing::InOutSine;

// Null when no tutorial is running; the callers then skip their lines and the boss's moves go on.
OnboardingManager* Tutorial() { return OnboardingManager::instanceExists() ? OnboardingManager::instance() : nullptr; }

void VillainSays(const char* key) {
  if (OnboardingManager* tutorial = Tutorial())
    tutorial->ShowConversationTextOfVillain(tutorial->GetLocalizedValue(key));
}

}  // namespace

void BOSS_Onboarding_Controller::Describe(Fields& f) {
  f("SmallGunLeft", SmallGunLeft)("SmallGunRight", SmallGunRight)("MainCannon", MainCannon)("CannonAirms", CannonAirms)(
      "minMoveSpeedDuration", minMoveSpeedDuration)("maxMoveSpeedDuration", maxMoveSpeedDuration);
}

void BOSS_Onboarding_Controller::OnWake() {
  m_transform = Ref<Transform>(&transform());
  // The picture must be the first child. Hovering moves this child and the script moves the root,
  // so killing the root's tweens leaves the bobbing alone.
  container_transform = Ref<Transform>(&transform().child(0));
}

void BOSS_Onboarding_Controller::OnStart() { StartRoutine(Begin()); }

Routine BOSS_Onboarding_Controller::Begin() {
  co_await Seconds(kStartDelay);
  VillainSays("onboarding_introduction_3");
  Appear();
}

void BOSS_Onboarding_Controller::Appear() {
  HoverTo(-kHoverDepth);
  Tween::Move(*m_transform, kArrival, kArrivalSeconds).Ease(kEase).OnDone(*this, [this] { SmallGunFire(); });
}

// The picture bobs under the hull for as long as the boss lives.
void BOSS_Onboarding_Controller::HoverTo(float y) {
  // Each finished leg starts the opposite one. A full swing from -0.1 to 0.1 is 0.2 units at 0.2
  // units a second, so it takes one second.
  Tween::MoveY(*container_transform, y, kHoverSpeed).Local().BySpeed().Ease(kEase).OnDone(*this, [this, y] {
    HoverTo(-y);
  });
}

void BOSS_Onboarding_Controller::SmallGunFire() {
  SmallGunLeft->OnFireState1();
  SmallGunRight->OnFireState1();
  MainCannon->MissileFire();
  MoveLeft();
}

float BOSS_Onboarding_Controller::DriftSeconds() const {
  return Random::Range(minMoveSpeedDuration, maxMoveSpeedDuration);
}

void BOSS_Onboarding_Controller::MoveLeft() {
  // Clears what may be left of the previous leg's turn, so that two rotations do not compete.
  Tween::Kill(*m_transform);
  // One duration serves both the turn and the move, so they end together.
  const float d = DriftSeconds();
  Tween::Rotate(*m_transform, kDriftTurn, d).Ease(kEase);
  const Vec2 to{Random::Range(-kDriftFarX, -kDriftNearX), Random::Range(kDriftLowY, kDriftHighY)};
  Tween::Move(*m_transform, to, d).Ease(kEase).OnDone(*this, [this] {
    Tween::Kill(*m_transform);
    CheckState();
  });
}

void BOSS_Onboarding_Controller::CheckState() {
  // Just the left legs are counted: the first makes 1 and goes on to the right leg, the second
  // makes 2 and ends the drift. With the default durations the three legs last 12 to 19.5 seconds.
  ++iState;
  if (iState < kDriftLegs) return MoveRight();
  Tween::Kill(*m_transform);
  SmallGunLeft->StopAllRoutines();
  SmallGunRight->StopAllRoutines();
  // The missile salvos loop without end, so they have to be stopped here. This also precedes the
  // laser, whose routine runs on the same cannon and would be stopped too.
  MainCannon->StopAllRoutines();
  FinalSate();
}

void BOSS_Onboarding_Controller::MoveRight() {
  const float d = DriftSeconds();
  Tween::Rotate(*m_transform, -kDriftTurn, d).Ease(kEase);
  const Vec2 to{Random::Range(kDriftNearX, kDriftFarX), Random::Range(kDriftLowY, kDriftHighY)};
  Tween::Move(*m_transform, to, d).Ease(kEase).OnDone(*this, [this] { MoveLeft(); });
}

void BOSS_Onboarding_Controller::FinalSate() {
  VillainSays("onboarding_introduction_4");
  Tween::Rotate(*m_transform, 0, kRiseSeconds).Ease(kEase);
  Tween::Move(*m_transform, kRise, kRiseSeconds).Ease(kEase).OnDone(*this, [this] { LaserFire(); });
}

void BOSS_Onboarding_Controller::LaserFire() {
  // Nothing here waits for the beam. The sweep begins 2 + 4.5 = 6.5 seconds after this call,
  // however long the cannon charges, so the cannon's delays must be kept in step with these.
  MainCannon->LaserFire();
  if (OnboardingManager* tutorial = Tutorial())
    tutorial->ShowConversationText(tutorial->GetLocalizedValue("onboarding_introduction_5"), false, kPilotLineDecay);
  Tween::Move(*m_transform, kSweepStart, kSweepStartSeconds).Delay(kSweepDelay).Ease(kEase).OnDone(*this, [this] {
    SweepRight();
  });
  Tween::Rotate(*m_transform, kSweepStartTurn, kSweepStartSeconds).Delay(kSweepDelay).Ease(kEase);
}

void BOSS_Onboarding_Controller::SweepRight() {
  for (const Ref<BOSS_Onboarding_CannonAirm>& arm : CannonAirms)
    if (BOSS_Onboarding_CannonAirm* cannon = arm.get()) cannon->OnFire();
  Tween::Rotate(*m_transform, kSweepEndTurn, kSweepSeconds).Ease(kEase);
  // From x -1.5 to 1.5 in three seconds, while the hull turns from -15 to 20 degrees.
  Tween::MoveX(*m_transform, kSweepEndX, kSweepSeconds).Ease(kEase).OnDone(*this, [this] { SweepBack(); });
}

void BOSS_Onboarding_Controller::SweepBack() {
  Tween::Rotate(*m_transform, 0, kSweepSeconds).Ease(kEase);
  // The way back ends at the centre, not at the starting side, and its end closes the beam; the
  // script starts no further move.
  Tween::MoveX(*m_transform, 0, kSweepSeconds).Ease(kEase).OnDone(*this, [this] { MainCannon->StopLaserFire(); });
}

void BOSS_Onboarding_Controller::Hit(Collider& other) {
  HitShip(TargetRule::Standard, other, transform().position(), kContactDamage);
}

void BOSS_Onboarding_Controller::OnTriggerEnter(Collider& other) { Hit(other); }

void BOSS_Onboarding_Controller::OnTriggerStay(Collider& other) {
  if (EveryNthFrame(kContactEveryFrames)) Hit(other);
}

}  // namespace sw::Boss4::Manager
