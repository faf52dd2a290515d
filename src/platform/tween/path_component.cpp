// Path components: placing the waypoints and building the tweens that follow them.
#include "platform/tween/path_component.hpp"

#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/transform.hpp"

namespace sw {

SW_COMPONENT(PathComponent);

// Waypoints sit in a wrapper element, one "x y z" point each: <waypoints><point>1 0 0</point>...</waypoints>.
void PathComponent::Describe(Fields& f) {
  f("waypoints/point", waypoints)("kind", kind)("resolution", resolution)("closed", closed)("delay", delay);
  f("loops", loops)("loopKind", loopKind)("ease", ease)("lookAt", lookAt)("lookAhead", lookAhead);
  f("forward", forward)("up", up)("mode", mode);
}

void PathComponent::WorldWaypoints(std::vector<Vec2>& out) const {
  out.clear();
  for (const Vec3& w : waypoints) out.push_back(transform().TransformPoint(w.xy()));
}

const std::vector<Vec2>& PathComponent::SampledPoints() const {
  WorldWaypoints(world_);
  if (world_.empty()) {
    sampled_.Build(kind, transform().position(), {}, false, resolution);
    return sampled_.points();
  }
  // Bezier stretches need their three points; a last unfinished one is drawn as far as it goes in a line.
  std::span<const Vec2> rest(world_.begin() + 1, world_.end());
  PathKind k = kind == PathKind::Bezier && rest.size() % 3 != 0 ? PathKind::Linear : kind;
  sampled_.Build(k, world_.front(), rest, closed, resolution);
  return sampled_.points();
}

Tween PathComponent::Follow(Transform& mover, float amount, bool bySpeed, bool local) const {
  WorldWaypoints(world_);
  if (local) {
    if (Transform* parent = mover.parent())
      for (Vec2& p : world_) p = parent->InverseTransformPoint(p);
  }
  Tween t = Tween::Path(mover, world_, amount, kind, resolution);
  if (local) t.Local();
  if (closed) t.Closed();
  t.Delay(delay).Loop(loops, loopKind).Ease(ease);
  if (bySpeed) t.BySpeed();
  if (lookAt) t.FacePath(lookAhead, forward.xy());
  return t;
}

}  // namespace sw
