// The falling ship-card pickup of a battle.
#pragma once

#include "platform/engine.hpp"

namespace sw {
class ParticleSystem;
}

namespace sw::KZV::Ship {

// A card that falls down the screen; touched by the player it credits a card and plays its decay, whose
// animation events stop the aura and return the card to the pool.
class ShipCardItem : public Component {
 public:
  enum class KindOfShip { MAIN_SHIP = 0, TINY_SHIP = 1 };
  static constexpr float kFallSpeed = 1.5f;  // units a second

  void Describe(Fields& f) override;

  // Sets what the card is and, for the two known kinds, its picture.
  void SetSpriteShipCard(int index, KindOfShip kind);
  void OnDecay();
  void StopAura();
  void Disable();

  int index = 0;
  KindOfShip kindOfShip = KindOfShip::MAIN_SHIP;
  Ref<Sprite> spriteRenderer;
  Ref<Body> rigidbody;
  Ref<ParticleSystem> auraParticles;
  Ref<Animator> animator;
  int32_t hashCardDestroy = AnimationHash("ShipCardDestroy");

 protected:
  void OnWake() override;
  void OnEnable() override;
};

}  // namespace sw::KZV::Ship
