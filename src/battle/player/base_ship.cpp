/*
 * Ranks an upgrade level against ascending inclusive limits, so 40 is still C and 41 is B; tiny
 * ships use the same limits with S folded into A.
 */
#include "battle/player/base_ship.hpp"

#include "platform/content/fields.hpp"

namespace sw::KZV::Ship {

namespace {
constexpr int kLastLevelC = 40, kLastLevelB = 60, kLastLevelA = 80;
}

void BaseShip::Describe(Fields& f) { f("index", index); }

BaseShip::TypeRankShip BaseShip::getRankShip(int u) {
  // Zero and negative levels also end up here.
  if (u <= kLastLevelC) return TypeRankShip::C;
  if (u <= kLastLevelB) return TypeRankShip::B;
  if (u <= kLastLevelA) return TypeRankShip::A;
  return TypeRankShip::S;
}

BaseShip::TypeRankShip BaseShip::getRankTinyShip(int u) {
  TypeRankShip r = getRankShip(u);
  return r == TypeRankShip::S ? TypeRankShip::A : r;
}

}  // namespace sw::KZV::Ship
