// Whose bullet it is: the ship of the local player, or of the partner in a two-player battle.
#pragma once

namespace sw::KZV::Ship {

namespace MainShip {
class BaseMainShip;
}
namespace TinyShip {
class BaseTinyShip;
}

// The main ship that a bullet belongs to (the partner's when `otherPlayer`), or null while there is none.
MainShip::BaseMainShip* MainShipOf(bool otherPlayer);
// The escort that a bullet belongs to, likewise.
TinyShip::BaseTinyShip* TinyShipOf(bool otherPlayer);

}  // namespace sw::KZV::Ship
