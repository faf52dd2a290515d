/*
 * Chains two linear tweens at the same speed: one run from wherever the map was placed to y 0,
 * then, from its arrival callback, the repeating run down to -distanceLoop.
 */
#include "foundation/scenery/simple_looping_map.hpp"

namespace sw {

void SimpleLoopingMap::OnWake() {
  if (transform().childCount() > 0) tfMap = transform().child(0);
}

Routine SimpleLoopingMap::Scroll() {
  co_await Seconds(delayTime);
  Transform& map = *tfMap;
  map.object().SetActive(true);
  Tween::MoveY(map, 0, kSpeed).BySpeed().Ease(Easing::Linear).OnDone(*this, [this] {
    Transform& m = *tfMap;
    // Sets y to exactly 0, the point from which each lap starts.
    m.SetPosition({m.position().x, 0});
    Tween::MoveY(m, -distanceLoop, kSpeed).BySpeed().Ease(Easing::Linear).Loop(Tween::kEndless, LoopKind::Restart);
  });
}

SW_COMPONENT(SimpleLoopingMap);

}  // namespace sw
