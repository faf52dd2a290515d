/*
 * Runs callbacks only when they are set, so an empty std::function does nothing instead of
 * throwing std::bad_function_call, and hands out the address of a component's transform.
 */
#include "home/widgets/action_extensions.hpp"

#include "platform/core/component.hpp"
#include "platform/core/errors.hpp"
#include "platform/ui/button.hpp"

namespace sw {

void ActionExtensions::TryInvoke(const std::function<void()>& action) {
  if (action) action();
}
void ActionExtensions::TryInvoke(const std::function<void(float)>& action, float value) {
  if (action) action(value);
}
void ActionExtensions::TryInvoke(const std::function<void(int)>& action, int value) {
  if (action) action(value);
}
// Keeps no record of earlier calls: a second call with the same action runs it again.
void ActionExtensions::TryInvokeOnce(const std::function<void()>& action) {
  if (action) action();
}

Transform* ActionExtensions::GetTransform(const Component* component) {
  if (component) return &component->transform();
  ReportError("ActionExtensions", "Error! \"component\" is NULL.");
  return nullptr;
}

void ButtonExtension::MiniLevelOnClick(Button& button, std::function<void(int)> action, int level) {
  // The handler holds its own action and level, so both outlive this call.
  button.onClick.AddListener(button, [action = std::move(action), level] {
    if (action) action(level);
  });
}

}  // namespace sw
