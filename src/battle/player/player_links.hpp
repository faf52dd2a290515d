// What the player's ships need from the run state, the ship documents, the damage contract and the HUD, held as
// plain values and hooks. The owners of those services connect the hooks; until then each hook reads as absent
// and its caller does without it (no damage, no health bar, no sound), never an invented result.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/math.hpp"

namespace sw {

class Object;

// Play modes by number, as the run state numbers them.
namespace player_mode {
inline constexpr int kCampaignNormal = 0, kCampaignHard = 1, kCampaignCrazy = 2, kOnboarding = 3, kTrial = 4,
                     kEndless = 5, kBossEvent = 6, kPvp = 7, kArena = 8, kCampaignTeam = 9, kBossEventTeam = 10,
                     kSummoner = 11, kChallenge = 12, kMiniLevel = 13;
}  // namespace player_mode

// The figures of one ship document: damage by upgrade level, full health by rank, skill indices by rank.
struct ShipStats {
  std::vector<int> damage;
  std::vector<int> healthRank;
  std::vector<int> indexSkillRank;
};

// The links themselves: run state values read by the ships, and hooks into the neighbouring services.
struct PlayerLinks {
  // Run state.
  static inline int playMode = player_mode::kCampaignNormal;
  static inline float delayReady = 0;  // seconds before the first volley of a battle
  static inline int TestMainShip = -1, TestTinyShip = -1;
  static inline bool bUsedMagnet = false, bUsedBooster = false, bUsedShield = false, bUsedBomd = false;
  static inline bool bUsedDoubleHealth = false, bUsedDoubleCoin = false, IsHelpOtherPlayer = false;
  static inline bool isPause = false;
  static inline int TouchControlType = 0;
  static inline int Selected_Level = 1;
  // Half sizes of the play area, world units.
  static inline float ScreenRangeX = 2.8125f, ScreenRangeY = 5.f;

  // Ship documents by ship index; empty hooks leave the ships without document figures.
  static inline std::function<const ShipStats*(int index)> mainShipStats, tinyShipStats;
  // Rank skill figures: main A cooldown, main S bonuses, tiny B cooldown, tiny A bonuses, by skill index.
  static inline std::function<float(int skill)> mainSkillACooldown, tinySkillBCooldown;
  static inline std::function<float(int type)> mainSkillSIncreaseDamage, mainSkillSIncreaseHealth;
  static inline std::function<float(int skill)> tinySkillAIncreaseDamage, tinySkillADecreaseTime;
  static inline std::function<bool(int level)> shouldAssistPlayer;

  // The damage contract: deals damage to whatever carries health on the object; false when nothing does.
  static inline std::function<bool(Object& target, int damage)> dealDamage;
  // Effects, sounds and counters of the battle.
  static inline std::function<void(const std::string& name, Vec2 at)> spawnExplosion;
  static inline std::function<void(const std::string& key)> playSound;
  static inline std::function<void()> onPlayerDead;  // the revive offer
  static inline std::function<void(int amount)> addScore;
  static inline std::function<void(int skill, float cooldown)> activeSkillMainShipRankA, activeSkillTinyShipRankB;
  static inline std::function<void()> disableSkillMainShipRankA, disableSkillTinyShipRankB;
  // A picked-up item: its tag and object; returns true when the owner of pickups took it.
  static inline std::function<bool(const std::string& tag, Object& item)> pickup;
  static inline std::function<void(int amount)> addBossEventDamage;
  // The kind of a picked-up item (`TypeOfItem`) and whether it raises the shield at once; -1 when unknown.
  static inline std::function<int(Object& item)> itemType;
  static inline std::function<bool(Object& item)> itemAutoShield;
  // The support ship: whether one flies, and sending one in.
  static inline std::function<bool()> supportShipActive;
  static inline std::function<void()> spawnSupportShip;

  // Helpers over the hooks.
  static bool Damage(Object& target, int damage);
  static void Explosion(const std::string& name, Vec2 at);
  static void Sound(const std::string& key);
  static bool PvpOrArena() { return playMode == player_mode::kPvp || playMode == player_mode::kArena; }
  static bool TeamMode() { return playMode == player_mode::kCampaignTeam || playMode == player_mode::kBossEventTeam; }
};

}  // namespace sw
