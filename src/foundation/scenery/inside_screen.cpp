#include "foundation/scenery/inside_screen.hpp"

#include <algorithm>

#include "foundation/effects/battle_links.hpp"
#include "platform/render/scene/scene_camera.hpp"

namespace sw {

Vec2 InsideScreen::AreaSize(float halfHeight, float aspect, int playMode) {
  float height = 2 * halfHeight;
  if (playMode == kPlayModeArena || playMode == kPlayModeChallenge) return {height * kWideModeAspect, height};
  return {std::max(height * aspect, height * kNarrowestAspect), height};
}

void InsideScreen::OnStart() {
  SceneCamera* camera = SceneCamera::Main();
  float halfHeight = camera ? camera->halfHeight : SceneCamera::kDefaultHalfHeight;
  Rect view = camera ? camera->worldView() : Rect{};
  float aspect = view.h > 0 ? view.w / view.h : SceneCamera::kAspect;
  auto& mode = BattleLinks::Get().playMode;
  Require<BoxCollider>().size = AreaSize(halfHeight, aspect, mode ? mode() : 0);
}

SW_COMPONENT(InsideScreen);

}  // namespace sw
