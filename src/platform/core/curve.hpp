// A curve of keyed values, evaluated as cubic Hermite segments and holding its end values outside the keys.
// Used for eases, animation keys and particle values over their lifetime.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"

namespace sw {

class Fields;

struct CurveKey {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key, value units per time unit
  float outTangent = 0;  // slope leaving the key
  void Describe(Fields& f);
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<CurveKey> keys);
  // A straight line from (t0, v0) to (t1, v1), and a constant.
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float value);
  // A number as content writes it (width="0.05"): that constant. Throws EngineError on other text.
  static AnimationCurve FromText(std::string_view text);
  // An ease that starts and ends flat, from 0 to 1 over 0..1.
  static AnimationCurve EaseInOut();

  float Evaluate(float time) const;
  bool empty() const { return keys_.empty(); }
  const std::vector<CurveKey>& keys() const { return keys_; }
  float startTime() const { return keys_.empty() ? 0 : keys_.front().time; }
  float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }

  void Describe(Fields& f);

 private:
  std::vector<CurveKey> keys_;
};

// A colour that varies over 0..1, as linear segments between keys.
class Gradient {
 public:
  struct Key {
    float time = 0;
    Color color;
    void Describe(Fields& f);
  };
  Gradient() = default;
  explicit Gradient(std::vector<Key> keys) : keys_(std::move(keys)) {}
  // A colour as content writes it (color="#5fc8ff70"): that colour throughout.
  static Gradient FromText(std::string_view text);
  Color Evaluate(float time) const;
  void Describe(Fields& f);

 private:
  std::vector<Key> keys_;
};

}  // namespace sw
