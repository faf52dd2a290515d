// What the player's ships need from services that the battle has not connected yet (the damage contract, the
// revive offer, the score, the HUD's skill buttons, pickups, the support ship), held as hooks; and the ship and
// skill figures, read from the ship documents unless a hook replaces them. An empty hook reads as absent and its
// caller does without it, never with an invented result.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/math.hpp"

namespace sw {

class Object;

// The figures of one ship document: damage by upgrade level, full health by rank, skill indices by rank.
struct ShipStats {
  std::vector<int> damage;
  std::vector<int> healthRank;
  std::vector<int> indexSkillRank;
};

// The links themselves.
struct PlayerLinks {
  // Ship documents by ship index; by default the game's documents.
  static std::function<const ShipStats*(int index)> mainShipStats, tinyShipStats;
  // Rank skill figures by skill index: main A cooldown, main S bonuses, tiny B cooldown, tiny A bonuses.
  static std::function<float(int skill)> mainSkillACooldown, tinySkillBCooldown;
  static std::function<float(int type)> mainSkillSIncreaseDamage, mainSkillSIncreaseHealth;
  static std::function<float(int skill)> tinySkillAIncreaseDamage, tinySkillADecreaseTime;
  // The player-assistance rule for a level; by default the remote configuration's.
  static std::function<bool(int level)> shouldAssistPlayer;

  // The damage contract: deals damage to whatever carries health on the object; false when nothing does.
  static inline std::function<bool(Object& target, int damage)> dealDamage;
  static inline std::function<void()> onPlayerDead;  // the revive offer
  static inline std::function<void(int amount)> addScore;
  static inline std::function<void(int skill, float cooldown)> activeSkillMainShipRankA, activeSkillTinyShipRankB;
  static inline std::function<void()> disableSkillMainShipRankA, disableSkillTinyShipRankB;
  // A picked-up coin, gem, ship card or arena energy: its tag and object, for the owner of pickups.
  static inline std::function<bool(const std::string& tag, Object& item)> pickup;
  static inline std::function<void(int amount)> addBossEventDamage;
  // The kind of a picked-up item (`TypeOfItem`) and whether it raises the shield at once; -1 when unknown.
  static inline std::function<int(Object& item)> itemType;
  static inline std::function<bool(Object& item)> itemAutoShield;
  // The support ship: whether one flies, and sending one in.
  static inline std::function<bool()> supportShipActive;
  static inline std::function<void()> spawnSupportShip;

  // Helpers over the hooks and the battle's services.
  static bool Damage(Object& target, int damage);
  static void Explosion(const std::string& name, Vec2 at);
  static void PlayShot();
  static void GetItemSound();
  static void Shake(float duration, float magnitude, float power);
  // A local player's hit while helping in a team boss event counts toward the helper's reward.
  static void CountBossEventDamage(bool partnersShot, int damage);
  static bool PvpOrArena();
  static bool TeamMode();
  // Puts the document-backed hooks back, for tests that replaced them.
  static void UseDocuments();
};

}  // namespace sw
