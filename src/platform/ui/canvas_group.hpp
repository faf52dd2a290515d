// Fades, locks or lets touches through a whole branch of widgets at once. Nested groups multiply their alpha and
// combine their switches.
#pragma once

#include "platform/core/component.hpp"
#include "platform/tween/color_target.hpp"

namespace sw {

class CanvasGroup : public Component, public ColorTarget {
 public:
  Color tweenColor() const override { return Color{1, 1, 1, alpha}; }
  void SetTweenColor(Color c) override { alpha = c.a; }
  float alpha = 1;
  // Whether buttons and other controls below it answer.
  bool interactable = true;
  // Whether its widgets stop touches; off lets them fall through to what lies behind.
  bool blocksRaycasts = true;

  void Describe(Fields& f) override;

  // The product of the alphas, and whether all are interactable and block, from `object` up to its canvas.
  static float AlphaOf(const Object& object);
  static bool InteractableAt(const Object& object);
  static bool BlocksAt(const Object& object);
};

}  // namespace sw
