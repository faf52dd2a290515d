// A crate that drops into the fight: the player hovers over it until a circular progress fills, and it gives the
// help box that brings a support ship, or a shower of gold.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// Pooled. Falls in while shrinking and rocking, then drifts down the screen; hovering fills the progress, and
// leaving keeps it for a grace time before it lapses.
class RescueBox : public Component {
 public:
  static constexpr int kGoldKinds = 3;
  // Coins of a lucky gold shower by kind: minimum and maximum of each run.
  static constexpr int kGoldMin[kGoldKinds] = {5, 11, 9};
  static constexpr int kGoldMax[kGoldKinds] = {16, 17, 17};
  static constexpr float kFallDrop = 9;        // world units the fall takes the box down
  static constexpr float kFallPullIn = 0.1f;   // the fall's end x is this share of its start x
  static constexpr float kDriftDistance = 15;  // world units
  static constexpr float kDriftSpeed = 1;      // units a second
  static constexpr float kUprightSeconds = 0.5f;

  void Describe(Fields& f) override;

  Ref<Transform> Content_box;
  float delta_angle = 9;  // degrees
  float time_falling = 1;
  float probabilitySpawnBox = 30;  // percent
  float durationShake = 0.75f;
  Vec2 target_scale{0.15f, 0.15f};
  Vec2 start_scale{0.45f, 0.45f};
  AnimationCurve curve_falling, curve_shake;
  Ref<ui::Image> CircleProcess;
  Ref<LineRenderer> lineRescue;
  Ref<Transform> point1, centerPoint;
  Ref<Object> contentCanvas;
  Ref<Animator> box_animator;
  float timeRescue = 2;
  float timeBreakRecue = 1;
  float processRescue = 0;
  RoutineHandle co_Rescue, co_breakRescue;
  float deltaRescue = 0;
  Template HelpBoxAnimationPrefab;

  // The reward of a rescue with a draw of 0 to 99: true gives the help box.
  bool GivesHelpBox(int draw) const { return probabilitySpawnBox > static_cast<float>(draw); }

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Rock();
  void Fall();
  void Landed();
  void ShowFill(float fill);
  void BreakOff();
  void Rescued();
  Routine Rescue();
  Routine BreakRescue();
};

}  // namespace sw
