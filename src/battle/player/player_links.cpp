/*
 * Connects battle code to game data and shared services through static hooks and small forwarding
 * functions. Hooks installed at program start read ship figures and skill values from the data
 * documents when they are called. Explosions, sounds and camera shake go to their singletons and
 * do nothing while these do not exist. The mode tests and the damage helpers rely on the current
 * play mode, the time scale and hooks that may be empty.
 */
#include "battle/player/player_links.hpp"

#include <array>
#include <memory>

#include "foundation/data/general_data.hpp"
#include "foundation/data/skill_data.hpp"
#include "foundation/data/xml_manager.hpp"
#include "foundation/effects/camera_shake.hpp"
#include "foundation/services/config/remote_config_wrapper.hpp"
#include "foundation/sound/sound_controller.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/core/time.hpp"

namespace sw {

namespace {

// The figures of a ship document, kept once read.
const ShipStats* Stats(const ShipData& d, std::unique_ptr<ShipStats>& slot) {
  // Built on the first request and reused, so later changes to the document are not picked up. The
  // slot owns the figures, and since the slots are static the returned pointer stays valid between
  // calls.
  if (!slot) {
    slot = std::make_unique<ShipStats>();
    for (auto& u : d.upgrades) slot->damage.push_back(u.Damage);
    slot->healthRank = d.healthRank;
    slot->indexSkillRank = d.indexSkillRank;
  }
  return slot.get();
}

const ShipStats* MainStats(int index) {
  static std::array<std::unique_ptr<ShipStats>, MainShipData::kCount> slots;
  // The range is checked before the index reaches the loader or the slots; callers get null for an
  // unknown ship.
  if (index < 0 || index >= MainShipData::kCount) return nullptr;
  return Stats(DataXMl::XMLManager::GetInstance().LoadDataMainShip(index), slots[static_cast<size_t>(index)]);
}

const ShipStats* TinyStats(int index) {
  static std::array<std::unique_ptr<ShipStats>, TinyShipData::kCount> slots;
  if (index < 0 || index >= TinyShipData::kCount) return nullptr;
  return Stats(DataXMl::XMLManager::GetInstance().LoadDataTinyShip(index), slots[static_cast<size_t>(index)]);
}

// Entry i of a skill list, or 0 for an index the document lacks.
template <class List, class Get>
float Entry(const List& list, int i, Get get) {
  // With three entries, index 2 reads the last one, while 3 and -1 both give 0.
  return i >= 0 && i < static_cast<int>(list.size()) ? get(list[static_cast<size_t>(i)]) : 0.f;
}

}  // namespace

// These definitions must stay above kSkillHooks: objects in one source file are initialized in
// order, and UseDocuments needs constructed functions to assign to.
std::function<const ShipStats*(int)> PlayerLinks::mainShipStats, PlayerLinks::tinyShipStats;
std::function<float(int)> PlayerLinks::mainSkillACooldown, PlayerLinks::tinySkillBCooldown;
std::function<float(int)> PlayerLinks::mainSkillSIncreaseDamage, PlayerLinks::mainSkillSIncreaseHealth;
std::function<float(int)> PlayerLinks::tinySkillAIncreaseDamage, PlayerLinks::tinySkillADecreaseTime;
std::function<bool(int)> PlayerLinks::shouldAssistPlayer;

namespace {
const bool kSkillHooks = [] {
  PlayerLinks::UseDocuments();
  return true;
}();
}  // namespace

// Can be called again to put the document readers back after a hook was replaced.
void PlayerLinks::UseDocuments() {
  mainShipStats = MainStats;
  tinyShipStats = TinyStats;
  shouldAssistPlayer = RemoteConfigWrapper::shouldAssitPlayer;
  mainSkillACooldown = [](int i) {
    return Entry(SkillMainShipData::getData().A_Skills, i, [](auto& s) { return s.timeCountDown; });
  };
  mainSkillSIncreaseDamage = [](int i) {
    return Entry(SkillMainShipData::getData().S_Skills, i, [](auto& s) { return s.increaseDamage; });
  };
  mainSkillSIncreaseHealth = [](int i) {
    return Entry(SkillMainShipData::getData().S_Skills, i, [](auto& s) { return s.increaseHealth; });
  };
  tinySkillBCooldown = [](int i) {
    return Entry(SkillTinyShipData::getData().B_Skills, i, [](auto& s) { return s.timeCountDown; });
  };
  tinySkillAIncreaseDamage = [](int i) {
    return Entry(SkillTinyShipData::getData().A_Skills, i, [](auto& s) { return s.increaseDamage; });
  };
  tinySkillADecreaseTime = [](int i) {
    return Entry(SkillTinyShipData::getData().A_Skills, i, [](auto& s) { return s.decreaseTimeAbilities; });
  };
}

// False also means that no damage hook is set, not just that the hook itself refused the hit.
bool PlayerLinks::Damage(Object& target, int damage) {
  // Nothing is dealt while the fight stands still.
  if (Time::scale() <= 0 || !dealDamage) return false;
  return dealDamage(target, damage);
}

void PlayerLinks::Explosion(const std::string& name, Vec2 at) {
  if (GeneralData::instance) GeneralData::instance->SpawnExplosion(name, at);
}

void PlayerLinks::PlayShot() {
  if (SoundController::instance) SoundController::instance->playShot();
}

void PlayerLinks::GetItemSound() {
  if (SoundController::instance) SoundController::instance->GetItem();
}

void PlayerLinks::Shake(float duration, float magnitude, float power) {
  if (CameraShake::instance) CameraShake::instance->Shake(duration, magnitude, power);
}

// Counts damage when the shot is not the partner's, the player is helping another and the mode is
// the team boss event.
void PlayerLinks::CountBossEventDamage(bool partnersShot, int damage) {
  if (!partnersShot && StaticVariable::IsHelpOtherPlayer && StaticVariable::playmode() == PlayMode::BOSSEVENT_TEAM &&
      addBossEventDamage)
    addBossEventDamage(damage);
}

bool PlayerLinks::PvpOrArena() {
  PlayMode m = StaticVariable::playmode();
  return m == PlayMode::PVP_MODE || m == PlayMode::ARENA;
}

bool PlayerLinks::TeamMode() {
  PlayMode m = StaticVariable::playmode();
  return m == PlayMode::CAMPAIGN_TEAM || m == PlayMode::BOSSEVENT_TEAM;
}

}  // namespace sw
