// Breadth-first search for named descendants in an object hierarchy.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/transform.hpp"

namespace sw {

// The hierarchy search that text setters, button binding and many components use to find their parts.
struct TransformUtils {
  // The nearest descendant of `root` named `name` (or at that slash-separated path below one), level by level;
  // the root itself never matches. Logs an error and gives null when there is none.
  static Transform* GetTransformRecursive(Transform& root, std::string_view name);
  // Each key searched below the result of the one before; null as soon as one is missing.
  static Transform* GetTransformRecursive(Transform& root, std::initializer_list<std::string_view> keys);
  static Object* GetRecursive(Transform& root, std::string_view name) {
    Transform* found = GetTransformRecursive(root, name);
    return found ? &found->object() : nullptr;
  }
  // The component of kind T on the found descendant.
  template <class T>
  static T* GetRecursive(Transform& root, std::string_view name) {
    Transform* found = GetTransformRecursive(root, name);
    return found ? found->object().Get<T>() : nullptr;
  }
};

}  // namespace sw
