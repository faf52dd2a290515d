/*
 * Teaches three controls in turn, alternating free flight with moments of locked touch, slow
 * motion and a pointing hand. A tap on the screen ends the first step, the shield button the
 * second and the bomb button the third. The static instance is set at wake only when the lesson is
 * due and doubles as the running flag, which the listeners and hooks check at each call. Closing
 * stores completion, clears that flag and gives control back.
 */
#include "modes/tutorials/training.hpp"

#include "battle/flow/end_game_links.hpp"
#include "battle/player/player_client.hpp"
#include "battle/player/player_touch_control.hpp"
#include "foundation/state/play_mode.hpp"
#include "foundation/state/static_variable.hpp"
#include "modes/tutorials/widget_place.hpp"
#include "platform/engine.hpp"

namespace sw {

SW_COMPONENT(Training);

namespace {

Button* ButtonOf(Transform* holder) { return holder ? holder->object().Get<Button>() : nullptr; }

// Due only while the done key is 0, at difficulty 0 and outside team campaign.
bool Armed() {
  return Engine::prefs().GetInt(Training::kDoneKey) == 0 && StaticVariable::Choose_difficultly == 0 &&
         StaticVariable::playmode() != PlayMode::CAMPAIGN_TEAM;
}

}  // namespace

void Training::Describe(Fields& f) {
  f("Hand", Hand)("pos_Shield", pos_Shield)("pos_Bomb", pos_Bomb)("LockCanvas", LockCanvas)("bt_pause", bt_pause);
  f("training_path1", training_path1, kOptional)("training_path2", training_path2, kOptional)(
      "training_path3", training_path3, kOptional)("player_transform", player_transform, kOptional);
}

bool Training::Running() { return instance && !instance->object().destroying(); }

void Training::OnWake() {
  if (Armed())
    instance = Ref<Training>(*this);
  else
    instance.reset();
  // Bound even when no lesson is due; each hook tests Running when called.
  EndGameLinks::trainingRunning = [] { return Running(); };
  EndGameLinks::startTraining = [] {
    if (Running()) instance->StartTraining();
  };
  EndGameLinks::stopTraining = [] {
    if (!Running()) return;
    // Must come before TrainDone, whose Closing is itself a routine and would be stopped too. It
    // also ends the tap watcher, which Closing does not stop.
    instance->StopAllRoutines();
    instance->TrainDone();
  };
}

void Training::OnDestroy() {
  // Clears only its own registration, so another training's stays.
  if (instance.get() == this) instance.reset();
}

void Training::OnStart() {
  Hand_Animator = Ref<Animator>(Hand->object().Require<Animator>());
  // The HUD's shield and bomb presses move the training on while it runs.
  if (Button* shield = ButtonOf(pos_Shield.get()))
    shield->onClick.AddListener(*this, [this] {
      // The listener outlasts the lesson and is added even when none is due, so ordinary presses
      // are filtered out here.
      if (instance.get() == this) StartTrainingStep3();
    });
  if (Button* bomb = ButtonOf(pos_Bomb.get()))
    bomb->onClick.AddListener(*this, [this] {
      if (instance.get() == this) TrainDone();
    });
  if (instance.get() != this) return;
  // While the training is due the ship's shield and bomb buttons start unusable.
  SetInteractable(pos_Shield.get(), false);
  SetInteractable(pos_Bomb.get(), false);
}

// These flags keep the steps in order, since the listeners do not check which step is running:
// shield opens in step 2, bomb in step 3.
void Training::SetInteractable(Transform* holder, bool on) {
  if (Button* b = ButtonOf(holder)) b->interactable = on;
}

void Training::ShowHand(bool on) { Hand->object().SetActive(on); }

// While touch is locked the ship cannot dodge, so the lesson's shield covers it: the shots that slow motion
// still lets through cannot hurt a ship that the lesson holds still.
void Training::LockTouch() {
  if (PlayerTouchControl* touch = PlayerTouchControl::instance.get()) {
    touch->OnSlowMotion(false);
    touch->SetEnabled(false);
  }
  if (PlayerClient* player = PlayerClient::instance.get()) player->ActiveShieldTrain();
  LockCanvas->SetActive(true);
}

void Training::UnlockTouch() {
  if (PlayerTouchControl* touch = PlayerTouchControl::instance.get()) {
    touch->OffSlowMotion();
    touch->SetEnabled(true);
  }
  // UnlockTouch can run with no lock before it, as when the player taps during the first 1.5
  // seconds, so the shield is broken only if it is up.
  if (PlayerClient* player = PlayerClient::instance.get(); player && player->trainingShieldUp)
    player->BreakShieldTrain();
  LockCanvas->SetActive(false);
}

// The hint and the tap watcher run side by side. A tap after 1 second stops step 1 before its hand
// ever shows, and the shield hint then comes 4 seconds later.
void Training::StartTraining() {
  bt_pause->interactable = false;
  SetInteractable(pos_Bomb.get(), false);
  SetInteractable(pos_Shield.get(), false);
  step1_ = StartRoutine(TrainingStep1());
  StartRoutine(CheckPlayerTapToScreen());
}

Routine Training::TrainingStep1() {
  co_await RealSeconds(kStep1Delay);
  LockTouch();
  SetInteractable(pos_Bomb.get(), false);
  SetInteractable(pos_Shield.get(), false);
  ShowHand(true);
  Hand_Animator->Play("Hand_Move", 0, 0);
}

// Reads the input directly, so it still sees the tap while the ship's touch control is disabled. A
// finger already resting on the screen does not count; a new touch must begin.
Routine Training::CheckPlayerTapToScreen() {
  // The primary pointer is the first touch on the screen.
  while (Input::touchCount() == 0 || Input::GetTouch(0).phase != TouchPhase::Began) co_await NextFrame();
  UnlockTouch();
  StartTrainingStep2();
}

void Training::StartTrainingStep2() {
  StopRoutine(step1_);
  step2_ = StartRoutine(TrainingStep2());
}

Routine Training::TrainingStep2() {
  SetInteractable(pos_Bomb.get(), false);
  ShowHand(false);
  co_await RealSeconds(kStep2Delay);
  LockTouch();
  if (PlayerClient* player = PlayerClient::instance.get()) player->SetFreeShield();
  SetInteractable(pos_Shield.get(), true);  // the free shield's button, whether or not the ship holds it
  PlaceWidgetAt(*Hand, pos_Shield->position());
  Hand->SetLocalScale({1, 1});
  // Runs in slow motion, so it counts real seconds. The shield button already works during this
  // wait.
  co_await RealSeconds(kHandDelay);
  ShowHand(true);
  Hand_Animator->Play("Hand_Click", 0, 0);
}

void Training::StartTrainingStep3() {
  // If the shield is pressed 0.4 seconds into the hand delay, step 2 would otherwise show the hand
  // again 0.6 seconds after step 3 hid it.
  StopRoutine(step2_);
  step3_ = StartRoutine(TrainingStep3());
}

Routine Training::TrainingStep3() {
  // Turned off first, so a second press cannot start this step again.
  SetInteractable(pos_Shield.get(), false);
  UnlockTouch();
  ShowHand(false);
  co_await RealSeconds(kStep3Delay);
  LockTouch();
  if (PlayerClient* player = PlayerClient::instance.get()) player->SetFreeBomb();
  SetInteractable(pos_Bomb.get(), true);
  PlaceWidgetAt(*Hand, pos_Bomb->position());
  Hand->SetLocalScale({1, kHandFromAboveY});
  ShowHand(true);
  Hand_Animator->Play("Hand_Click", 0, 0);
}

void Training::TrainDone() { StartRoutine(Closing()); }

Routine Training::Closing() {
  Engine::prefs().SetInt(kDoneKey, 1);
  StopRoutine(step3_);
  // Cleared before the wait, so Running is false and further presses are ignored during the 3
  // seconds that remain.
  if (instance.get() == this) instance.reset();
  bt_pause->interactable = true;
  ShowHand(false);
  UnlockTouch();
  co_await Seconds(kDoneDelay);
  if (PlayerClient* player = PlayerClient::instance.get()) player->CheckShieldBomb();
}

}  // namespace sw
