/*
 * Works out the trigger box once, at start, from the main camera's view and the play mode, falling
 * back to the scene camera's default height and aspect when there is no camera.
 */
#include "foundation/scenery/inside_screen.hpp"

#include <algorithm>

#include "foundation/state/static_variable.hpp"
#include "platform/render/scene/scene_camera.hpp"

namespace sw {

Vec2 InsideScreen::AreaSize(float halfHeight, float aspect, PlayMode mode) {
  float height = 2 * halfHeight;
  if (mode == PlayMode::ARENA || mode == PlayMode::CHALLENGE) return {height * kWideModeAspect, height};
  // For half-height 5 the height is 10; an aspect of 0.5 would give width 5, so the 9:16 floor
  // raises it to 5.625.
  return {std::max(height * aspect, height * kNarrowestAspect), height};
}

void InsideScreen::OnStart() {
  SceneCamera* camera = SceneCamera::Main();
  float halfHeight = camera ? camera->halfHeight : SceneCamera::kDefaultHalfHeight;
  Rect view = camera ? camera->worldView() : Rect{};
  float aspect = view.h > 0 ? view.w / view.h : SceneCamera::kAspect;
  Require<BoxCollider>().size = AreaSize(halfHeight, aspect, StaticVariable::playmode());
}

SW_COMPONENT(InsideScreen);

}  // namespace sw
