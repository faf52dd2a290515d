/*
 * Fits the background to the view's shape once at start, then hands the scrolling to endless
 * linear tweens. One factor, the target aspect over the default one, scales both the object and
 * each layer's first waypoint, so the travel grows with the art.
 */
#include "foundation/scenery/background_loop.hpp"

#include "platform/render/scene/scene_camera.hpp"

namespace sw {

void BackGroundLoop::Describe(Fields& f) {
  f("effectMap2", effectMap2, kOptional)("DefaultScale", DefaultScale)("DefaultAspectRatio", DefaultAspectRatio);
  f("ListLayer/layer", ListLayer)("targetAspect", targetAspect);
}

void BackGroundLoop::OnStart() {
  if (targetAspect < 0) {
    SceneCamera* camera = SceneCamera::Main();
    Rect view = camera ? camera->worldView() : Rect{};
    // Without a camera the view is empty, so its height is tested before dividing and the fixed
    // aspect stands in.
    targetAspect = view.h > 0 ? view.w / view.h : SceneCamera::kAspect;
  }
  // A 3:4 view against the default 9:16 gives 0.75 / 0.5625 = 1.33, a third larger.
  float k = targetAspect / DefaultAspectRatio;
  transform().SetLocalScale({k * DefaultScale, k * DefaultScale});
  for (LayerMapData& layer : ListLayer) {
    // A layer without a path stays still; front() on an empty list would be undefined.
    if (layer.layerOrbit.waypoints.empty()) continue;
    Vec2 to = layer.layerOrbit.waypoints.front().xy() * k;
    Tween::Move(*layer.layerTransform, to, layer.layerOrbit.duration)
        .BySpeed()
        .Ease(Easing::Linear)
        .Loop(Tween::kEndless, LoopKind::Restart);
  }
}

Routine BackGroundLoop::RandomEffectMap() {
  for (;;) {
    co_await Seconds(Random::Range(kEffectWaitMin, kEffectWaitMax));
    effectMap2->Play(Random::Range(0, 2) == 0 ? "EffectType3" : "EffectType2", 0, 0);
    co_await Seconds(kEffectSeconds);
    effectMap2->Play("EffectType1", 0, 0);
  }
}

SW_COMPONENT(BackGroundLoop);

}  // namespace sw
