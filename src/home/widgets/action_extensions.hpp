// Calls that are made only when the callback is set, and a component's transform that tolerates a missing one.
#pragma once

#include <functional>

namespace sw {

class Button;
class Component;
class Transform;

// Static helpers for optional callbacks.
class ActionExtensions {
 public:
  static void TryInvoke(const std::function<void()>& action);
  static void TryInvoke(const std::function<void(float)>& action, float value);
  static void TryInvoke(const std::function<void(int)>& action, int value);
  static void TryInvokeOnce(const std::function<void()>& action);
  // The component's transform; for a missing component, reports "Error! \"component\" is NULL." and gives null.
  static Transform* GetTransform(const Component* component);
};

// Adds click handlers that carry a level number.
class ButtonExtension {
 public:
  static void MiniLevelOnClick(Button& button, std::function<void(int)> action, int level);
};

}  // namespace sw
