/*
 * Holds the one set of battle calls and finds the visible half-extents from the best source at
 * hand.
 */
#include "foundation/effects/battle_links.hpp"

#include "foundation/data/general_data.hpp"
#include "platform/render/scene/scene_camera.hpp"

namespace sw {

BattleLinks& BattleLinks::Get() {
  static BattleLinks links;
  return links;
}

Vec2 BattleLinks::ScreenRange() {
  // Both halves must be above zero, so a hub with one of them unmeasured falls through to the
  // camera.
  if (GeneralData::ScreenRangeX > 0 && GeneralData::ScreenRangeY > 0)
    return {GeneralData::ScreenRangeX, GeneralData::ScreenRangeY};
  if (SceneCamera* camera = SceneCamera::Main()) {
    Rect view = camera->worldView();
    return {view.w / 2, view.h / 2};
  }
  return {SceneCamera::kDefaultHalfHeight * SceneCamera::kAspect, SceneCamera::kDefaultHalfHeight};
}

}  // namespace sw
