// A background layer of the level-select map that follows the map's horizontal movement at a fraction of it.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// Moves `BackgroundMap` by `decayScrollingSpeed` times each horizontal step of `LevelsMap`.
class ParallaxScrollingMap : public Component {
 public:
  // Below this squared length (canvas pixels) the map has not moved.
  static constexpr float kNoMovement = 9.99999944e-11f;

  void Describe(Fields& f) override;
  // One step: follows the map's movement since the last step.
  void OnScrollChanged();

  Ref<RectTransform> BackgroundMap, LevelsMap;
  float decayScrollingSpeed = 0;
  Vec2 currentBackgroundPos, currentLevelsPos, lastLevelsPos;
  float deltaX = 0;

 protected:
  void OnWake() override;
  void OnStart() override;
  // The scroll view raises no change event, so the step runs after the view has moved each frame.
  void OnLateFrame() override { OnScrollChanged(); }

 private:
  void Follow();
  Routine FollowFirstFrame();
};

}  // namespace sw
