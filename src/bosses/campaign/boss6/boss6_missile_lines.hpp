// The decoy missiles of boss 6's side cannons and the warning lines that send real missiles in from the screen's
// edges.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// A decoy launched by a side cannon: it turns toward a point above the play area while it speeds up, coasts,
// then hands over to a warning line on an edge and goes back to the pool. It hurts nothing.
class Boss6_RepresentMissile : public Component {
 public:
  static constexpr float kSteerSeconds = 0.5f;
  static constexpr float kSpeedStep = 0.2f;  // units a second, added every frame of steering
  static constexpr float kMinHoming = 10, kMaxHoming = 200;

  void Describe(Fields& f) override;
  // A point on one of the four edges: the top or bottom (y = +-6) or a side (x = +-5).
  static Vec2 getRandomPos();

  float decay = 0.5f;       // seconds of coasting before the hand-over
  float homingPower = 200;  // redrawn at every launch
  float speed = 0;          // units a second
  Ref<Body> m_rigid;
  Ref<Transform> m_transform;
  Vec2 v_target{0, 8};
  Template orientLine;
  Ref<Transform> m_target;  // not used by the flight

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Steer();
  void SteerStep(float& left);
};

// A warning line on an edge of the play area, pointed at the player's ship give or take the limit; a second
// later the real missile leaves along it.
class Boss6_OrientLine : public Component {
 public:
  static constexpr float kWarnSeconds = 1;

  void Describe(Fields& f) override;
  static Vec2 getRandomPos() { return Boss6_RepresentMissile::getRandomPos(); }

  Template prafab_missile;
  Ref<Transform> m_target;
  float limitAngle = 30;  // degrees

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Launch();
};

}  // namespace sw
