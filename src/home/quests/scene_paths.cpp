/*
 * Looks widgets up by path from the scene root and attaches click handlers; a path or button that
 * is missing is passed over without an error.
 */
#include "home/quests/scene_paths.hpp"

namespace sw {

Transform* ScenePaths::Find(const Component& from, std::string_view path) { return from.transform().root().Find(path); }

void ScenePaths::OnClick(Component& owner, std::string_view path, std::function<void()> action) {
  Transform* at = Find(owner, path);
  OnClick(owner, at ? at->object().Get<Button>() : nullptr, std::move(action));
}

void ScenePaths::OnClick(Component& owner, Button* button, std::function<void()> action) {
  if (button) button->onClick.AddListener(owner, std::move(action));
}

}  // namespace sw
