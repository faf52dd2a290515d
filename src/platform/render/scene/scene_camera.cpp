/*
 * Keeps enabled cameras in a shared list, whose last entry is the one Main returns, and derives
 * the visible world rectangle from the object's position, the offset and the half-height.
 */
#include "platform/render/scene/scene_camera.hpp"

#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"
#include "platform/render/scene/enabled_list.hpp"

namespace sw {

SW_COMPONENT(SceneCamera);

void SceneCamera::Describe(Fields& f) { f("halfHeight", halfHeight)("background", background); }

SceneCamera* SceneCamera::Main() {
  auto& cameras = EnabledList<SceneCamera>::Items();
  return cameras.empty() ? nullptr : cameras.back();
}

Vec2 SceneCamera::centre() const { return transform().position() + offset; }

Rect SceneCamera::worldView() const {
  Vec2 c = centre();
  float halfWidth = halfHeight * kAspect;
  // The corner is the lowest x and y: half-height 5 centred on the origin gives -2.8125, -5, sized
  // 5.625 by 10.
  return {c.x - halfWidth, c.y - halfHeight, halfWidth * 2, halfHeight * 2};
}

void SceneCamera::OnEnable() { EnabledList<SceneCamera>::Join(this); }

void SceneCamera::OnDisable() { EnabledList<SceneCamera>::Leave(this); }

}  // namespace sw
