// How the bosses' turrets look at the player: a mount's down axis turned toward a target, eased over frames.
#pragma once

#include "platform/engine.hpp"

namespace sw {

class Transform;

// The bosses' aim: the angle that points a mount's down axis at a target, and the eased turn toward it.
struct BossAim {
  // The rotation (degrees) that points the down axis of a mount at `mount` toward `target`: atan2 of the unit
  // vector from the target to the mount, less 90. It is left unwrapped, from -270 to 90, so a clamp of it sends
  // a turret to its far limit while the target is above the mount.
  static float DownAt(Vec2 mount, Vec2 target);
  // `angle` held to -limit..limit, about the world axes.
  static float Clamp(float angle, float limit);
  // One eased step from rotation `current` toward `target`: the normalised blend of the two rotations with the
  // factor `rate` x `dt`, at most 1. Large gaps turn faster than small ones, and a turn takes the short way.
  static float Blend(float current, float target, float rate, float dt);
  // One frame of a smoothed turret: `pivot` eased by `rate` toward pointing its down axis at `target`, the aim
  // held within -limit..limit when `limit` is above 0. Returns the aim it turned toward. Still while time stands.
  static float Turn(Transform& pivot, Vec2 target, float limit, float rate);
};

}  // namespace sw
