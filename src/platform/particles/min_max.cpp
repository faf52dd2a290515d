/*
 * Picks a number or colour by mode, from fixed values or from curves and gradients read at `t`.
 * Evaluate draws no random numbers itself: the caller supplies `pick`, and may keep it to get
 * repeatable results.
 */
#include "platform/particles/min_max.hpp"

namespace sw {

// Names match enumerators by position, so "random" in content means TwoConstants; a new enumerator
// needs its name at the same place.
SW_PARTICLE_CHOICE_NAMES(MinMaxMode, {"constant", "random", "curve", "randomCurves"})
SW_PARTICLE_CHOICE_NAMES(GradientMode, {"color", "random", "gradient", "randomGradients"})

MinMaxCurve MinMaxCurve::Between(float lo, float hi) {
  MinMaxCurve c;
  c.mode = MinMaxMode::TwoConstants;
  c.min = lo;
  c.max = hi;
  return c;
}

MinMaxCurve MinMaxCurve::Of(AnimationCurve curve, float scale) {
  MinMaxCurve c;
  c.mode = MinMaxMode::Curve;
  c.curve = std::move(curve);
  c.multiplier = scale;
  return c;
}

float MinMaxCurve::Evaluate(float t, float pick) const {
  switch (mode) {
    case MinMaxMode::Constant:
      return constant;
    case MinMaxMode::TwoConstants:
      // With min 0.4, max 0.8 and pick 0.25 this gives 0.5; `multiplier` plays no part here.
      return Lerp(min, max, pick);
    case MinMaxMode::Curve:
      return curve.Evaluate(t) * multiplier;
    case MinMaxMode::TwoCurves:
      // Both curves are read at the same `t`, so a pick kept for a particle's whole life holds it
      // at one share of the way between them.
      return Lerp(curve.Evaluate(t), curveMax.Evaluate(t), pick) * multiplier;
  }
  return constant;
}

void MinMaxCurve::Describe(Fields& f) {
  f("mode", mode)("value", constant)("min", min)("max", max)("curve", curve)("curveMax", curveMax)("multiplier",
                                                                                                   multiplier);
}

MinMaxGradient MinMaxGradient::Of(Gradient g) {
  MinMaxGradient c;
  c.mode = GradientMode::Gradient;
  c.gradient = std::move(g);
  return c;
}

Color MinMaxGradient::Evaluate(float t, float pick) const {
  switch (mode) {
    case GradientMode::Color:
      return color;
    case GradientMode::TwoColors:
      return Color::Lerp(min, max, pick);
    case GradientMode::Gradient:
      return gradient.Evaluate(t);
    case GradientMode::TwoGradients:
      return Color::Lerp(gradient.Evaluate(t), gradientMax.Evaluate(t), pick);
  }
  return color;
}

void MinMaxGradient::Describe(Fields& f) {
  f("mode", mode)("color", color)("min", min)("max", max)("gradient", gradient)("gradientMax", gradientMax);
}

}  // namespace sw
