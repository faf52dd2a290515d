/*
 * Works out a main ship's rank, damage and health from its stored upgrade level, then registers
 * the ship and sets up its skill button. OnWake must finish first, because OnEnable hands the
 * resulting health to the player and uses the rank to decide on the skill. A partner's ship skips
 * the stored level and gets its rank and damage from GetDataOtherPlayer. The scan for targets is
 * separate and runs on request, using the width limit set in OnWake.
 */
#include "battle/player/base_main_ship.hpp"

#include <string>

#include "battle/player/player_client.hpp"
#include "battle/player/player_links.hpp"
#include "foundation/data/general_data.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/app/engine.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/scene/sprite.hpp"
#include "platform/storage/pref_store.hpp"
#include "ships/weapon/main_ship_skill_rank_a.hpp"

namespace sw::KZV::Ship::MainShip {

namespace {
constexpr int kReferenceLevel = 40;
constexpr int kLateShipReference = 4100, kLateShipStep = 50, kFirstLateShip = 5;
constexpr int kOnboardingLevel = 1;
constexpr float kSkillACooldownShare = 0.8f;
constexpr float kScanLimitShare = 0.75f;

// A missing document or a level outside its table yields 0 damage instead of a bad read.
int DamageAt(const ShipStats* data, int u) {
  if (!data || u < 0 || u >= static_cast<int>(data->damage.size())) return 0;
  return data->damage[static_cast<size_t>(u)];
}
}  // namespace

void MainShipSkillRankS::Describe(Fields& f) { f("type", type); }
SW_COMPONENT(MainShipSkillRankS);

void BaseMainShip::Describe(Fields& f) {
  BaseShip::Describe(f);
  f("skillRankA", skillRankA, kOptional)("skillRankS", skillRankS, kOptional)("spriteShip", spriteShip, kOptional)(
      "spriteRank", spriteRank)("viewAngle", viewAngle)("radius", radius);
}

// Ship 7 gets 4100 + 50 * 2 = 4200 without reading the document; an index outside 0 to 9 gets 0.
int BaseMainShip::ReferenceDamage(const ShipStats* data, int index) {
  if (index >= 0 && index < kFirstLateShip) return DamageAt(data, kReferenceLevel);
  if (index >= kFirstLateShip && index < kShipCount)
    return kLateShipReference + kLateShipStep * (index - kFirstLateShip);
  return 0;
}

// The formulas meet at the rank limits, so a promotion never lowers damage: B and A both give r +
// 400 at level 60, and A and S both give r + 600 at level 80. Changing one formula means checking
// its neighbours.
int BaseMainShip::RankDamage(const ShipStats* data, int index, int u, TypeRankShip rank) {
  int r = ReferenceDamage(data, index);
  switch (rank) {
    case TypeRankShip::C:
      return DamageAt(data, u);
    case TypeRankShip::B:
      return r + 20 * u - 800;
    case TypeRankShip::A:
      return r + 10 * u - 200;
    case TypeRankShip::S:
      return r + 5 * u + 200;
  }
  return 0;
}

void BaseMainShip::OnWake() {
  if (!isOtherPlayer) {
    int u = static_cast<int>(Engine::prefs().GetInt("StatusUpgradeMainShip" + std::to_string(index)));
    // The rank must be known before getDataXml, which picks the damage formula and the health
    // entry by it.
    currentrankShip = getRankShip(u);
    ShowRankSprite();
    getDataXml();
    bool passive = currentrankShip == TypeRankShip::S && StaticVariable::playmode() != PlayMode::TRIAL &&
                   StaticVariable::playmode() != PlayMode::ARENA && skillRankS;
    // The passive is added after getDataXml, which assigns both totals afresh and would wipe out
    // an earlier bonus.
    if (passive && skillRankS->type == MainShipSkillRankS::skillType::increaseDamage &&
        PlayerLinks::mainSkillSIncreaseDamage)
      baseDamageStatic += RoundToInt(PlayerLinks::mainSkillSIncreaseDamage(0));
    if (passive && skillRankS->type == MainShipSkillRankS::skillType::increaseHealth &&
        PlayerLinks::mainSkillSIncreaseHealth)
      maxHealth += RoundToInt(PlayerLinks::mainSkillSIncreaseHealth(1));
  }
  // Set for a partner's ship too, since the scan rejects everything while this is 0.
  limitX = GeneralData::ScreenRangeY * kScanLimitShare;
}

void BaseMainShip::getDataXml() {
  const ShipStats* data = PlayerLinks::mainShipStats ? PlayerLinks::mainShipStats(index) : nullptr;
  int u = static_cast<int>(Engine::prefs().GetInt("StatusUpgradeMainShip" + std::to_string(index)));
  baseDamageStatic = RankDamage(data, index, u, currentrankShip);
  // Integer arithmetic rounds the bonus down: 1234 gains 246 and becomes 1480.
  baseDamageStatic += baseDamageStatic * 2 / 10;
  // Onboarding and arena replace the figure outright, so neither carries the 20 % bonus, and the
  // stored level has no effect on damage there.
  if (StaticVariable::playmode() == PlayMode::ONBOARDING) baseDamageStatic = DamageAt(data, kOnboardingLevel);
  if (StaticVariable::playmode() == PlayMode::ARENA) baseDamageStatic = ReferenceDamage(data, index);
  baseDamageShip = baseDamageStatic;
  int rank = static_cast<int>(currentrankShip);
  // Health depends on the rank alone; without a document or an entry for the rank it is 0.
  maxHealth =
      data && rank < static_cast<int>(data->healthRank.size()) ? data->healthRank[static_cast<size_t>(rank)] : 0;
  if (StaticVariable::bUsedDoubleHealth) maxHealth *= 2;
}

void BaseMainShip::GetDataOtherPlayer(int u) {
  const ShipStats* data = PlayerLinks::mainShipStats ? PlayerLinks::mainShipStats(index) : nullptr;
  currentrankShip = getRankShip(u);
  ShowRankSprite();
  baseDamageStatic = baseDamageShip = RankDamage(data, index, u, currentrankShip);
}

void BaseMainShip::ShowRankSprite() {
  auto rank = static_cast<size_t>(currentrankShip);
  // A rank without an image leaves the current sprite in place.
  if (spriteShip && rank < spriteRank.size()) spriteShip->image = spriteRank[rank];
}

void BaseMainShip::OnEnable() {
  if (isOtherPlayer) {
    // The partner's ship stops here, so it can't overwrite the local player's health or skill
    // button.
    instanceOtherPlayer = Ref<BaseMainShip>(*this);
    return;
  }
  instance = Ref<BaseMainShip>(*this);
  if (PlayerClient::instance) PlayerClient::instance->setHealth(maxHealth);
  CheckActiveSkillRankA();
}

void BaseMainShip::UseSkillRankA() {
  if (skillRankA) skillRankA->ActiveSkill();
}

void BaseMainShip::CheckActiveSkillRankA() {
  int m_skill_rankA = skillRankA ? static_cast<int>(skillRankA->m_skill_rankA) : 0;
  float cooldown = PlayerLinks::mainSkillACooldown ? PlayerLinks::mainSkillACooldown(m_skill_rankA) : 0;
  // A listed cooldown of 20 seconds becomes 16.
  CooldownSkillRankA = kSkillACooldownShare * cooldown;
  // Trial and arena unlock the skill at any rank; elsewhere it takes A or S.
  bool active = currentrankShip >= TypeRankShip::A || StaticVariable::playmode() == PlayMode::TRIAL ||
                StaticVariable::playmode() == PlayMode::ARENA;
  if (active && PlayerLinks::activeSkillMainShipRankA)
    PlayerLinks::activeSkillMainShipRankA(m_skill_rankA, CooldownSkillRankA);
  else if (!active && PlayerLinks::disableSkillMainShipRankA)
    PlayerLinks::disableSkillMainShipRankA();
}

void BaseMainShip::FindVisibleObjects() {
  visibleTargets.clear();
  // Results land in a reused buffer with room for 100 colliders, and only the first `amount`
  // entries belong to this scan.
  amount = Physics::OverlapCircle(transform().position(), radius, listCollider, Physics::Mask({"Enemy"}));
  Vec2 here = transform().position(), up = transform().up();
  for (int i = 0; i < amount; ++i) {
    Transform& t = listCollider[static_cast<size_t>(i)]->transform();
    Vec2 p = t.position();
    Vec2 dir = (p - here).Normalized();
    // Rounding can push the dot product slightly past 1, where acos would return NaN and the
    // target would be dropped.
    float angle = std::acos(Clamp(Vec2::Dot(up, dir), -1.f, 1.f)) * kRadToDeg;
    // viewAngle spans both sides, so 120 admits targets less than 60 degrees from the ship's
    // heading.
    if (p.y < GeneralData::ScreenRangeY && std::fabs(p.x) < limitX && angle < viewAngle / 2)
      visibleTargets.push_back(Ref<Transform>(t));
  }
}

}  // namespace sw::KZV::Ship::MainShip
