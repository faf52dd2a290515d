/*
 * Builds Rudezeva's fire from mirrored pairs. Pair spawns two bullets around firepointPos, which
 * its caller must record first; the level volleys and the super sweep differ in how many pairs
 * they ask for and how far these turn. Specials does the same for the two side points with random
 * angles, and serves both rank B and the super. The super starts its special volleys as a second
 * routine, and each of the two loops ends by its own test of isSuper.
 */
#include "ships/main/rudezeva_weapon_controller.hpp"

#include "foundation/state/static_variable.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/random.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw::KZV::Ship::MainShip {

namespace {
constexpr float kPitchLow = 0.3f, kPitchHigh = 0.5f;
constexpr float kJitter = 0.2f;  // units along world up
}  // namespace

void RudezevaWeaponController::Describe(Fields& f) {
  BaseShipWeapon::Describe(f);
  f("MuzzleSpecials", MuzzleSpecials, kOptional);
}

void RudezevaWeaponController::getAllComponents() { audioShot = Ref<AudioSource>(Get<AudioSource>()); }

void RudezevaWeaponController::UpgradeWeapon(int currentUpgrade) {
  BaseShipWeapon::UpgradeWeapon(currentUpgrade);
  // The divisor is the number of bullets in the level's volley: one pair at levels 0 and 1, two at
  // 2 and 3, three at 4 and 5, so 2, 4 and 6.
  SplitDamage(kDivisor, currentUpgrade);
}

void RudezevaWeaponController::PlayShot() {
  if (!audioShot) return;
  audioShot->pitch = Random::Range(kPitchLow, kPitchHigh);
  audioShot->Play();
}

Routine RudezevaWeaponController::ieWeaponFire() { return ShootLoop(kVolleyRate, true); }

void RudezevaWeaponController::Shoot(int currentUpgrade) {
  PlayShot();
  Volley(currentUpgrade);
}

// A pair either side of the recorded position, along fire point 0's angle turned by +turn on the left and
// -turn on the right.
void RudezevaWeaponController::Pair(float offset, float turn) {
  // The angle is read anew for each pair while the position stays as recorded, so a ship that
  // turns during a burst bends the later pairs. Without fire point 0 the angle is 0.
  float angle = HasFirePoint(0) ? firePoints[0]->rotation() : 0;
  Spawn(BulletAt(0), firepointPos + Vec2{-offset, 0}, angle + turn);
  Spawn(BulletAt(0), firepointPos + Vec2{offset, 0}, angle - turn);
}

Routine RudezevaWeaponController::Burst(int pairs) {
  firepointPos = FirePointPosition(0);
  for (int p = 1; p <= pairs; ++p) {
    // The first pair leaves at once and only later ones wait, so three pairs take 2 x 0.02 = 0.04
    // s and end at +-0.45 units.
    if (p > 1) co_await Seconds(baseDelayShot);
    Pair(kStep * static_cast<float>(p));
  }
}

void RudezevaWeaponController::NoUpgrade() {
  firepointPos = FirePointPosition(0);
  Pair(kStep);
}
void RudezevaWeaponController::Upgrade1() { NoUpgrade(); }
void RudezevaWeaponController::Upgrade2() { StartRoutine(ieUpgrade2_3()); }
void RudezevaWeaponController::Upgrade3() { StartRoutine(ieUpgrade2_3()); }
void RudezevaWeaponController::Upgrade4() { StartRoutine(ieUpgrade4_5()); }
void RudezevaWeaponController::Upgrade5() { StartRoutine(ieUpgrade4_5()); }

Routine RudezevaWeaponController::Specials(int count, float low, float high) {
  FindVisibleObjects();
  // Both side positions are recorded before the first wait, so the whole volley leaves from where
  // the ship was when it began.
  firepointPosNormal = {FirePointPosition(1), FirePointPosition(2)};
  if (MuzzleSpecials) MuzzleSpecials->Play();
  for (int i = 0; i < count; ++i) {
    if (i > 0) co_await Seconds(kSpecialGap);
    for (int side = 0; side < 2; ++side) {
      int point = side + 1;
      float angle = HasFirePoint(point) ? firePoints[static_cast<size_t>(point)]->rotation() : 0;
      // Side 1 takes the negated range with its ends swapped, which keeps the lower bound first:
      // -20..5 degrees for point 1 becomes -5..20 for point 2. The two draws are independent, so
      // only the ranges mirror, not the single bullets.
      float turn = side == 0 ? Random::Range(low, high) : Random::Range(-high, -low);
      Spawn(BulletAt(1), firepointPosNormal[static_cast<size_t>(side)] + Vec2{0, Random::Range(-kJitter, kJitter)},
            angle + turn);
    }
  }
}

Routine RudezevaWeaponController::ieSkillRankB() {
  static constexpr float kLow = -20, kHigh = 5;  // degrees about point 1's angle
  co_await Seconds(StaticVariable::delayReady * 1.5f);
  // Has no exit of its own, so it runs until its routine is stopped. Each volley is 6 x 2 = 12
  // bullets spread over 5 x 0.03 = 0.15 s.
  for (;;) {
    co_await Specials(kSpecials, kLow, kHigh);
    co_await Seconds(kSpecialRest);
  }
}

Routine RudezevaWeaponController::ieWeaponSuperAddition() {
  static constexpr float kLow = -20, kHigh = 10;
  co_await Seconds(StaticVariable::delayReady * 2);
  // isSuper is first tested after the opening wait, so a super that ends sooner fires no specials;
  // a volley already begun is completed.
  while (isSuper) {
    co_await Specials(kSuperSpecials, kLow, kHigh);
    co_await Seconds(kSuperSpecialRest);
  }
}

Routine RudezevaWeaponController::ieWeaponSuper() {
  static constexpr float kOuterTurn = 5;  // degrees, the last two pairs
  // A super started again replaces the special volleys of the last one rather than adding a second stream.
  StopRoutine(superSpecials);
  superSpecials = StartRoutine(ieWeaponSuperAddition());
  while (isSuper) {
    PlayShot();
    firepointPos = FirePointPosition(0);
    for (int p = 1; p <= 5; ++p) {
      // Pairs 1 to 3 fly straight and pairs 4 and 5 turn 5 degrees outwards. The wait also follows
      // the last pair, so sweeps join evenly, one every 5 x 0.02 = 0.1 s.
      Pair(kStep * static_cast<float>(p), p > 3 ? kOuterTurn : 0);
      co_await Seconds(baseDelayShot);
    }
  }
  BaseShipWeapon::StopSuper();
  BaseShipWeapon::StartFire();
}

SW_COMPONENT(RudezevaWeaponController);

}  // namespace sw::KZV::Ship::MainShip
