// Harmless animals of the level backgrounds: a penguin that wanders and looks about, a whale that surfaces now
// and then, and a seagull that drifts about its spot.
#pragma once

#include "platform/engine.hpp"

namespace sw {

class Animator;

namespace Animal {

// Wanders a little about its starting spot, walking or hopping, then looks about a few times.
class Penguin : public Component {
 public:
  static constexpr const char* state_move = "move";
  static constexpr const char* state_jump = "jump";
  static constexpr const char* state_idle = "idle";
  static constexpr const char* state_default = "default";
  static constexpr int minHeadAngle = -20, maxHeadAngle = 35;  // degrees, the upper bound excluded
  static constexpr float kRangeX = 0.7f, kRangeY = 0.3f;       // world units about the start
  static constexpr int kWalkChance = 70;                       // out of 100
  static constexpr float kWalkMin = 0.12f, kWalkMax = 0.2f;    // units a second
  static constexpr float kHopMin = 0.35f, kHopMax = 0.55f;     // units a second
  static constexpr int kMinLooks = 1, kMaxLooks = 7;           // looks after a move, the upper bound excluded
  static constexpr float kLookDelayMin = 0.5f, kLookDelayMax = 1, kTurnMin = 0.1f, kTurnMax = 0.3f;  // seconds

  void Describe(Fields& f) override;

  Ref<Animator> _animator;
  Ref<Transform> tr_head;
  Vec2 startLocalPos{};

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Wander();
};

// A whale (type 1) that surfaces every few seconds, or a seagull (type 2) that drifts about its spot.
class SeaAnimal : public Component {
 public:
  static constexpr int kWhale = 1, kSeagull = 2;
  static constexpr float kSurfaceMin = 2, kSurfaceMax = 4;  // seconds
  static constexpr float kDrift = 2;                        // world units about the start
  static constexpr float kFlyMin = 0.3f, kFlyMax = 0.5f;    // units a second
  static constexpr int kTiltMin = -15, kTiltMax = 15;       // degrees, the upper bound excluded
  static constexpr float kTiltSecondsMin = 0.7f, kTiltSecondsMax = 1.2f;

  void Describe(Fields& f) override;

  int type = kWhale;
  Ref<Object> effectWhale;
  Vec2 startLocalPos{};

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Surface();
  void Fly();
};

}  // namespace Animal
}  // namespace sw
