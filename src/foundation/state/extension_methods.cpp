#include "foundation/state/extension_methods.hpp"

#include <cmath>
#include <limits>

#include "platform/app/engine.hpp"
#include "platform/core/component.hpp"
#include "platform/core/device.hpp"
#include "platform/core/math.hpp"
#include "platform/physics/collider.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace sw {
namespace {

// Vietnamese marks stack above and below the letters; tighter lines keep the blocks their usual height.
constexpr float kVietnameseLineSpacing = 0.65f;
constexpr int kRealStepBase = 10;

// The face of the current language; the engine's font family already holds the language's own fonts.
TextFace FaceOf(bool isBold) { return isBold ? TextFace::Bold : TextFace::Regular; }

// value × scale, truncated toward zero and held to the 32-bit range.
int TruncScaled(float value, double scale) {
  constexpr double kLow = std::numeric_limits<int32_t>::min(), kHigh = std::numeric_limits<int32_t>::max();
  // The product is single precision, as every real figure of the game is: 3.8 × 10 gives 38, not 37.99.
  double scaled = std::trunc(static_cast<double>(value * static_cast<float>(scale)));
  if (std::isnan(scaled)) return 0;
  return static_cast<int>(std::clamp(scaled, kLow, kHigh));
}

}  // namespace

void ExtensionMethods::SetString(Text* txt, const std::string& value, bool isBold) {
  if (!txt) return;
  if (Engine::device().vietnamese()) txt->lineSpacing = kVietnameseLineSpacing;
  txt->font = FaceOf(isBold);
  txt->text = value;
}

void ExtensionMethods::SetText(Text* txt, const std::string& value, Transform& parent, std::string_view lable,
                               bool isBold) {
  if (!txt) txt = FindDeepChilds<Text>(parent, lable);
  if (!txt) ThrowEmptyRef("Text");
  txt->font = FaceOf(isBold);
  txt->text = value;
}

void ExtensionMethods::SetText(Text& text, const std::string& strValue) { text.text = strValue; }
void ExtensionMethods::SetText(Text& text, int intValue) { text.text = std::to_string(intValue); }

void ExtensionMethods::SetAction(Button* btn, std::function<void()> action, Transform& parent, std::string_view lable) {
  if (!btn) btn = FindDeepChilds<Button>(parent, lable);
  if (!btn) ThrowEmptyRef("Button");
  btn->onClick.RemoveAllListeners();
  btn->onClick.AddListener(*btn, std::move(action));
}

void ExtensionMethods::SetAction(Button& btn, std::function<void(int)> action, int value) {
  btn.onClick.RemoveAllListeners();
  btn.onClick.AddListener(btn, [action = std::move(action), value] { action(value); });
}

int ExtensionMethods::RandomSystem(int minValue, int maxValue) {
  if (minValue > maxValue)
    throw EngineError("random range " + std::to_string(minValue) + ".." + std::to_string(maxValue) +
                      " has its minimum above its maximum");
  return Random::Range(minValue, maxValue);
}

float ExtensionMethods::RandomSystem(float minValue, float maxValue, int decimals) {
  double scale = Pow(kRealStepBase, decimals);
  int drawn = RandomSystem(TruncScaled(minValue, scale), TruncScaled(maxValue, scale));
  return static_cast<float>(drawn) / static_cast<float>(scale);
}

double ExtensionMethods::Pow(double param, int exp) {
  double result = param;
  for (int i = 0; i < exp && std::isfinite(result); ++i) result *= result;
  return result;
}

float ExtensionMethods::ClampQuaternion(float zDegrees, float limitAngle) {
  if (limitAngle == 0) return zDegrees;
  constexpr float kHalfTurn = 180, kFullTurn = 360;
  // The rotation's Euler angle, 0 up to 360, whatever turn the caller expressed it in.
  zDegrees = NormalizeAngle(zDegrees);
  if (zDegrees < kHalfTurn) return std::min(zDegrees, limitAngle);
  return std::max(zDegrees, kFullTurn - limitAngle);
}

void ExtensionMethods::SetEnableCollider(Collider& collider, bool value) { collider.SetEnabled(value); }

void ExtensionMethods::Stop(RoutineHandle& routine, Component& owner) { owner.StopRoutine(routine); }

}  // namespace sw
