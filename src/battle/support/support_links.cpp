#include "battle/support/support_links.hpp"

#include "battle/player/player_links.hpp"
#include "battle/support/support_ship.hpp"
#include "foundation/data/general_data.hpp"

namespace sw {
namespace {

constexpr Vec2 kSupportShipSpawn{0, -20};  // out of sight; the ship makes its own entry

// Installed once when the game starts: the player's help box asks here whether a support ship flies, and sends
// one in.
const bool connected = [] {
  PlayerLinks::supportShipActive = [] { return SupportShip::instance && SupportShip::instance->object().activeSelf(); };
  PlayerLinks::spawnSupportShip = [] {
    if (!GeneralData::instance) throw EngineError("a support ship needs the battle data hub");
    Pool::Spawn(GeneralData::instance->SupportShipPrefab, kSupportShipSpawn, 0);
  };
  return true;
}();

}  // namespace
}  // namespace sw
