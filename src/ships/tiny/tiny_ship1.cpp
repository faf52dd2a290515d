/*
 * Drives two swinging guns by chaining tweens: each finished swing starts the next one the other
 * way, and each swing also starts a burst routine. Stopping therefore takes two steps, ending the
 * routines and killing the tweens, since a tween left alive would call back and start new bursts.
 * The rank-B skill stops all of this, fires its fans, then restores the normal damage and starts
 * the swings again.
 */
#include "ships/tiny/tiny_ship1.hpp"

#include "battle/player/player_links.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/pool.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/random.hpp"
#include "platform/tween/tween.hpp"

namespace sw::KZV::Ship::TinyShip {

namespace {
constexpr float kSwingAngle = 10, kSwingSeconds = 0.9f;
constexpr int kShotsPerBurst = 5;
constexpr float kMuzzleOffset = 0.35f, kMinShotGap = 0.02f, kMaxShotGap = 0.05f;
constexpr int kSkillVolleys = 13;
constexpr float kFanGap = 0.06f, kSkillRest = 0.5f;
constexpr float kFanSeven[] = {-30, -20, -10, 0, 10, 20, 30};
constexpr float kFanSix[] = {-25, -15, -5, 5, 15, 25};
}  // namespace

void TinyShip1::Describe(Fields& f) {
  BaseTinyShip::Describe(f);
  f("FirePoints", FirePoints)("m_bullet", m_bullet)("bulletSkillRankBPrefab", bulletSkillRankBPrefab)("maxAmplitude",
                                                                                                      maxAmplitude);
}

void TinyShip1::OnEnable() {
  BaseTinyShip::OnEnable();
  damage1Bullet = baseDamageShip / kNormalDivisor;
  ResumeFire();
}

void TinyShip1::OnDisable() {
  StopAllRoutines();
  KillSwings();
}

void TinyShip1::KillSwings() {
  for (auto& gun : FirePoints)
    if (gun) Tween::Kill(*gun);
}

void TinyShip1::StopFire() {
  StopAllRoutines();
  KillSwings();
}

// Does not end an earlier cycle itself, so StopFire or OnDisable comes first, as in UseSkillRankB.
void TinyShip1::ResumeFire() { StartRoutine(StartFire()); }

Routine TinyShip1::StartFire() {
  co_await Seconds(StaticVariable::delayReady);
  // With fewer than two gun entries normal fire does not start at all.
  if (FirePoints.size() < 2) co_return;
  rotateback(FirePoints[0], -kSwingAngle);
  rotateback(FirePoints[1], kSwingAngle);
}

void TinyShip1::rotateback(Ref<Transform> gun, float angle) {
  if (!gun) return;
  // Each gun's swing starts its own burst, and a burst fires from both guns. With both guns set,
  // one swing of the pair gives 2 x 5 x 2 = 20 bullets.
  StartRoutine(threadShoot());
  Tween::Kill(*gun);
  Tween::Rotate(*gun, angle, kSwingSeconds).Local().OnDone(*this, [this, gun, angle] { rotateback(gun, -angle); });
}

Routine TinyShip1::threadShoot() {
  for (int shot = 0; shot < kShotsPerBurst; ++shot) {
    // Drawn once per shot, so both bullets of a pair lean by the same angle. Two bursts share the
    // field, but nothing waits between the draw and its use.
    amplitude = Random::Range(-maxAmplitude, maxAmplitude);
    for (size_t g = 0; g < 2 && g < FirePoints.size(); ++g) {
      Transform* gun = FirePoints[g].get();
      if (gun && m_bullet)
        Pool::Spawn(m_bullet, gun->position() + gun->up() * kMuzzleOffset, gun->rotation() + amplitude);
    }
    co_await Seconds(Random::Range(kMinShotGap, kMaxShotGap));
  }
}

void TinyShip1::UseSkillRankB() {
  BaseTinyShip::UseSkillRankB();
  StopFire();
  // The killed swings leave the guns at some angle in between. The fans use fixed angles and do
  // not depend on this.
  for (auto& gun : FirePoints)
    if (gun) gun->SetRotation(0);
  StartRoutine(ieSkillRankB());
}

Routine TinyShip1::ieSkillRankB() {
  damage1Bullet = baseDamageShip / kSkillDivisor;
  // The six-bullet fan fills the gaps of the seven: -25 lies between -30 and -20. A volley is 13
  // bullets per gun and takes 0.12 s, so the run lasts about 1.56 s before the rest.
  for (int volley = 0; volley < kSkillVolleys; ++volley) {
    for (auto& gun : FirePoints)
      for (float a : kFanSeven)
        if (gun && bulletSkillRankBPrefab) Pool::Spawn(bulletSkillRankBPrefab, gun->position(), a);
    co_await Seconds(kFanGap);
    for (auto& gun : FirePoints)
      for (float a : kFanSix)
        if (gun && bulletSkillRankBPrefab) Pool::Spawn(bulletSkillRankBPrefab, gun->position(), a);
    co_await Seconds(kFanGap);
  }
  co_await Seconds(kSkillRest);
  damage1Bullet = baseDamageShip / kNormalDivisor;
  ResumeFire();
}

SW_COMPONENT(TinyShip1);

}  // namespace sw::KZV::Ship::TinyShip
