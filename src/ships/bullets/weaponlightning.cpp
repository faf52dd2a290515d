/*
 * Strikes on a timer with lightning that jumps between enemies. One of two endless rhythms calls
 * Strike, which runs the search as a routine of its own. For each link the search opens a trigger
 * area, lets the trigger callbacks collect enemies, picks the nearest one not yet struck, then
 * starts its damage and draws a bolt. Callbacks and search share one list and one flag, so only
 * one search may run at a time.
 */
#include "ships/bullets/weaponlightning.hpp"

#include <algorithm>
#include <cmath>

#include "battle/player/base_main_ship.hpp"
#include "battle/player/player_links.hpp"
#include "foundation/sound/audio_config.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/pool.hpp"
#include "platform/content/registry.hpp"
#include "platform/particles/particle_system.hpp"
#include "ships/bullets/bullet_owner.hpp"
#include "ships/bullets/thunderfollow.hpp"
#include "ships/weapon/base_ship_weapon.hpp"

namespace sw::KZV::Ship::Bullet {

void weaponlightning::Describe(Fields& f) {
  BulletMainShip::Describe(f);
  f("weaponcontroller", weaponcontroller)("line_effect", line_effect)("RangeAttack", RangeAttack)(
      "default_target", default_target)("muzzle_effect", muzzle_effect, kOptional);
}

bool weaponlightning::WeaponSuper() const { return weaponcontroller && weaponcontroller->isSuper; }
int weaponlightning::WeaponBooster() const { return weaponcontroller ? weaponcontroller->booster : 0; }

// Weakens hits as the booster rises: 100 damage at booster 5 is 100 / 1.4, which lands as 71. A
// level outside the table divides by 1.
float weaponlightning::LandingDivisor(int booster) {
  static constexpr float kDivisor[6] = {1, 1, 1.1f, 1.2f, 1.3f, 1.4f};
  return booster >= 0 && booster < 6 ? kDivisor[booster] : 1.f;
}

void weaponlightning::ResetThunder() {
  // This ends both rhythms as well as a running search and any damage still waiting to land, so
  // two loops never strike side by side.
  StopAllRoutines();
  StartRoutine(weaponActive());
}

void weaponlightning::ResetThunderRankB() {
  StopAllRoutines();
  StartRoutine(weaponActiveRankB());
}

void weaponlightning::Detector(size_t i, bool on) {
  // The number of links follows the booster and may exceed the number of trigger areas, so an
  // index past the list is ignored.
  if (i < RangeAttack.size() && RangeAttack[i]) RangeAttack[i]->SetActive(on);
}

void weaponlightning::Strike() {
  // A search that is cut off can't close its own trigger area, so all of them are closed here
  // before the new one starts.
  if (threat_findenemy) {
    startCheck = false;
    for (size_t i = 0; i < RangeAttack.size(); ++i) Detector(i, false);
    StopRoutine(threat_findenemy);
  }
  threat_findenemy = StartRoutine(FindEnemy());
}

Routine weaponlightning::weaponActive() {
  for (;;) {
    if (WeaponSuper()) {
      // The loop has to yield while the super runs, or it would spin without ever giving the frame
      // back.
      co_await NextFrame();
      continue;
    }
    Strike();
    // Higher boosters strike slightly faster: booster 0 waits about 0.653 seconds, booster 5 waits
    // 0.63.
    co_await Seconds(kRhythm - kRhythm / static_cast<float>(15 - WeaponBooster()));
  }
}

// Strikes come in pairs 0.3 seconds apart, and a new pair begins every 2.1 seconds. The super is
// checked only before a pair, so one already begun is completed.
Routine weaponlightning::weaponActiveRankB() {
  for (;;) {
    while (WeaponSuper()) co_await NextFrame();
    co_await Seconds(kRankBGap);
    Strike();
    co_await Seconds(kRankBGap);
    Strike();
    co_await Seconds(kRankBRest);
  }
}

void weaponlightning::OnTriggerEnter(Collider& other) {
  if (!startCheck || WeaponSuper() || !other.object().CompareTag("enemy")) return;
  Ref<Object> enemy(other.object());
  // Contacts are reported again while they last, so an enemy already in the list is skipped.
  if (std::find(listEnemyInCollider.begin(), listEnemyInCollider.end(), enemy) == listEnemyInCollider.end())
    listEnemyInCollider.push_back(enemy);
}

Ref<Object> weaponlightning::GetEnemyNearest(const std::vector<Ref<Object>>& enemies, Vec2 centre,
                                             const std::vector<Ref<Object>>& excluded) {
  Ref<Object> choice;
  float best = kFarthest;
  for (const Ref<Object>& e : enemies) {
    if (!e || !e->activeInHierarchy()) continue;  // destroyed while the detector listened
    float d = Vec2::Distance(e->transform().position(), centre);
    // On equal distances the later entry wins, and an enemy farther than kFarthest is never
    // chosen. The excluded list keeps the chain from returning to an enemy it has struck.
    if (d <= best && std::find(excluded.begin(), excluded.end(), e) == excluded.end()) {
      choice = e;
      best = d;
    }
  }
  return choice;
}

Routine weaponlightning::FindEnemy() {
  // The length is fixed at the start of the strike: booster 3 allows up to 5 links.
  const int links = WeaponBooster() + 2;
  if (muzzle_effect) muzzle_effect->Play();
  listEnemy.clear();
  enemy_nearest = {};
  totalenemyAttack = 0;
  if (AudioManager::instance) AudioManager::instance->PlaySound(AudioConfig::electric);
  for (int i = 0; i < links; ++i) {
    auto k = static_cast<size_t>(i);
    listEnemyInCollider.clear();
    if (k < RangeAttack.size() && RangeAttack[k])
      RangeAttack[k]->transform().SetPosition(i == 0 || !enemy_nearest ? transform().position()
                                                                       : enemy_nearest->transform().position());
    // Listening starts only after the list is cleared and the area moved, so contacts from the
    // previous link can't leak into this one.
    startCheck = true;
    Detector(k, true);
    // Contacts arrive through the trigger callbacks, so the search has to pause before it reads
    // the list.
    co_await Seconds(kSearchSeconds);
    Ref<Object> chosen;
    if (!listEnemyInCollider.empty()) {
      Vec2 centre =
          k < RangeAttack.size() && RangeAttack[k] ? RangeAttack[k]->transform().position() : transform().position();
      chosen = GetEnemyNearest(listEnemyInCollider, centre, listEnemy);
    }
    Detector(k, false);
    startCheck = false;
    if (!chosen) {
      if (totalenemyAttack == 0) thunderNoEnemy();
      co_return;
    }
    Ref<Object> previous = enemy_nearest;
    enemy_nearest = chosen;
    listEnemy.push_back(chosen);
    int n = ++totalenemyAttack;
    auto* ship = MainShipOf(isBulletOtherPlayer);
    // Link n gets the base divided by n, rounded down: a base of 100 gives 100, 50, 33. Above rank
    // C the doubling comes after the rounding, so the third link gets 66.
    int damage = ship ? ship->baseDamageShip / n : 0;
    if (ship && ship->currentrankShip > MainShip::BaseMainShip::TypeRankShip::C) damage *= 2;
    // Damage waits in its own routine, so its 0.2 second delay doesn't hold up the next link,
    // which follows far sooner.
    StartRoutine(AttackEnemy(chosen, static_cast<float>(damage)));
    Bolt(i == 0 || !previous ? transform() : previous->transform(), chosen->transform());
    co_await Seconds(delay_thunder);
  }
}

Routine weaponlightning::AttackEnemy(Ref<Object> enemy, float damage) {
  co_await Seconds(kDamageDelay);
  if (!enemy || !enemy->activeInHierarchy()) co_return;  // gone before the bolt landed
  int dealt = static_cast<int>(std::nearbyint(damage / LandingDivisor(WeaponBooster())));
  PlayerLinks::CountBossEventDamage(isBulletOtherPlayer, dealt);
  PlayerLinks::Damage(*enemy, dealt);
}

void weaponlightning::Bolt(Transform& from, Transform& to) {
  if (!line_effect) return;
  Ref<Transform> b(from), t(to);
  // Both ends are handed over in the spawn callback, because a normal bolt that finds an end
  // missing despawns itself.
  Pool::Spawn(line_effect, kBoltStart, 0, nullptr, [&](Object& bolt) {
    if (auto* follow = bolt.Get<thunderfollow>()) follow->begin = b, follow->target = t;
  });
}

// Draws a bolt towards the default target just for show; no damage is dealt.
void weaponlightning::thunderNoEnemy() {
  if (default_target) Bolt(transform(), default_target->transform());
}

SW_COMPONENT(weaponlightning);

}  // namespace sw::KZV::Ship::Bullet
