// A path placed in a scene or template: waypoints in this object's own frame (so they move, turn and mirror with
// it), and the settings of the tweens that follow it. Game code sends movers along it, or reads its points.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/curve.hpp"
#include "platform/tween/path_curve.hpp"
#include "platform/tween/tween.hpp"

namespace sw {

// Top-down 2D turns a facing mover about z only; full 3D keeps the depth of the waypoints for its own readers.
// A transform moves in the plane either way.
enum class PathMode : uint8_t { TopDown2D, Full3D };

class PathComponent : public Component {
 public:
  void Describe(Fields& f) override;

  // Sends `mover` from where it is through the waypoints as placed in the world now: in `amount` seconds, or
  // at `amount` units a second when `bySpeed`; world coordinates, or the mover's parent's when `local`. The
  // path's kind, resolution, closing, delay, loops, ease and facing apply.
  Tween Follow(Transform& mover, float amount, bool bySpeed = false, bool local = false) const;

  // The waypoints in world coordinates.
  void WorldWaypoints(std::vector<Vec2>& out) const;
  // The path sampled from its first waypoint, in world coordinates, for drawing and for game code.
  const std::vector<Vec2>& SampledPoints() const;

  std::vector<Vec3> waypoints;
  PathKind kind = PathKind::CatmullRom;
  int resolution = PathCurve::kDefaultResolution;
  bool closed = false;
  float delay = 0;  // seconds before the mover sets off
  int loops = 1;    // -1: endless
  LoopKind loopKind = LoopKind::Restart;
  AnimationCurve ease;  // over 0..1; none keeps the default ease
  bool lookAt = false;
  float lookAhead = 0;    // fraction of the path ahead to face; 0 faces along the path
  Vec3 forward{0, 0, 1};  // the mover's axis that faces along the path; one with no x or y means its up axis
  Vec3 up{0, 1, 0};
  PathMode mode = PathMode::TopDown2D;

 private:
  mutable std::vector<Vec2> world_;
  mutable PathCurve sampled_;
};

}  // namespace sw
