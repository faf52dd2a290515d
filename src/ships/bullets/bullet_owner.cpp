/*
 * Chooses between the two instance references of each ship class at every call, so callers keep no
 * ship pointer and must check for null.
 */
#include "ships/bullets/bullet_owner.hpp"

#include "battle/player/base_main_ship.hpp"
#include "battle/player/base_tiny_ship.hpp"

namespace sw::KZV::Ship {

MainShip::BaseMainShip* MainShipOf(bool otherPlayer) {
  return (otherPlayer ? MainShip::BaseMainShip::instanceOtherPlayer : MainShip::BaseMainShip::instance).get();
}

TinyShip::BaseTinyShip* TinyShipOf(bool otherPlayer) {
  return (otherPlayer ? TinyShip::BaseTinyShip::instanceOtherPlayer : TinyShip::BaseTinyShip::instance).get();
}

}  // namespace sw::KZV::Ship
