// The black hole: a hazard on a wave path that swallows the enemies and ships it touches; the player's ship
// that falls in takes the battle into the other world.
#pragma once

#include "platform/engine.hpp"

namespace sw {

class Collider;

// Pulls whatever it touches into its centre: enemies go back to the pool as kills without rewards, the support
// ship vanishes, and the player's ship sets off the change of world: the screen is cleared, the backgrounds
// swap, the ship is thrown back out and the waves go on.
class BlackHoleManager : public Component {
 public:
  static constexpr float kCoreStartScale = 0.5f;
  static constexpr float kShipScale = 0.1f;
  static constexpr float kCollapseScale = 15, kCollapseSeconds = 0.7f;
  static constexpr float kChangeDelay = 1.5f, kShrinkSeconds = 0.7f;
  static constexpr float kWayOutSeconds = 1.5f;
  static constexpr float kWayOutTurn = -1080;                  // degrees, taken the shortest way: the ship ends upright
  static constexpr float kSupportSpreadX = 2, kSupportY = -1;  // where the support ship comes back out
  static constexpr float kSupportProtectSeconds = 3;

  void Describe(Fields& f) override;

  float timeAttractor = 0.5f;  // seconds of the pull into the centre
  AnimationCurve curveAttractor;
  Ref<Transform> CoreBlackHole;
  Ref<Object> EffectBlackHole;
  Ref<Object> EffectChangeMap;
  int defTotalChild = 0;
  int cntEnemy = 0;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine PullNextFrame(Ref<Object> enemy);
  void PullEnemy(Object& enemy);
  void PullSupportShip(Object& ship);
  void PullPlayer();
  void Collapse();
  void ChangeWorld();
  void WayOut();
  void NextWave();
  void ClearScreen();
  Tween Eased(Tween t);  // the pull's ease, when the template gives one

  Ref<Collider> playerCollider_;  // switched off on the way in, on again on the way out
  Ref<Transform> shipParent_;     // where the ship sat before the hole took it
};

}  // namespace sw
