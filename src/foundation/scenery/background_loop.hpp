// A scrolling background of several layers, scaled to the screen's shape.
#pragma once

#include <vector>

#include "foundation/scenery/path_record.hpp"
#include "platform/engine.hpp"

namespace sw {

class Animator;

// Scales the background to the screen's aspect and scrolls each layer toward the first point of its path at the
// path's speed, over and over, for as long as the scene lasts.
class BackGroundLoop : public Component {
 public:
  // One scrolling layer: the transform that moves and the path whose first point and duration (a speed in world
  // units a second) it uses.
  struct LayerMapData {
    Ref<Transform> layerTransform;
    PathRecord layerOrbit;
    void Describe(Fields& f) { f("layerTransform", layerTransform)("layerOrbit", layerOrbit); }
  };

  void Describe(Fields& f) override;

  static constexpr float kEffectWaitMin = 2, kEffectWaitMax = 3, kEffectSeconds = 1.5f;

  // Plays the background's effect states at random, without end; nothing starts it but a scene that wants it.
  Routine RandomEffectMap();

  Ref<Animator> effectMap2;
  float DefaultScale = 1;
  float DefaultAspectRatio = 9.f / 16.f;  // width over height
  std::vector<LayerMapData> ListLayer;
  float targetAspect = -1;  // below 0: the camera's

 private:
  void OnStart() override;
};

}  // namespace sw
