/*
 * Spawns Imperial's bullets from coroutines that lay a centre bullet and then pairs working
 * outwards. Level fire and the super's main stream go through Fan, which starts at fire point 0;
 * rank B and the super's second stream go through Row, which starts ahead of the ship. Rows depend
 * on the static delayForce, written before the centre bullet and again before each pair, so that
 * bullets laid at different times set off together. Both super routines run side by side and test
 * isSuper between rounds.
 */
#include "ships/main/imperial_weapon_controller.hpp"

#include "foundation/state/static_variable.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/random.hpp"

namespace sw::KZV::Ship::MainShip {

namespace {
constexpr float kPitchLow = 0.3f, kPitchHigh = 0.5f;
constexpr float kDelayStep = 0.08f;  // each bullet of a row starts this much sooner than the one before
}  // namespace

void ImperialWeaponController::Describe(Fields& f) {
  BaseShipWeapon::Describe(f);
  f("audioShot", audioShot, kOptional);
}

void ImperialWeaponController::UpgradeWeapon(int currentUpgrade) {
  BaseShipWeapon::UpgradeWeapon(currentUpgrade);
  // The divisor equals the bullets in that level's fan, 1 + 2 x pairs: level 5 fires 4 pairs,
  // hence 9. Change the two together.
  SplitDamage(kDivisor, currentUpgrade);
}

void ImperialWeaponController::PlayShot() {
  if (audioShot.empty() || !audioShot[0]) return;
  audioShot[0]->pitch = Random::Range(kPitchLow, kPitchHigh);
  audioShot[0]->Play();
}

void ImperialWeaponController::PlayLaunch() {
  if (audioShot.size() < 2 || !audioShot[1]) return;
  audioShot[1]->delay = kLaunchSoundDelay;
  audioShot[1]->Play();
}

Routine ImperialWeaponController::ieWeaponFire() { return ShootLoop(kVolleyRate, true); }

void ImperialWeaponController::Shoot(int currentUpgrade) {
  PlayShot();
  Volley(currentUpgrade);
}

Routine ImperialWeaponController::Fan(int pairs, float step, float turn, float restAfter) {
  // Heading and position are taken before the first wait, so a fan keeps its shape while the ship
  // moves or turns.
  float heading = transform().rotation();
  firepointPosNormal = FirePointPosition(0);
  Vec2 at = firepointPosNormal;
  Spawn(BulletAt(0), at, heading);
  for (int k = 1; k <= pairs; ++k) {
    co_await Seconds(baseDelayShot);
    auto fk = static_cast<float>(k);
    Spawn(BulletAt(0), at + Vec2{step * fk, 0}, heading - turn * fk);  // the right one first, turned clockwise
    Spawn(BulletAt(0), at + Vec2{-step * fk, 0}, heading + turn * fk);
  }
  // Level fans pass 0 and end with their last pair; the super passes a rest to space its fans.
  if (restAfter > 0) co_await Seconds(restAfter);
}

Routine ImperialWeaponController::Row(float firstDelay, int pairs) {
  float heading = transform().rotation();
  firepointPosSpecial = transform().position() + transform().up() * kRowAhead;
  delayForce = firstDelay;
  Spawn(BulletAt(1), firepointPosSpecial, heading);
  for (int k = 1; k <= pairs; ++k) {
    co_await Seconds(kRowGap);
    // Written after the wait, because another Imperial may have changed the shared value
    // meanwhile. From 1.16 s, pair 1 gets 1.08 and pair 2 gets 1.00, which cancels the time spent
    // laying the row; kDelayStep must therefore equal kRowGap.
    delayForce = firstDelay - kDelayStep * static_cast<float>(k);
    auto d = kRowStep * static_cast<float>(k);
    Spawn(BulletAt(1), firepointPosSpecial + Vec2{-d, 0}, heading);
    Spawn(BulletAt(1), firepointPosSpecial + Vec2{d, 0}, heading);
  }
  // Both callers leave the last pair a delay of 1.00 s (1.16 - 2 x 0.08 and 1.32 - 4 x 0.08),
  // equal to kLaunchSoundDelay, so the sound falls on the launch.
  PlayLaunch();
}

Routine ImperialWeaponController::ieSkillRankB() {
  static constexpr float kFirstDelay = 1.16f;
  co_await Seconds(StaticVariable::delayReady * 1.5f);
  for (;;) {
    co_await Row(kFirstDelay, 2);
    co_await Seconds(kRowRest);
  }
}

Routine ImperialWeaponController::ieWeaponSupperAddition() {
  static constexpr float kFirstDelay = 1.32f;
  while (isSuper) {
    co_await Row(kFirstDelay, 4);
    co_await Seconds(kSuperRowRest);
  }
}

Routine ImperialWeaponController::ieWeaponSuper() {
  static constexpr int kSuperPairs = 5;
  static constexpr float kSuperTurn = 2;  // degrees a pair
  // A super started again replaces the rows of the last one rather than laying two streams.
  StopRoutine(superRows);
  superRows = StartRoutine(ieWeaponSupperAddition());
  while (isSuper) {
    PlayShot();
    co_await Fan(kSuperPairs, 0.03f, kSuperTurn, kSuperFanRest);
  }
  BaseShipWeapon::StopSuper();
  BaseShipWeapon::StartFire();
}

SW_COMPONENT(ImperialWeaponController);

}  // namespace sw::KZV::Ship::MainShip
