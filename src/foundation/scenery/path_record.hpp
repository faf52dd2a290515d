// A path drawn by a designer and the way a mover follows it.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine.hpp"

namespace sw {

// One path: waypoints, a duration (a speed in units a second when speed-based), a start delay, loops, straight
// or curved, closed or not, an ease and whether the mover turns along it.
struct PathRecord {
  std::vector<Vec3> waypoints;
  float duration = 1;
  float delay = 0;  // seconds
  int loops = 1;    // -1: endless
  LoopKind loopKind = LoopKind::Restart;
  PathKind kind = PathKind::CatmullRom;
  int resolution = PathCurve::kDefaultResolution;
  bool closed = false;
  bool speedBased = false;
  AnimationCurve ease;  // none: an even pace
  int orientation = 0;  // 0: the mover does not turn along the path

  void Describe(Fields& f);
};

// How to follow a path: the speed-based flag and the facing decided by whoever sends the mover, coordinates of
// the world or of the mover's parent, and what to do on arrival.
struct FollowSettings {
  bool speedBased = false;
  bool face = false;
  bool local = false;
};

// Sends `mover` along `path` in top-down 2D (the mover turns about z only) and calls `done` on arrival; the call
// belongs to `owner`. This recipe is shared by every mover of the game's orbits.
Tween followOrbit(Component& owner, Transform& mover, const PathRecord& path, FollowSettings how,
                  std::function<void()> done);

}  // namespace sw
