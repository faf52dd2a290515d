/*
 * Translates a stored path and the caller's settings into one configured tween. The path supplies
 * shape, timing, loops and ease, while FollowSettings decides speed mode, facing and coordinates.
 * The tween is returned with its arrival callback already attached.
 */
#include "foundation/scenery/path_record.hpp"

namespace sw {

namespace {
constexpr Vec2 kFacingAxis{0, 1};  // the mover's up axis looks along the path
}

void PathRecord::Describe(Fields& f) {
  f("waypoints/point", waypoints)("duration", duration)("delay", delay)("loops", loops)("loopKind", loopKind);
  f("kind", kind)("resolution", resolution)("closed", closed)("speedBased", speedBased)("ease", ease);
  f("orientation", orientation);
}

Tween followOrbit(Component& owner, Transform& mover, const PathRecord& path, FollowSettings how,
                  std::function<void()> done) {
  std::vector<Vec2> points;
  points.reserve(path.waypoints.size());
  for (const Vec3& w : path.waypoints) points.push_back(w.xy());
  Tween t = Tween::Path(mover, points, path.duration, path.kind, path.resolution);
  if (how.local) t.Local();
  if (path.closed) t.Closed();
  // Endless passes through unchanged; other counts are raised to at least 1, so 0 still flies the
  // path once and 3 stays 3.
  t.Delay(path.delay).Loop(path.loops == Tween::kEndless ? Tween::kEndless : std::max(1, path.loops), path.loopKind);
  // The flag comes from the caller, not from path.speedBased; with it, duration is read as units a
  // second.
  if (how.speedBased) t.BySpeed();
  if (how.face) t.FacePath(0, kFacingAxis);
  if (path.ease.empty()) {
    t.Ease(Easing::Linear);
  } else {
    t.Ease(path.ease);
  }
  if (done) t.OnDone(owner, std::move(done));
  return t;
}

}  // namespace sw
