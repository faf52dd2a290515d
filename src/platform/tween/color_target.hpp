// What a colour or fade tween drives: sprites, texts and UI groups implement it (a group's colour is white with
// its alpha), so the tween engine needs nothing from the renderer.
#pragma once

#include "platform/core/math.hpp"

namespace sw {

class ColorTarget {
 public:
  virtual Color tweenColor() const = 0;
  virtual void SetTweenColor(Color color) = 0;

 protected:
  ~ColorTarget() = default;
};

}  // namespace sw
