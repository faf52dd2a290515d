// The list of component types that content may name. Components register themselves from their source file:
//
//   SW_COMPONENT(BurstGunner);
//
// so adding a class touches no shared list.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/code_uses.hpp"

namespace sw {

class Component;

struct ComponentType {
  std::string name;
  const std::type_info* type;
  std::unique_ptr<Component> (*create)();
  bool usedByContent = false;
  bool usedByCode = false;
  // Whether a component is of this type or derives from it: a base that content uses through its kinds only.
  bool (*isA)(const Component&) = nullptr;
};

class ComponentRegistry {
 public:
  static ComponentType& Register(std::string_view qualifiedName, const std::type_info& type,
                                 std::unique_ptr<Component> (*create)(), bool (*isA)(const Component&) = nullptr);
  static ComponentType* Find(std::string_view name);
  static ComponentType* Find(const std::type_info& type);
  static const std::vector<std::unique_ptr<ComponentType>>& All();
  // Code that adds, gets or refers to a type marks it used (see UsedByCode).
  static bool MarkUsedByCode(const std::type_info& type);
};

template <class T>
bool RegisterComponent(std::string_view qualifiedName) {
  ComponentRegistry::Register(
      qualifiedName, typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
      [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
  return true;
}

}  // namespace sw

#define SW_CONCAT_INNER(a, b) a##b
#define SW_CONCAT(a, b) SW_CONCAT_INNER(a, b)
#define SW_COMPONENT(Type) \
  [[maybe_unused]] static const bool SW_CONCAT(kRegistered_, __LINE__) = ::sw::RegisterComponent<Type>(#Type)
