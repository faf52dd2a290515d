// The falling pickups of a battle: ship swaps, upgrade, health, shield, bomb, super power and arena energy.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// A falling item; what it does when the player's ship touches it is the player's business.
class ItemManager : public Component {
 public:
  // The kinds of pickup, by the codes that the battle data hub's item list uses.
  enum class ItemType {
    mainship1 = 0,
    mainship2 = 1,
    mainship3 = 2,
    mainship4 = 3,
    mainship5 = 4,
    tiny1 = 5,
    tiny2 = 6,
    tiny3 = 7,
    upgrade = 8,
    health = 9,
    shield = 10,
    boom = 11,
    superpower = 12,
    tiny4 = 13,
    mainship6 = 14,
    mainship7 = 15,
    mainship8 = 16,
    mainship9 = 17,
    mainship10 = 18,
    EnergyArena = 19,
    tiny5 = 20,
    tiny6 = 21,
    tiny7 = 22,
    tiny8 = 23,
  };

  void Describe(Fields& f) override;

  ItemType TypeOfItem = ItemType::upgrade;
  float SpeedFallDown = 1.5f;  // units a second
  bool autoShield = false;
  int valueItem = 0;  // energy an arena energy item adds
  Ref<Body> rigidbody;

 protected:
  void OnEnable() override;
};

}  // namespace sw
