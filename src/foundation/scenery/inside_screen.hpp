// The screen-area trigger on which enemies count as inside the screen.
#pragma once

#include "foundation/state/play_mode.hpp"
#include "platform/engine.hpp"

namespace sw {

// Sizes its box to the visible area when it starts: the view's height, and its width, though never narrower
// than 9:16; arena and challenge battles always use 3:4.
class InsideScreen : public Component {
 public:
  static constexpr float kWideModeAspect = 0.75f;
  static constexpr float kNarrowestAspect = 0.5625f;

  // The box for a view of this half-height and aspect in this play mode.
  static Vec2 AreaSize(float halfHeight, float aspect, PlayMode mode);

 private:
  void OnStart() override;
};

}  // namespace sw
