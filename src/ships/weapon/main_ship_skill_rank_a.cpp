/*
 * Plays the rank-A skill as a routine that either shows a laser for a fixed time or spawns pairs
 * of missiles in rounds. The laser object is made once on waking, kept inactive, and switched on
 * and off by each use. Damage from the laser is dealt by a second component, which reacts to
 * trigger contacts and scales the main ship's current damage base.
 */
#include "ships/weapon/main_ship_skill_rank_a.hpp"

#include "battle/player/base_main_ship.hpp"
#include "battle/player/player_links.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/pool.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/collider.hpp"

namespace sw::KZV::Ship::MainShip {

namespace {
constexpr float kSideOffset = 0.3f, kMinLift = 0.5f, kMaxLift = 1;
constexpr int kMinTurn = 40, kMaxTurn = 70;  // whole degrees, the upper end excluded
}  // namespace

void MainShipSkillRankA::Describe(Fields& f) {
  f("specialBuleltRankA", specialBuleltRankA, kOptional)("specialLaserRankA", specialLaserRankA, kOptional)(
      "m_skill_rankA", m_skill_rankA);
}

void MainShipSkillRankA::OnWake() {
  if (m_skill_rankA != SkillRankA::Laser || obj_specialLaserRankA || !specialLaserRankA) return;
  Object& laser = specialLaserRankA.Instantiate(transform().position(), 0, &transform());
  laser.SetActive(false);
  obj_specialLaserRankA = Ref<Object>(laser);
}

void MainShipSkillRankA::OnDisable() {
  StopAllRoutines();
  // The stopped routine can no longer switch the laser off, so it would still be on when the ship
  // returns.
  if (obj_specialLaserRankA) obj_specialLaserRankA->SetActive(false);
}

void MainShipSkillRankA::ActiveSkill() { StartRoutine(Skill()); }

Routine MainShipSkillRankA::Skill() {
  co_await NextFrame();
  if (m_skill_rankA == SkillRankA::Laser) {
    // A second use while the laser is on ends here; it neither restarts nor lengthens the first.
    if (!obj_specialLaserRankA || obj_specialLaserRankA->activeSelf()) co_return;
    obj_specialLaserRankA->SetActive(true);
    co_await Seconds(kLaserSeconds);
    // Tested again because the laser may have been destroyed during the wait.
    if (obj_specialLaserRankA) obj_specialLaserRankA->SetActive(false);
    co_return;
  }
  if (BaseMainShip::instance) BaseMainShip::instance->FindVisibleObjects();
  for (int round = 0; round < kSalvoRounds; ++round) {
    // The gap precedes each round but the first, so 23 rounds have 22 gaps, about 1.1 s in all.
    if (round > 0) co_await Seconds(kSalvoGap);
    if (!specialBuleltRankA) continue;
    Vec2 at = transform().position(), up = transform().up(), right = transform().right();
    // The left missile turns 40 to 69 degrees counter-clockwise and the right one clockwise, so
    // the pair opens outwards. Lift and turn are drawn separately for each.
    Pool::Spawn(specialBuleltRankA, at + up * Random::Range(kMinLift, kMaxLift) - right * kSideOffset,
                static_cast<float>(Random::Range(kMinTurn, kMaxTurn)));
    Pool::Spawn(specialBuleltRankA, at + up * Random::Range(kMinLift, kMaxLift) + right * kSideOffset,
                -static_cast<float>(Random::Range(kMinTurn, kMaxTurn)));
  }
}

void LaserRankA_Damageable::Describe(Fields& f) { f("paramDamage", paramDamage); }

// Reads the ship's damage base at the moment of contact, so a booster gained in mid-laser counts
// at once. The product is cut to a whole number: 0.25 * 62 = 15.5 deals 15.
void LaserRankA_Damageable::Burn(Collider& other) {
  if (!other.object().CompareTag("enemy") || !BaseMainShip::instance) return;
  PlayerLinks::Damage(other.object(),
                      static_cast<int>(paramDamage * static_cast<float>(BaseMainShip::instance->baseDamageShip)));
}

void LaserRankA_Damageable::OnTriggerEnter(Collider& other) { Burn(other); }

void LaserRankA_Damageable::OnTriggerStay(Collider& other) {
  // Lasting contact burns on even frames only, which halves the hits; the first touch in
  // `OnTriggerEnter` counts on any frame.
  if (Time::frame() % 2 == 0) Burn(other);
}

SW_COMPONENT(MainShipSkillRankA);
SW_COMPONENT(LaserRankA_Damageable);

}  // namespace sw::KZV::Ship::MainShip
