/*
 * Holds the sprite tables set in the scene and answers lookups by index, giving an empty name
 * where a table has no entry. On waking, the first registry installs itself as the shared instance
 * and fills in the links through which the loading screens and ship cards reach its tables.
 */
#include "home/widgets/sprite_kzv_manager.hpp"

#include "foundation/loading/loading_links.hpp"
#include "foundation/state/foundation_links.hpp"

namespace KZV {

using sw::SpriteName;

SpriteName SpriteKZVManager::At(const std::vector<SpriteName>& table, int index) {
  if (index < 0 || index >= static_cast<int>(table.size())) return {};
  return table[static_cast<size_t>(index)];
}

SpriteName SpriteKZVManager::GetAvatar(int index) const {
  if (spriteAvatar.empty()) return {};
  // An index outside the table falls back to the first avatar instead of an empty name.
  return At(spriteAvatar, index < static_cast<int>(spriteAvatar.size()) && index >= 0 ? index : 0);
}

SpriteName SpriteKZVManager::GetIconVIP(int vipLevel) const {
  constexpr int kFirstVipWithIcon = 2;
  // VIP 2 maps to entry 0; levels 0 and 1 give a negative index and so an empty name.
  return At(spriteIconVIP, vipLevel - kFirstVipWithIcon);
}

void SpriteKZVManager::Describe(sw::Fields& f) {
  f("spriteMainShip", spriteMainShip)("spriteTinyShip", spriteTinyShip)("spriteCardMainShip", spriteCardMainShip)(
      "spriteCardTinyShip", spriteCardTinyShip)("spriteUniCardMainShip", spriteUniCardMainShip)(
      "spriteUniCardTinyShip", spriteUniCardTinyShip)("spriteSupportItem", spriteSupportItem)(
      "spriteSkillRankAInGame", spriteSkillRankAInGame)("spriteSkillTinyRankB", spriteSkillTinyRankB)(
      "spriteAvatar", spriteAvatar)("spriteIconVIP", spriteIconVIP)("spriteGold", spriteGold)("spriteGem", spriteGem)(
      "spriteCommonBox", spriteCommonBox)("spriteEpicBox", spriteEpicBox)("iconSummoner", iconSummoner);
}

void SpriteKZVManager::OnWake() {
  // A later registry leaves the first one and its links in place.
  if (instance_) return;
  instance_ = sw::Ref<SpriteKZVManager>(this);
  // The loading scenes and the wallet's ship cards draw from the registry while it lives.
  sw::FoundationLinks::mainShipCardSprite = [](int ship) -> std::optional<SpriteName> {
    // The links capture nothing and ask for the instance on each call, so they can stay installed
    // after the registry is destroyed and then report no sprite.
    SpriteKZVManager* m = instance();
    if (!m) return std::nullopt;
    SpriteName s = At(m->spriteCardMainShip, ship);
    if (s.empty()) return std::nullopt;
    return s;
  };
  sw::LoadingLinks::spriteTable = [](sw::LoadingSprites table) -> const std::vector<SpriteName>* {
    SpriteKZVManager* m = instance();
    if (!m) return nullptr;
    switch (table) {
      case sw::LoadingSprites::Avatar:
        // Points into the registry's own member, so the pointer is valid only while the registry
        // lives.
        return &m->spriteAvatar;
      case sw::LoadingSprites::MainShip:
        return &m->spriteMainShip;
      case sw::LoadingSprites::TinyShip:
        return &m->spriteTinyShip;
      case sw::LoadingSprites::VipIcon:
        return &m->spriteIconVIP;
      case sw::LoadingSprites::SupportItem:
        return &m->spriteSupportItem;
    }
    return nullptr;
  };
  sw::LoadingLinks::summonerIcon = []() -> std::optional<SpriteName> {
    SpriteKZVManager* m = instance();
    if (!m || m->iconSummoner.empty()) return std::nullopt;
    return m->iconSummoner;
  };
}

void SpriteKZVManager::OnDestroy() {
  // Destroying a duplicate must not unregister the active registry. Once the slot is cleared, the
  // next registry to wake can take it.
  if (instance_.get() == this) instance_ = {};
}

SW_COMPONENT(SpriteKZVManager);

}  // namespace KZV
