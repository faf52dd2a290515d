// A tiny ship: the escort's rank, damage base, rank-A passive and rank-B skill button; each kind derives it.
#pragma once

#include "battle/player/base_ship.hpp"
#include "platform/core/ref.hpp"

namespace sw {
struct ShipStats;
}

namespace sw::KZV::Ship::TinyShip {

// The shared part of every escort ship.
class BaseTinyShip : public BaseShip {
 public:
  static constexpr int kShipCount = 8;
  static inline Ref<BaseTinyShip> instance, instanceOtherPlayer;

  // The damage by the tiny rank rule, before the +20 %.
  static int RankDamage(const ShipStats* data, int u, TypeRankShip rank);

  void GetDataOtherPlayer(int u);
  virtual void StopFire() {}
  virtual void ResumeFire() = 0;
  virtual void UseSkillRankB();

  bool isOtherPlayer = false;
  float percentDecreaseCountDown = 1;
  float CooldownSkillRankB = 0;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void getDataXml() override;
};

}  // namespace sw::KZV::Ship::TinyShip
