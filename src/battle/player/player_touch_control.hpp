// Steers the player's ship with one finger, following it or dragging it, inside the play area; lifting the
// finger slows time so the item buttons can be pressed; ice freezes steering.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"

namespace sw {

class Canvas;
struct Touch;

// The one steering of a battle scene.
class PlayerTouchControl : public Component {
 public:
  static inline Ref<PlayerTouchControl> instance;
  static constexpr float kSlowScale = 0.1f, kSlowLerp = 0.035f, kNormalStep = 0.02f, kItemPause = 1.5f;

  void Describe(Fields& f) override;

  void OnSlowMotion(bool useItems);
  void OffSlowMotion();
  void onFrozen();
  void iceBreak();

  float speedMove = 0.5f;  // world units a frame, not scaled by time
  bool isTest = false;
  float delta_position_x = 0, delta_position_y = 0.5f;
  float DistanceToFinger_x = 0, DistanceToFinger_y = 0;
  float touchPos_x = 0, touchPos_y = 0;
  bool useItems = false;
  bool stopSlowMotion = false;
  Ref<Object> bt_pause;
  Ref<Canvas> graphicRaycaster;
  Ref<Transform> tfCamera;
  float cameraPosX = 0;
  float speedFollow = 0.06f;
  float limitCameraPositionX = 0.8f;
  float posCamera_x = 0, posCamera_y = 0, posCamera_z = 0;
  bool IsFrozen = false;
  int countTimeProzen = 0;
  // The HUD's row of item and skill buttons along the bottom; the ship is kept above each one that shows, so
  // that it never hides under them. Found below the HUD when not set.
  Ref<Transform> buttonRow;
  // The drawn half size of a main ship, in world units: how far clear of a button its centre stays.
  static constexpr float kShipHalfWidth = 0.5f, kShipHalfHeight = 0.58f;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnFrame() override;

 private:
  static bool WideMode();
  Vec2 FingerWorld(Vec2 screen) const;
  void FollowCamera();
  Vec2 ClearOfButtons(Vec2 ship);
  void FollowType(const Touch& t);
  void DragType(const Touch& t);
  void SetHudInput(bool on);
  bool TouchesHud() const;
  Routine SlowMotion(bool items);
};

}  // namespace sw
