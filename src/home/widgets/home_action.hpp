// Registers the actions that home-screen buttons and animation events call by name, one registration per
// method, so two actions of one component with the same signature never share a target.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/content/event.hpp"
#include "platform/core/component.hpp"

namespace sw {

template <class T, auto Method>
bool RegisterHomeAction(std::string_view name) {
  ActionRegistry::Register({std::string(name), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; },
                            [](Component& c, const std::string& argument) {
                              T& target = dynamic_cast<T&>(c);
                              if constexpr (std::is_invocable_v<decltype(Method), T&, const std::string&>)
                                (target.*Method)(argument);
                              else
                                (target.*Method)();
                            }});
  return true;
}

}  // namespace sw

#define SW_HOME_ACTION(Type, Method)                                     \
  [[maybe_unused]] static const bool SW_CONCAT(kHomeAction_, __LINE__) = \
      ::sw::RegisterHomeAction<Type, &Type::Method>(#Method)
