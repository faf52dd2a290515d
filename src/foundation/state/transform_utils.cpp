/*
 * Searches a hierarchy level by level with a queue, so a shallow match wins over a deeper one.
 */
#include "foundation/state/transform_utils.hpp"

#include <fmt/format.h>

#include <deque>

#include "platform/core/errors.hpp"

namespace sw {

Transform* TransformUtils::GetTransformRecursive(Transform& root, std::string_view name) {
  std::deque<Transform*> queue{&root};
  while (!queue.empty()) {
    Transform* front = queue.front();
    if (Transform* found = front->Find(name)) return found;
    queue.pop_front();
    for (Transform* child : front->children()) queue.push_back(child);
  }
  DebugLog(
      fmt::format("Error! Not found object with name \"{}\" - is child of object \"{}\"", name, root.object().name()));
  return nullptr;
}

// Each step commits to the first match of its key: if that one lacks the next key, another object
// of the same name is not tried.
Transform* TransformUtils::GetTransformRecursive(Transform& root, std::initializer_list<std::string_view> keys) {
  Transform* at = &root;
  for (std::string_view key : keys) {
    at = GetTransformRecursive(*at, key);
    if (!at) return nullptr;
  }
  return at;
}

}  // namespace sw
