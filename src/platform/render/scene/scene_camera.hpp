#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace sw {

// The game's view of the world: orthographic, centred on its object, half-height 5 world units, letterboxed to
// 9:16, over a background colour. Shakes move `offset`, so they never fight whatever moves the object.
class SceneCamera : public Component {
 public:
  static constexpr float kDefaultHalfHeight = 5.f;
  static constexpr float kAspect = 9.f / 16.f;  // width over height

  void Describe(Fields& f) override;

  // The camera the draw pass uses: the most recently enabled one that is still active; null if none.
  static SceneCamera* Main();

  Vec2 centre() const;
  // The world rectangle in view, known with or without a renderer.
  Rect worldView() const;

  float halfHeight = kDefaultHalfHeight;  // world units
  Color background = Color::Black();
  Vec2 offset;  // world units, added to the object's position

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sw
