/*
 * Runs a rescue from the fall to the reward. OnEnable starts the rocking and the fall, whose end
 * calls Landed. Apart from that, the trigger callbacks start and stop the Rescue and BreakRescue
 * routines, which share processRescue as the progress from 0 to 1. Rescued gives the reward and
 * despawns the box, and OnDisable clears routines, progress and tweens so that the next use starts
 * from zero.
 */
#include "battle/rescue/rescue_box.hpp"

#include <cmath>

#include "battle/level/level_manager.hpp"
#include "battle/player/player_client.hpp"

namespace sw {

SW_COMPONENT(RescueBox);

void RescueBox::Describe(Fields& f) {
  f("Content_box", Content_box, kOptional)("delta_angle", delta_angle)("time_falling", time_falling);
  f("probabilitySpawnBox", probabilitySpawnBox)("durationShake", durationShake)("target_scale", target_scale);
  f("start_scale", start_scale)("curve_falling", curve_falling)("curve_shake", curve_shake);
  f("CircleProcess", CircleProcess)("lineRescue", lineRescue)("point1", point1)("centerPoint", centerPoint);
  f("contentCanvas", contentCanvas)("box_animator", box_animator, kOptional)("timeRescue", timeRescue);
  f("timeBreakRecue", timeBreakRecue)("HelpBoxAnimationPrefab", HelpBoxAnimationPrefab);
}

void RescueBox::OnWake() {
  if (transform().childCount() > 0) Content_box = transform().child(0);
  deltaRescue = Time::unscaledDelta() / timeRescue;
}

void RescueBox::OnEnable() {
  Rock();
  Fall();
}

// The chain loops without end, so something has to kill it: Landed after the fall, or OnDisable.
void RescueBox::Rock() {
  Transform& crate = *Content_box;
  Tween rock = Tween::Chain();
  rock.Append(Tween::Rotate(crate, delta_angle, durationShake).Local().Ease(curve_shake));
  rock.Append(Tween::Rotate(crate, -delta_angle, durationShake).Local().Ease(curve_shake));
  rock.Loop(Tween::kEndless);
}

void RescueBox::Fall() {
  Transform& crate = *Content_box;
  crate.SetLocalScale(start_scale);
  if (box_animator) {
    // The shorter the fall, the faster the animation: a fall of 2 seconds plays at speed 0.5.
    box_animator->speed = 1 / time_falling;
    box_animator->Play("BoxRescueFalling", 0, 0);
  }
  Tween::Scale(crate, target_scale, time_falling).Ease(curve_falling);
  Vec2 at = transform().position();
  // A box that starts at (4, 6) ends the fall at (0.4, -3).
  Tween::Move(transform(), {at.x * kFallPullIn, at.y - kFallDrop}, time_falling)
      .Ease(curve_falling)
      .OnDone(*this, [this] { Landed(); });
}

void RescueBox::Landed() {
  Transform& crate = *Content_box;
  // The rocking must end first, or it would go on turning the crate against the upright tween.
  Tween::Kill(crate);
  Tween::Rotate(crate, 0, kUprightSeconds).Local().Ease(curve_shake);
  // BySpeed makes the number a speed and not a time: 15 units at 1 unit a second take 15 seconds.
  Tween::MoveY(transform(), transform().position().y - kDriftDistance, kDriftSpeed).BySpeed().Ease(Easing::Linear);
}

void RescueBox::ShowFill(float fill) {
  if (CircleProcess) CircleProcess->fillAmount = fill;
}

void RescueBox::OnTriggerEnter(Collider& other) {
  if (!other.object().CompareTag("Player")) return;
  // Coming back within the grace time cancels the pending reset, so Rescue goes on from the kept
  // progress.
  StopRoutine(co_breakRescue);
  StopRoutine(co_Rescue);
  co_Rescue = StartRoutine(Rescue());
  contentCanvas->SetActive(true);
}

void RescueBox::OnTriggerStay(Collider& other) {
  if (!other.object().CompareTag("Player")) return;
  Vec2 ship = other.transform().position();
  Vec2 toShip = ship - centerPoint->position();
  // atan2 measures from the right-hand axis, and the 90 moves the zero: a ship straight below
  // gives -90 + 90 = 0, one to the right gives 90.
  float degrees = std::atan2(toShip.y, toShip.x) * kRadToDeg + 90.f;
  centerPoint->SetLocalRotation(degrees);
  Vec2 ends[2] = {point1->position(), ship};
  lineRescue->SetPoints(ends);
}

void RescueBox::OnTriggerExit(Collider& other) {
  if (!other.object().CompareTag("Player")) return;
  StopRoutine(co_Rescue);
  if (processRescue != 0) co_breakRescue = StartRoutine(BreakRescue());
  contentCanvas->SetActive(false);
}

void RescueBox::BreakOff() {
  StopRoutine(co_breakRescue);
  // Called from within Rescue, which returns right after, so co_Rescue needs no stop here.
  co_breakRescue = StartRoutine(BreakRescue());
  contentCanvas->SetActive(false);
}

Routine RescueBox::Rescue() {
  // BreakRescue empties the circle at once but keeps the progress for a while, so the kept amount
  // is shown again.
  ShowFill(processRescue);
  for (;;) {
    if (processRescue >= 1) {
      Rescued();
      co_return;
    }
    // Progress by the time of the frame it is made in, whatever the frame rate was when the box was made.
    deltaRescue = Time::unscaledDelta() / timeRescue;
    // With timeRescue 2, a frame of 0.02 seconds adds 0.01, so about 100 frames fill the circle.
    processRescue += deltaRescue;
    ShowFill(processRescue);
    // One frame of real time, measured in scaled seconds; nothing passes while the fight stands still.
    if (Time::scale() > 0) {
      co_await Seconds(Time::delta() / Time::scale());
    } else {
      auto running = Until([] { return Time::scale() > 0; });
      co_await running;
    }
    PlayerClient* player = PlayerClient::instance.get();
    // A player that is gone or inactive breaks the rescue here, without waiting for a trigger
    // exit.
    if (!player || !player->object().activeInHierarchy()) {
      BreakOff();
      co_return;
    }
  }
}

Routine RescueBox::BreakRescue() {
  ShowFill(0);
  co_await Seconds(timeBreakRecue);
  processRescue = 0;
}

void RescueBox::Rescued() {
  Vec2 at = transform().position();
  // With a probability of 30, the draws 0 to 29 give the help box and 30 to 99 the gold.
  if (GivesHelpBox(Random::Range(0, 100))) {
    Pool::Spawn(HelpBoxAnimationPrefab, at, 0.f);
  } else if (LevelManager* level = LevelManager::instance.get()) {
    for (int kind = 0; kind < kGoldKinds; ++kind) level->SpawnGold(at, kind, kGoldMin[kind], kGoldMax[kind]);
  }
  Pool::Despawn(object());
}

void RescueBox::OnDisable() {
  // Routines stop before the reset, so that none of them writes progress or fill afterwards.
  StopAllRoutines();
  if (contentCanvas) contentCanvas->SetActive(false);
  processRescue = 0;
  ShowFill(0);
  Tween::Kill(transform());
  if (Content_box) Tween::Kill(*Content_box);
}

}  // namespace sw
