/*
 * Works out a tiny ship's rank and damage from its stored upgrade level, then registers it and
 * switches its rank-B skill on or off. OnWake sets the rank, the damage and the rank-A bonus, and
 * OnEnable relies on that rank and cooldown factor. A partner's ship gets its figures from
 * GetDataOtherPlayer and is only registered.
 */
#include "battle/player/base_tiny_ship.hpp"

#include <string>

#include "battle/player/player_links.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/app/engine.hpp"
#include "platform/storage/pref_store.hpp"

namespace sw::KZV::Ship::TinyShip {

namespace {
constexpr int kReferenceLevel = 40, kOnboardingLevel = 1, kArenaDamage = 1600;

int DamageAt(const ShipStats* data, int u) {
  if (!data || u < 0 || u >= static_cast<int>(data->damage.size())) return 0;
  return data->damage[static_cast<size_t>(u)];
}
int SkillIndex(const ShipStats* data, size_t rank) {
  // A missing document or rank entry falls back to skill 0, which is itself a valid choice for the
  // callers.
  return data && rank < data->indexSkillRank.size() ? data->indexSkillRank[rank] : 0;
}
const ShipStats* Stats(int index) { return PlayerLinks::tinyShipStats ? PlayerLinks::tinyShipStats(index) : nullptr; }
int StoredLevel(int index) {
  return static_cast<int>(Engine::prefs().GetInt("StatusUpgradeTiniShip" + std::to_string(index)));
}
}  // namespace

int BaseTinyShip::RankDamage(const ShipStats* data, int u, TypeRankShip rank) {
  // Above C, damage builds on the level 40 figure. B and A both give d40 + 400 at level 60, so the
  // step to A continues the curve: level 61 gives d40 + 425.
  int d40 = DamageAt(data, kReferenceLevel);
  switch (rank) {
    case TypeRankShip::A:
    case TypeRankShip::S:
      return d40 + 25 * u - 1100;
    case TypeRankShip::B:
      return d40 + 20 * u - 800;
    case TypeRankShip::C:
      return DamageAt(data, u);
  }
  return 0;
}

void BaseTinyShip::OnWake() {
  if (isOtherPlayer) return;
  // getDataXml reads this rank, so it has to be set first.
  currentrankShip = getRankTinyShip(StoredLevel(index));
  getDataXml();
  if (currentrankShip != TypeRankShip::A) return;
  const ShipStats* data = Stats(index);
  // Entry 1 of the skill list holds the rank-A passive, and entry 0 the rank-B skill used in
  // OnEnable.
  int k = SkillIndex(data, 1);
  if (k == 1 && PlayerLinks::tinySkillADecreaseTime) percentDecreaseCountDown = PlayerLinks::tinySkillADecreaseTime(1);
  // Added last, because getDataXml assigns the damage afresh.
  if (k == 0 && PlayerLinks::tinySkillAIncreaseDamage)
    baseDamageShip += RoundToInt(PlayerLinks::tinySkillAIncreaseDamage(0));
}

void BaseTinyShip::getDataXml() {
  const ShipStats* data = Stats(index);
  int d = RankDamage(data, StoredLevel(index), currentrankShip);
  // The 20 % bonus rounds down: 1234 becomes 1480. The modes below replace the result, so it
  // doesn't apply to them.
  d += d * 2 / 10;
  if (StaticVariable::playmode() == PlayMode::ONBOARDING || StaticVariable::playmode() == PlayMode::TRIAL)
    d = DamageAt(data, kOnboardingLevel);
  if (StaticVariable::playmode() == PlayMode::ARENA) d = kArenaDamage;
  baseDamageShip = d;
}

void BaseTinyShip::GetDataOtherPlayer(int u) {
  const ShipStats* data = Stats(index);
  // These cut-offs match getRankTinyShip: 40 is C, 41 to 60 is B, and anything higher is A. The
  // damage that follows carries neither the 20 % nor a passive.
  currentrankShip = u < 41 ? TypeRankShip::C : (u < 61 ? TypeRankShip::B : TypeRankShip::A);
  baseDamageShip = RankDamage(data, u, currentrankShip);
}

void BaseTinyShip::OnEnable() {
  if (isOtherPlayer) {
    instanceOtherPlayer = Ref<BaseTinyShip>(*this);
    return;
  }
  instance = Ref<BaseTinyShip>(*this);
  // Trial and arena grant the skill even to a C ship.
  bool noSkill = currentrankShip == TypeRankShip::C && StaticVariable::playmode() != PlayMode::TRIAL &&
                 StaticVariable::playmode() != PlayMode::ARENA;
  if (noSkill) {
    if (PlayerLinks::disableSkillTinyShipRankB) PlayerLinks::disableSkillTinyShipRankB();
    return;
  }
  int b = SkillIndex(Stats(index), 0);
  // The factor comes from the rank-A passive when the ship has it, so OnWake must run before this
  // product is formed.
  CooldownSkillRankB =
      (PlayerLinks::tinySkillBCooldown ? PlayerLinks::tinySkillBCooldown(b) : 0) * percentDecreaseCountDown;
  if (PlayerLinks::activeSkillTinyShipRankB) PlayerLinks::activeSkillTinyShipRankB(b, CooldownSkillRankB);
}

void BaseTinyShip::UseSkillRankB() {
  // The partner is told through the realtime layer, which is not part of this build's battles.
}

}  // namespace sw::KZV::Ship::TinyShip
