// Curve evaluation: Hermite segments between keys, ends held.
#include "platform/core/curve.hpp"

#include <algorithm>

#include "platform/content/fields.hpp"

namespace sw {

// Evaluates keyed numbers and colours over time. AnimationCurve sorts its keys both on
// construction and after its fields are described, because Evaluate finds the segment by binary
// search. Text from content goes through the field parsers and becomes a constant curve or
// gradient. Before the first key and after the last, the end value holds.
void CurveKey::Describe(Fields& f) { f("time", time)("value", value)("in", inTangent)("out", outTangent); }

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
  // Stable, so keys that share a time keep their given order. Between the end keys that makes a
  // step: the earlier one ends the segment before, the later one starts the next.
  std::stable_sort(keys_.begin(), keys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // From (0, 0) to (2, 1) the slope is 0.5; equal times would divide by zero, so they get 0.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
  return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::Constant(float value) { return AnimationCurve({{0, value, 0, 0}}); }

namespace {
// Plain values read with no hierarchy around them.
class NoHierarchy : public FieldContext {
 public:
  void DeferReference(std::string_view, void*, bool (*)(void*, Object*)) override {}
  Object* MapObject(Object* source) override { return source; }
  Component* MapComponent(Component* source) override { return source; }
};
}  // namespace

AnimationCurve AnimationCurve::FromText(std::string_view text) {
  NoHierarchy none;
  float value = 0;
  FieldTraits<float>::Type().parse(text, &value, none);
  return Constant(value);
}

Gradient Gradient::FromText(std::string_view text) {
  NoHierarchy none;
  Color c;
  FieldTraits<Color>::Type().parse(text, &c, none);
  // Both keys hold the same colour, so blending between them changes nothing.
  return Gradient({{0, c}, {1, c}});
}

AnimationCurve AnimationCurve::EaseInOut() { return AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}); }

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // These two returns also ensure that the search below finds a key with another before it, so
  // both `next - 1` and `*next` exist.
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const CurveKey& k) { return t < k.time; });
  const CurveKey& a = *(next - 1);
  const CurveKey& b = *next;
  float span = b.time - a.time;
  if (span <= 0) return b.value;
  float s = (time - a.time) / span;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  // Tangents are slopes per time unit while s runs 0 to 1, hence the factor span. EaseInOut at
  // 0.25 has flat tangents, leaving h01 = 0.15625.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

void AnimationCurve::Describe(Fields& f) {
  f("key", keys_, kChild);
  // The field call may have filled keys_ without passing through the sorting constructor.
  std::stable_sort(keys_.begin(), keys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

void Gradient::Key::Describe(Fields& f) { f("time", time)("color", color); }

Color Gradient::Evaluate(float time) const {
  if (keys_.empty()) return Color::White();
  if (time <= keys_.front().time) return keys_.front().color;
  if (time >= keys_.back().time) return keys_.back().color;
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
  const Key& a = *(next - 1);
  const Key& b = *next;
  // For keys at 0 and 1 with red 0.2 and 0.6, time 0.25 gives red 0.3.
  float s = b.time > a.time ? (time - a.time) / (b.time - a.time) : 1;
  return {a.color.r + (b.color.r - a.color.r) * s, a.color.g + (b.color.g - a.color.g) * s,
          a.color.b + (b.color.b - a.color.b) * s, a.color.a + (b.color.a - a.color.a) * s};
}

void Gradient::Describe(Fields& f) { f("key", keys_, kChild); }

}  // namespace sw
