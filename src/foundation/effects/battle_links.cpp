#include "foundation/effects/battle_links.hpp"

#include "platform/render/scene/scene_camera.hpp"

namespace sw {

BattleLinks& BattleLinks::Get() {
  static BattleLinks links;
  return links;
}

Vec2 BattleLinks::ScreenRange() {
  if (auto& range = Get().screenRange) return range();
  if (SceneCamera* camera = SceneCamera::Main()) {
    Rect view = camera->worldView();
    return {view.w / 2, view.h / 2};
  }
  return {SceneCamera::kDefaultHalfHeight * SceneCamera::kAspect, SceneCamera::kDefaultHalfHeight};
}

}  // namespace sw
