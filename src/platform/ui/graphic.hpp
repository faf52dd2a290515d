// Base of the widgets that draw into a canvas (image, text) and that touches can hit.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/tween/color_target.hpp"

namespace sw {

class Renderer;
class RectTransform;

class Graphic : public Component, public ColorTarget {
 public:
  Color tweenColor() const override { return color; }
  void SetTweenColor(Color c) override { color = c; }
  Color color = Color::White();
  // Whether touches stop at it; a label over a button usually lets them through to the button.
  bool raycastTarget = true;
  // Set by a selectable for its colour states; multiplies the colour and is not stored.
  Color stateTint = Color::White();

  // Its object's rect transform; one is added on first use if it has none, so content may leave a default one out.
  RectTransform& rectTransform() const;
  // Draws itself; `toWorld` maps its local frame (canvas pixels around the pivot) to the world.
  virtual void Submit(Renderer& renderer, const Affine& toWorld, float alpha) = 0;

 protected:
  void DescribeGraphic(Fields& f);
  Color DrawnColor(float alpha) const;
};

}  // namespace sw
