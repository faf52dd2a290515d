// The registry of shared pictures: ships, cards, avatars, VIP icons, support items, skills, currencies, boxes.
#pragma once

#include <vector>

#include "platform/engine.hpp"
#include "platform/render/scene/sprite_name.hpp"

namespace KZV {

// One per scene that shows these pictures; the first one created is the instance.
class SpriteKZVManager : public sw::Component {
 public:
  static SpriteKZVManager* instance() { return instance_.get(); }

  // Entry `index` of spriteAvatar; entry 0 for an index outside the table (negative included). Empty when
  // the table is empty.
  sw::SpriteName GetAvatar(int index) const;
  // Entry `vipLevel` - 2 of spriteIconVIP (VIP 2 to 5); empty outside the table.
  sw::SpriteName GetIconVIP(int vipLevel) const;
  // Entry `index` of `table`, or empty outside it.
  static sw::SpriteName At(const std::vector<sw::SpriteName>& table, int index);

  void Describe(sw::Fields& f) override;

  std::vector<sw::SpriteName> spriteMainShip, spriteTinyShip, spriteCardMainShip, spriteCardTinyShip;
  sw::SpriteName spriteUniCardMainShip, spriteUniCardTinyShip;
  std::vector<sw::SpriteName> spriteSupportItem, spriteSkillRankAInGame, spriteSkillTinyRankB, spriteAvatar,
      spriteIconVIP;
  sw::SpriteName spriteGold, spriteGem, spriteCommonBox, spriteEpicBox, iconSummoner;

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  static inline sw::Ref<SpriteKZVManager> instance_;
};

}  // namespace KZV
