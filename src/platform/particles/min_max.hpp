// Values that particles draw when they are born or as they age: a constant, a random pick between two, a curve,
// or a random pick between two curves (and the colour equivalents). Content writes them as elements:
// <startLifetime mode="random" min="0.4" max="0.8"/>.
#pragma once

#include <cstdint>

#include "platform/core/curve.hpp"
#include "platform/render/scene/draw_fields.hpp"

namespace sw {

enum class MinMaxMode : uint8_t { Constant, TwoConstants, Curve, TwoCurves };

// A number that may vary from particle to particle and over time.
struct MinMaxCurve {
  MinMaxCurve() = default;
  MinMaxCurve(float value) : constant(value) {}
  static MinMaxCurve Between(float lo, float hi);
  static MinMaxCurve Of(AnimationCurve c, float scale = 1);

  // `t` is the place along the curves (0..1), `pick` where between the two ends this draw lies (0..1).
  float Evaluate(float t, float pick) const;
  void Describe(Fields& f);

  MinMaxMode mode = MinMaxMode::Constant;
  float constant = 0;
  float min = 0, max = 0;
  AnimationCurve curve, curveMax;
  float multiplier = 1;  // scales the curves
};

enum class GradientMode : uint8_t { Color, TwoColors, Gradient, TwoGradients };

// A colour that may vary from particle to particle and over time.
struct MinMaxGradient {
  MinMaxGradient() = default;
  MinMaxGradient(Color c) : color(c) {}
  static MinMaxGradient Of(Gradient g);

  Color Evaluate(float t, float pick) const;
  void Describe(Fields& f);

  GradientMode mode = GradientMode::Color;
  Color color = Color::White();
  Color min = Color::White(), max = Color::White();
  Gradient gradient, gradientMax;
};

// Names for the particle enums in content, defined with SW_PARTICLE_CHOICE_NAMES in the source files.
#define SW_PARTICLE_CHOICE(E)       \
  template <>                       \
  struct FieldTraits<E> {           \
    static const FieldType& Type(); \
  }
// The names list the enum's values in order.
#define SW_PARTICLE_CHOICE_NAMES(E, ...)                       \
  const FieldType& FieldTraits<E>::Type() {                    \
    static constexpr const char* const kNames[] = __VA_ARGS__; \
    return detail::ChoiceField<E>(kNames);                     \
  }
SW_PARTICLE_CHOICE(MinMaxMode);
SW_PARTICLE_CHOICE(GradientMode);

}  // namespace sw
