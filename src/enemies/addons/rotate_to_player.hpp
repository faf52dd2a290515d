// Enemies and guns that turn toward the player's ship within an angle limit.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// The turn (degrees) that points an object's down axis at `target` from `from`: 0 straight down the screen,
// positive counter-clockwise, clamped to ±`limit` as it is, without first bringing it into ±180 (a ship above
// the object gives +`limit`).
float DownAimTurn(Vec2 from, Vec2 target, float limit);

// One frame of tracking: the aim a that points `self`'s down axis at `target` (0 with the target straight below,
// counter-clockwise positive), clamped to [lo, hi], and `self` turned a share k × frame time (at most all) of the
// way toward it. Returns a.
float TrackTarget(Transform& self, const Transform& target, float lo, float hi, float k);

// Whether `target` is set. When it is not, it takes the player's ship (when there is one) and the turn starts
// with the next frame.
bool TargetPlayer(Ref<Transform>& target);

// Turns its enemy toward the player's ship every `delayRotate` seconds, each turn a tween of `duration` seconds,
// unless the enemy's path already turns it.
class EnemyRotateToPlayer : public Component {
 public:
  void Describe(Fields& f) override;

  float delayRotate = 1;  // seconds between turns
  float limitAngle = 30;  // degrees either way
  float duration = 0.5f;  // seconds a turn

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine RotateToPlayer();
};

// Turns its object a share of the way toward the player's ship in every frame, within an angle limit.
class RotateFollowPlayer : public Component {
 public:
  void Describe(Fields& f) override;

  Vec3 tempAngle2bullet{};  // the last target rotation, degrees
  Ref<Transform> m_transform;
  Ref<Transform> m_target;
  float rotateSpeed = 2;  // share of the way a second
  float limitAngle = 45;  // degrees either way

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace sw
