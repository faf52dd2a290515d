/*
 * Runs a loop in which the robot walks one further path of its enemy and then sweeps its lasers.
 * The attack window starts leg 0; the end of a leg starts the laser routine, and the end of that
 * routine starts the next leg, so walking and firing never overlap. The leg counter carries the
 * loop's place from one half to the other. Leaving by the bottom edge, a gun break or a disable
 * cuts the loop by killing the movement tween and stopping the routines.
 */
#include "enemies/ground/spider_robot.hpp"

#include "battle/enemy/enemy.hpp"
#include "battle/enemy/enemy_links.hpp"
#include "battle/recipes/attack_window.hpp"
#include "foundation/effects/battle_links.hpp"
#include "foundation/scenery/orbit.hpp"
#include "foundation/scenery/path_record.hpp"

namespace sw::enemy::robot {

namespace {
constexpr const char* kDefault = "default";
constexpr const char* kLaserWarning = "LaserWarning";
constexpr const char* kLaserActive = "LaserActive";
constexpr const char* kLaserEnd = "LaserEndActive";
constexpr const char* kBodyIdle = "BodyIdle";
}  // namespace

void SpiderRobot::Describe(Fields& f) {
  f("GunChild", GunChild)("mainAnimator", mainAnimator, kOptional)("bodyAnimator", bodyAnimator, kOptional);
  f("laserAnimator", laserAnimator)("containLaserGun", containLaserGun)("tr_body", tr_body);
  f("sound_laserActive", sound_laserActive, kOptional);
}

void SpiderRobot::OnWake() { m_enemy = JoinAttackWindow(*this, &SpiderRobot::StartAttack, &SpiderRobot::StopAttack); }

void SpiderRobot::OnStart() {
  if (GunChild) GunChild->delegateGunBreak.Add(*this, [this](GunChildEnemy& part) { GunBreak(part); });
}

void SpiderRobot::OnEnable() { StartRoutine(delayfirstFrame()); }

void SpiderRobot::OnDisable() { ResetState(); }

Routine SpiderRobot::delayfirstFrame() {
  co_await NextFrame();
  // The spawn started the enemy on its path; the robot only rides its carrier until it walks.
  Tween::Kill(transform());
  // Zero, from a missing enemy, a missing orbit or an empty list, makes WalkLeg return at once.
  totalOrbit = m_enemy && m_enemy->_Orbit ? static_cast<int>(m_enemy->_Orbit->AdditonOrbit.size()) : 0;
}

void SpiderRobot::ResetState() {
  Tween::Kill(transform());
  StopAllRoutines();
  if (mainAnimator) mainAnimator->SetEnabled(false);
  PlayLasers(kDefault);
  current_orbit = 0;
}

// Sets the speed on every call, so the default of 1 also undoes the faster warning; otherwise the
// sweep would inherit that speed.
void SpiderRobot::PlayLasers(const char* state, float speed) {
  for (auto& laser : laserAnimator) {
    if (!laser) continue;
    laser->speed = speed;
    laser->Play(state, 0, 0);
  }
}

void SpiderRobot::StartAttack() {
  Tween::Kill(transform());
  if (GunChild && GunChild->isBreak) return;  // a broken robot rides on, harmless
  if (GunChild) GunChild->insideScreen = true;
  WalkLeg(0);
}

void SpiderRobot::WalkLeg(int index) {
  // With no further path there is no leg to walk: the robot rides its carrier.
  if (totalOrbit <= 0 || !m_enemy || !m_enemy->_Orbit) return;
  const auto& legs = m_enemy->_Orbit->AdditonOrbit;
  if (legs.empty()) return;
  // The index wraps, so the legs repeat: with three legs, index 4 walks leg 1.
  StartLocalMoving(legs[static_cast<size_t>(index % static_cast<int>(legs.size()))]);
}

void SpiderRobot::StopAttack() {
  // Only the bottom edge ends the robot; it may step out of the sides or the top and come back.
  if (transform().position().y >= -BattleLinks::ScreenRange().y) return;
  Tween::Kill(transform());
  StopAllRoutines();
  if (GunChild) GunChild->insideScreen = false;
  Pool::Despawn(object());
}

void SpiderRobot::GunBreak(GunChildEnemy&) {
  Tween::Kill(transform());
  StopAllRoutines();
  if (mainAnimator) mainAnimator->SetEnabled(false);
  if (bodyAnimator) bodyAnimator->SetEnabled(false);
  // The turning tween belongs to the body's own transform, so the kill above does not reach it;
  // left alive, it would turn the body away from zero again.
  if (tr_body) {
    Tween::Kill(*tr_body);
    tr_body->SetLocalRotation(0);
  }
  PlayLasers(kLaserEnd);
  if (containLaserGun) containLaserGun->SetActive(false);
  if (auto& count = EnemyLinks::Get().countKill) count();
}

void SpiderRobot::StartLocalMoving(const PathRecord& path) {
  if (bodyAnimator) bodyAnimator->SetEnabled(true);
  if (mainAnimator) {
    mainAnimator->SetEnabled(true);
    // The path's duration value also sets the walk animation's rate: a value of 2 plays it at
    // double speed.
    mainAnimator->speed = path.duration;
  }
  FollowSettings how{.speedBased = path.speedBased, .face = path.orientation != 0, .local = true};
  followOrbit(*this, transform(), path, how, [this] {
    // Counted before the lasers start, because their routine ends by walking the leg this counter
    // names: after leg 0 it holds 1.
    ++current_orbit;
    StartRoutine(laserGunActive());
  });
}

// One pass lasts d + 0.5 + 1.3 + 0.5 seconds, so between 2.6 and 3.
Routine SpiderRobot::laserGunActive() {
  if (containLaserGun) containLaserGun->SetActive(true);
  PlayLasers(kDefault);
  if (mainAnimator) mainAnimator->SetEnabled(false);
  if (bodyAnimator) bodyAnimator->SetEnabled(false);
  float d = Random::Range(kAimMin, kAimMax);
  float a = Random::Range(kAngleMin, kAngleMax);
  // The integer range yields 0 or 1, so either side is equally likely to start the sweep.
  if (Random::Range(0, 2) == 0) a = -a;
  if (tr_body) Tween::Rotate(*tr_body, a, d).Local().Ease(Easing::Linear);
  co_await Seconds(d);

  // A speed of 1 / 0.5 = 2 fits a one-second clip exactly into the warning.
  PlayLasers(kLaserWarning, 1 / kWarning);
  co_await Seconds(kWarning);

  PlayLasers(kLaserActive);
  // The target is the mirrored angle: from 17 degrees the body swings through 34 to reach -17.
  if (tr_body) Tween::Rotate(*tr_body, -a, kSweep).Local().Ease(Easing::Linear);
  if (sound_laserActive) sound_laserActive->Play();
  co_await Seconds(kSweep);

  PlayLasers(kLaserEnd);
  if (tr_body) Tween::Rotate(*tr_body, 0, kStraighten).Local().Ease(Easing::Linear);
  // Straightening takes 0.15 of these 0.5 seconds, so the body faces forward before the next leg
  // begins.
  co_await Seconds(kEnd);

  if (bodyAnimator) {
    bodyAnimator->SetEnabled(true);
    bodyAnimator->Play(kBodyIdle, 0, 0);
  }
  if (containLaserGun) containLaserGun->SetActive(false);
  WalkLeg(current_orbit);
}

SW_COMPONENT(SpiderRobot);

}  // namespace sw::enemy::robot
