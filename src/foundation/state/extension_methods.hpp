// Helpers on widgets, hierarchies, lists and numbers that every subsystem uses: localised text setters that
// set the current language's face first, button binding that replaces all listeners, the breadth-first child
// search, list and random helpers, an angle clamp and small engine glue.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/state/transform_utils.hpp"
#include "platform/core/errors.hpp"
#include "platform/core/random.hpp"
#include "platform/core/routine.hpp"

namespace sw {

class Button;
class Collider;
class Component;
class Text;

// Static helpers that widgets, hierarchies, lists and numbers share across the game.
struct ExtensionMethods {
  // Nothing when `txt` is absent. In Vietnamese the line spacing becomes 0.65; then the face, then the text.
  static void SetString(Text* txt, const std::string& value, bool isBold = false);
  // When `txt` is absent, the text of the descendant named `lable` of `parent`; face and text, spacing kept.
  static void SetText(Text* txt, const std::string& value, Transform& parent, std::string_view lable,
                      bool isBold = false);
  // The text as it stands, a whole number in decimal, or a format with positional places ("{0} of {1}").
  static void SetText(Text& text, const std::string& strValue);
  static void SetText(Text& text, int intValue);
  template <class... Args>
  static void SetText(Text& text, std::string_view format, const Args&... args) requires(sizeof...(Args) > 0) {
    SetText(text, fmt::format(fmt::runtime(format), args...));
  }
  // Replaces every click listener of the button (or of the descendant `lable` of `parent`) by `action`.
  static void SetAction(Button* btn, std::function<void()> action, Transform& parent, std::string_view lable);
  static void SetAction(Button& btn, std::function<void(int)> action, int value);

  static Transform* FindDeepChilds(Transform& root, std::string_view name) {
    return TransformUtils::GetTransformRecursive(root, name);
  }
  static Transform* FindDeepChilds(Transform& root, std::initializer_list<std::string_view> keys) {
    return TransformUtils::GetTransformRecursive(root, keys);
  }
  template <class T>
  static T* FindDeepChilds(Transform& root, std::string_view name) {
    return TransformUtils::GetRecursive<T>(root, name);
  }

  template <class T>
  static void RemoveItem(std::vector<T>& list, const T& item) {
    if (auto at = std::find(list.begin(), list.end(), item); at != list.end()) list.erase(at);
  }
  template <class T>
  static void AdditionItem(std::vector<T>& list, const T& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
  }
  // An element at a random index; throws on an empty list.
  template <class T>
  static const T& GetRandomValueFromArray(const std::vector<T>& values) {
    return At(values, RandomSystem(0, static_cast<int>(values.size())));
  }

  // A whole number in [min, max); a minimum above the maximum throws.
  static int RandomSystem(int minValue, int maxValue);
  // A real number in steps of 1/s, s = Pow(10, decimals): 10 for 0 decimals or fewer, 100 for 1.
  static float RandomSystem(float minValue, float maxValue, int decimals);
  // `param` when `exp` is 0 or less, otherwise `param` squared `exp` times (Pow(10, 2) is 10 000).
  static double Pow(double param, int exp);
  static float Abs(float value) { return value < 0 ? -value : value; }
  // Holds a z rotation (degrees, any turn; read as 0 to 360) within `limitAngle` of 0 on either side; a limit of 0
  // changes nothing.
  static float ClampQuaternion(float zDegrees, float limitAngle);

  static void SetEnableCollider(Collider& collider, bool value);
  static void SetActive(Collider& collider, bool value) { SetEnableCollider(collider, value); }
  // Stops the routine on its owner when it is set.
  static void Stop(RoutineHandle& routine, Component& owner);
};

}  // namespace sw
