// The rank, damage and ship index that every ship the player flies shares.
#pragma once

#include "platform/core/component.hpp"

namespace sw::KZV::Ship {

// What every player ship is: a rank from its stored upgrade level, a damage base and a per-bullet damage.
class BaseShip : public Component {
 public:
  enum class TypeRankShip { C = 0, B = 1, A = 2, S = 3 };

  void Describe(Fields& f) override;

  // The rank of an upgrade level: up to 40 C, up to 60 B, up to 80 A, above that S.
  static TypeRankShip getRankShip(int upgradeLevel);
  // Tiny ships stop at A.
  static TypeRankShip getRankTinyShip(int upgradeLevel);

  int baseDamageShip = 0;
  int damage1Bullet = 0;
  TypeRankShip currentrankShip = TypeRankShip::C;
  int index = 0;  // ship index: selects the documents and the preference keys

 protected:
  void OnWake() override { getDataXml(); }
  virtual void getDataXml() {}
};

}  // namespace sw::KZV::Ship
