/*
 * Turns the first touch into ship positions and ties steering to the speed of time. Each frame the
 * camera follows the ship, then the touch goes from screen to world and on to one of two steering
 * styles, chosen by a stored preference; both clamp the result and lift it clear of the HUD
 * buttons. A touch that begins restores normal time and switches HUD input off; lifting it
 * switches HUD input on and, outside the versus and team modes, starts a routine that slows time.
 * Time scale and physics step are global, so both are set together.
 */
#include "battle/player/player_touch_control.hpp"

#include <algorithm>
#include <utility>

#include "battle/hud/ui_manager.hpp"
#include "battle/player/player_client.hpp"
#include "battle/player/player_links.hpp"
#include "foundation/data/general_data.hpp"
#include "foundation/effects/camera_shake.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/app/engine.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/scene/scene_camera.hpp"
#include "platform/storage/pref_store.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/rect_transform.hpp"

namespace sw {

namespace {
// Half width of the play area as a share of its half height in the wide modes: a half height of 4
// gives a half width of 3.
constexpr float kWideShare = 0.75f;
}

void PlayerTouchControl::Describe(Fields& f) {
  f("speedMove", speedMove)("delta_position_x", delta_position_x)("delta_position_y", delta_position_y)(
      "bt_pause", bt_pause, kOptional)("graphicRaycaster", graphicRaycaster, kOptional)(
      "tfCamera", tfCamera, kOptional)("speedFollow", speedFollow)("limitCameraPositionX", limitCameraPositionX);
}

bool PlayerTouchControl::WideMode() {
  PlayMode m = StaticVariable::playmode();
  return m == PlayMode::ARENA || m == PlayMode::CHALLENGE || m == PlayMode::MINI_LEVEL;
}

void PlayerTouchControl::OnWake() {
  instance = Ref<PlayerTouchControl>(*this);
  // The camera rig is the shaking camera's parent.
  if (CameraShake::instance && CameraShake::instance->transform().parent())
    tfCamera = Ref<Transform>(*CameraShake::instance->transform().parent());
}

void PlayerTouchControl::OnStart() {
  if (WideMode()) GeneralData::ScreenRangeX = GeneralData::ScreenRangeY * kWideShare;
  // How far the camera may move sideways before its view passes the edge of the play area. It must
  // come after the widening above, and it replaces the value read through Describe.
  limitCameraPositionX = GeneralData::ScreenRangeX - GeneralData::ScreenRangeY * SceneCamera::kAspect;
  PlayMode m = StaticVariable::playmode();
  if (bt_pause) bt_pause->SetActive(m != PlayMode::PVP_MODE && m != PlayMode::ARENA && m != PlayMode::CAMPAIGN_TEAM);
}

// The view is aimed at the scene camera first, so a finger held still maps to a new world point
// once that camera has moved.
Vec2 PlayerTouchControl::FingerWorld(Vec2 screen) const {
  Camera view = EventSystem::view();
  if (SceneCamera* camera = SceneCamera::Main()) view.SetView(camera->centre(), camera->halfHeight);
  return view.ScreenToWorld(screen);
}

void PlayerTouchControl::OnEnable() {
  StaticVariable::isPause = false;
  isTest = false;
  StaticVariable::TouchControlType = static_cast<int>(Engine::prefs().GetInt("controltype", 0));
  // In drag style a finger may already be down here, its Began phase gone by, so the distance to
  // it is taken now.
  if (StaticVariable::TouchControlType != 0 && Input::touchCount() > 0) {
    Vec2 finger = FingerWorld(Input::GetTouch(0).position);
    Vec2 ship = transform().position();
    DistanceToFinger_x = ship.x - finger.x, DistanceToFinger_y = ship.y - finger.y;
  }
  if (bt_pause && PlayerLinks::PvpOrArena()) bt_pause->SetActive(false);
}

void PlayerTouchControl::FollowCamera() {
  // The limit is a divisor below, so zero must leave here.
  if (!tfCamera || !WideMode() || limitCameraPositionX <= 0) return;
  Vec2 at = tfCamera->position();
  // Scales the ship's position to the camera's travel. With a range of 4 and a limit of 1, a ship
  // at 2 asks for 0.5, and a share of 0.06 moves the camera from 0 to 0.03 this frame. The ship
  // may go past the range, hence the clamp.
  float goal = transform().position().x / (GeneralData::ScreenRangeX / limitCameraPositionX);
  float share = Clamp01(speedFollow);
  float x = Clamp(Lerp(at.x, goal, share), -limitCameraPositionX, limitCameraPositionX), y = Lerp(at.y, 0.f, share);
  tfCamera->SetPosition({x, y});
  cameraPosX = posCamera_x = x;
  posCamera_y = y;
}

void PlayerTouchControl::OnFrame() {
  // A finger that was called off rather than lifted (the window lost focus) steers no more: the HUD takes
  // touches again, as after a lift.
  if (Input::touchCount() == 0 && !TouchesHud()) SetHudInput(true);
  // The fight stands still at time scale 0: no camera follow, no steering, no switch of time.
  if (Time::scale() <= 0) return;
  FollowCamera();
  if (Input::touchCount() == 0) return;
  const Touch& t = Input::GetTouch(0);
  if (EventSystem::IsPointerOverUi(t.fingerId)) return;
  if (StaticVariable::TouchControlType == 0)
    FollowType(t);
  else
    DragType(t);
}

// Runs in whatever phase the touch is, since a ship limited to speedMove a frame may need many
// frames to reach a resting finger.
void PlayerTouchControl::FollowType(const Touch& t) {
  bool paused = StaticVariable::isPause;
  if (t.phase == TouchPhase::Began && !paused) OffSlowMotion();
  if (t.phase == TouchPhase::Ended && !paused) OnSlowMotion(false);
  if (t.phase == TouchPhase::Moved && !paused && Time::scale() != 1) OffSlowMotion();
  if (IsFrozen) return;
  float reach = GeneralData::ScreenRangeX + limitCameraPositionX;
  Vec2 finger = FingerWorld(t.position);
  touchPos_x = Clamp(finger.x, -reach, reach);
  touchPos_y = Clamp(finger.y, -GeneralData::ScreenRangeY, GeneralData::ScreenRangeY);
  Vec2 goal = ClearOfButtons({touchPos_x + delta_position_x, touchPos_y + delta_position_y});
  // The step is cleared as well as the goal, because the straight way to a clear goal can still
  // cross a button.
  transform().SetPosition(ClearOfButtons(MoveTowards(transform().position(), goal, speedMove)));
}

void PlayerTouchControl::DragType(const Touch& t) {
  bool paused = StaticVariable::isPause;
  if (t.phase == TouchPhase::Began && !paused) {
    OffSlowMotion();
    Vec2 finger = FingerWorld(t.position);
    touchPos_x = finger.x, touchPos_y = finger.y;
    Vec2 ship = transform().position();
    DistanceToFinger_x = ship.x - touchPos_x, DistanceToFinger_y = ship.y - touchPos_y;
  }
  if (t.phase == TouchPhase::Ended && !paused) OnSlowMotion(false);
  if (t.phase != TouchPhase::Moved || paused) return;
  if (Time::scale() != 1) OffSlowMotion();
  if (IsFrozen) return;
  Vec2 finger = FingerWorld(t.position);
  touchPos_x = finger.x, touchPos_y = finger.y;
  float reach = GeneralData::ScreenRangeX + limitCameraPositionX;
  Vec2 placed =
      ClearOfButtons({Clamp(touchPos_x + DistanceToFinger_x, -reach, reach),
                      Clamp(touchPos_y + DistanceToFinger_y, -GeneralData::ScreenRangeY, GeneralData::ScreenRangeY)});
  transform().SetPosition(placed);
  // Takes the distance again from where the ship really landed. With a reach of 5 and a distance
  // of 1, a finger at 6 leaves the ship at 5 and the distance at -1, so moving back to 5.5 brings
  // the ship to 4.5 at once, not only after the finger has passed 4.
  DistanceToFinger_x = placed.x - touchPos_x, DistanceToFinger_y = placed.y - touchPos_y;
}

bool PlayerTouchControl::TouchesHud() const { return !graphicRaycaster || graphicRaycaster->receivesInput; }

// Changes only the height, and only upward, so the order of the buttons does not matter. For a
// button from -1 to 1 with its top at -4, a ship at (1.2, -5) is lifted to -3.42, while one at x
// 1.5 keeps its height.
Vec2 PlayerTouchControl::ClearOfButtons(Vec2 ship) {
  if (!buttonRow && UIManager::instance && UIManager::instance->containSkillRankA)
    if (Transform* row = UIManager::instance->containSkillRankA->transform().parent()) buttonRow = *row;
  if (!buttonRow) return ship;
  Camera view = EventSystem::view();
  if (SceneCamera* camera = SceneCamera::Main()) view.SetView(camera->centre(), camera->halfHeight);
  for (int i = 0; i < buttonRow->childCount(); ++i) {
    Transform& button = buttonRow->child(i);
    RectTransform* rect = button.object().Get<RectTransform>();
    Canvas* canvas = Canvas::Of(button.object());
    if (!rect || !canvas || !button.object().activeInHierarchy()) continue;
    Affine toWorld = canvas->LocalToWorld(button, view);
    Rect local = rect->rect();
    float left = toWorld.Apply(local.Min()).x, right = toWorld.Apply(local.Max()).x;
    float top = std::max(toWorld.Apply(local.Min()).y, toWorld.Apply(local.Max()).y);
    if (left > right) std::swap(left, right);
    // Beside or above the button the ship flies freely; over it, it is lifted onto the button's top.
    if (ship.x > left - kShipHalfWidth && ship.x < right + kShipHalfWidth)
      ship.y = std::max(ship.y, top + kShipHalfHeight);
  }
  return ship;
}

void PlayerTouchControl::SetHudInput(bool on) {
  if (graphicRaycaster) graphicRaycaster->receivesInput = on;
}

void PlayerTouchControl::OnSlowMotion(bool items) {
  PlayMode m = StaticVariable::playmode();
  if (m == PlayMode::PVP_MODE || m == PlayMode::ARENA || PlayerLinks::TeamMode()) {
    SetHudInput(true);
    return;
  }
  // A running item pause is left to finish rather than started anew.
  if (stopSlowMotion || useItems) return;
  // Two routines would both write the time scale, so the old one ends first.
  StopAllRoutines();
  SetHudInput(true);
  StartRoutine(SlowMotion(items));
}

Routine PlayerTouchControl::SlowMotion(bool items) {
  if (items) {
    useItems = true;
    Time::SetScale(1);
    Time::SetPhysicsStep(kNormalStep);
    co_await Seconds(kItemPause);
    useItems = false;
  }
  // Each frame covers 3.5% of what is left: 1, 0.9685, 0.938 and so on. A scale set to 0 elsewhere
  // ends the loop instead of being overwritten.
  while (Time::scale() > kSlowScale) {
    float s = Lerp(Time::scale(), kSlowScale, kSlowLerp);
    Time::SetScale(s);
    // Shrinks with the scale, 0.02 down to about 0.002, so physics keeps its number of steps per
    // real second.
    Time::SetPhysicsStep(s * kNormalStep);
    co_await NextFrame();
  }
}

void PlayerTouchControl::OffSlowMotion() {
  StopAllRoutines();
  // The routine may have been stopped inside its item pause, before clearing this flag itself;
  // left set, it would make OnSlowMotion return early from then on.
  useItems = false;
  Time::SetScale(1);
  Time::SetPhysicsStep(kNormalStep);
  SetHudInput(false);
}

void PlayerTouchControl::onFrozen() {
  if (PlayerClient::instance && PlayerClient::instance->UsingShield) return;
  IsFrozen = true;
  // Freezes add up: after two, the first iceBreak leaves the ship frozen and the second frees it.
  ++countTimeProzen;
}

void PlayerTouchControl::iceBreak() {
  if (!IsFrozen) return;
  if (--countTimeProzen <= 0) {
    countTimeProzen = 0;
    IsFrozen = false;
  }
}

SW_COMPONENT(PlayerTouchControl);

}  // namespace sw
