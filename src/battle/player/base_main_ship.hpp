// A main ship: its rank from the stored upgrade level, its damage base and full health from its document, the
// rank-S passive, the rank-A skill button and the scan for homing targets.
#pragma once

#include <array>
#include <vector>

#include "battle/player/base_ship.hpp"
#include "platform/core/ref.hpp"
#include "platform/render/scene/sprite_name.hpp"

namespace sw {
class Collider;
class Sprite;
struct ShipStats;
}  // namespace sw

namespace sw::KZV::Ship::MainShip {

class MainShipSkillRankA;

// The rank-S passive of one main ship: which bonus its rank S brings.
class MainShipSkillRankS : public Component {
 public:
  enum class skillType {
    increaseDamage = 0,
    increaseHealth = 1,
    increaseDamageAndHealth = 2,
    decreaseTimeAbilities = 3
  };
  void Describe(Fields& f) override;
  skillType type = skillType::increaseDamage;
};

// The shared part of every main ship.
class BaseMainShip : public BaseShip {
 public:
  static constexpr int kShipCount = 10;
  static inline Ref<BaseMainShip> instance, instanceOtherPlayer;

  void Describe(Fields& f) override;

  // The damage before the +20 %: by the rank rule from the document's upgrade damage and the reference r.
  static int RankDamage(const ShipStats* data, int index, int u, TypeRankShip rank);
  // The reference damage of ship `index`: upgrade 40 of ships 0 to 4, fixed figures for ships 5 to 9.
  static int ReferenceDamage(const ShipStats* data, int index);

  // The partner's ship at its upgrade level: rank and damage, no bonus.
  void GetDataOtherPlayer(int u);
  void FindVisibleObjects();
  // Fires the rank-A skill.
  void UseSkillRankA();

  bool isOtherPlayer = false;
  int baseDamageStatic = 0;
  int maxHealth = 0;
  Ref<MainShipSkillRankA> skillRankA;
  float CooldownSkillRankA = 0;
  Ref<MainShipSkillRankS> skillRankS;
  Ref<Sprite> spriteShip;
  std::vector<SpriteName> spriteRank;  // one image per rank
  std::vector<Ref<Transform>> visibleTargets;
  float viewAngle = 120, radius = 12;
  int amount = 0;
  float limitX = 0;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void getDataXml() override;
  void CheckActiveSkillRankA();
  void ShowRankSprite();

 private:
  static constexpr int kScanBuffer = 100;
  std::array<Collider*, kScanBuffer> listCollider{};
};

}  // namespace sw::KZV::Ship::MainShip
