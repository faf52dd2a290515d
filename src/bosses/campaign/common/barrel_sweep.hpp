// The bosses' small gun blocks: barrels that fire streams while they turn from side to side.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine.hpp"

namespace sw {

// The first-state pattern of a small gun block: volleys from two barrels while they turn left, then right.
struct BarrelSweep {
  static constexpr float kLeftAngle = -20, kRightAngle = 10;  // degrees, local
  static constexpr float kTurnRate = 15;                      // degrees a second
  static constexpr float kTurnSeconds = 2;
  static constexpr float kRest = 1.5f;  // seconds after each turn
  static constexpr int kShots = 10;     // per stream
  static constexpr float kShotGap = 0.12f;
  static constexpr float kSecondBarrelDelay = 0.5f;  // seconds
  static constexpr int kFiringBarrels = 2;

  // One shot from barrel `index`.
  using Shot = std::function<void(int index)>;

  // Where a bullet leaves a barrel: `back` units behind its tip, against its up axis.
  static Vec2 Muzzle(const Transform& barrel, float back) { return barrel.position() - barrel.up() * back; }

  // Until stopped: every barrel straightened, then a volley while turning left, the rest, a volley while turning
  // right, the rest, and again. Volleys are routines of `owner`, so stopping its routines stops them all.
  static Routine Sweep(Component* owner, std::vector<Ref<Transform>> barrels, Shot shot);
  // `count` shots from barrel `index`, `gap` seconds apart, after `delay`.
  static Routine Stream(int index, float delay, int count, float gap, Shot shot);
  // Turns every barrel toward `angle` at the turn rate for the turn's length.
  static Routine Turn(std::vector<Ref<Transform>> barrels, float angle);
};

}  // namespace sw
