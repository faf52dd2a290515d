/*
 * Finds the card's parts on wake and starts its fall and aura on each enable. OnDecay stops the
 * card and ends it in one of two ways: with an animator it only starts the decay clip, and the
 * card stays out until Disable is called; without one it goes back to the pool at once.
 */
#include "battle/cards/ship_card_item.hpp"

#include "battle/cards/cards_links.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw::KZV::Ship {

SW_COMPONENT(ShipCardItem);
SW_ACTION(ShipCardItem, StopAura);
SW_ACTION(ShipCardItem, Disable);

void ShipCardItem::Describe(Fields& f) {
  f("index", index)("kindOfShip", kindOfShip);
  f("spriteRenderer", spriteRenderer, kOptional)("animator", animator, kOptional);
}

void ShipCardItem::OnWake() {
  if (!spriteRenderer) {
    // The first child that carries a Sprite wins; a renderer set beforehand is kept.
    for (Transform* child : transform().children())
      if (Sprite* s = child->object().Get<Sprite>()) {
        spriteRenderer = *s;
        break;
      }
  }
  rigidbody = object().Require<Body>();
  // The aura is looked for only on the second child, so the order of the children matters.
  if (transform().childCount() > 1) {
    if (ParticleSystem* aura = transform().child(1).object().Get<ParticleSystem>()) auraParticles = *aura;
  }
  if (!animator) animator = Get<Animator>();
}

void ShipCardItem::OnEnable() {
  rigidbody->SetVelocity(transform().up() * -kFallSpeed);
  if (auraParticles) auraParticles->Play();
}

void ShipCardItem::SetSpriteShipCard(int indexCard, KindOfShip kind) {
  index = indexCard;
  kindOfShip = kind;
  // A kind outside the two keeps the template's picture.
  if (kind != KindOfShip::MAIN_SHIP && kind != KindOfShip::TINY_SHIP) return;
  const auto& lookup = kind == KindOfShip::MAIN_SHIP ? CardsLinks::mainShipCardSprite : CardsLinks::tinyShipCardSprite;
  if (!lookup || !spriteRenderer) return;
  // An index without a picture keeps the current image, though index and kindOfShip have already
  // changed.
  if (auto sprite = lookup(indexCard)) spriteRenderer->image = *sprite;
}

void ShipCardItem::OnDecay() {
  if (rigidbody) rigidbody->SetVelocity({});
  if (animator)
    animator->Play(hashCardDestroy, 0, 0);
  else
    Disable();
}

void ShipCardItem::StopAura() {
  if (auraParticles) auraParticles->Stop();
}

void ShipCardItem::Disable() { Pool::Despawn(object()); }

}  // namespace sw::KZV::Ship
