// The one-time touch training of the first campaign battle: steering, then the shield button, then the bomb
// button, taught with a pointing hand, slow motion and a touch lock.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"

namespace sw {

class Animator;
class Button;

// The battle's training; `instance` is set only while it is to run.
class Training : public Component {
 public:
  static constexpr float kStep1Delay = 1.5f;  // real seconds before the steering hint locks touch
  static constexpr float kStep2Delay = 4.f;   // real seconds of free flight before the shield hint
  static constexpr float kHandDelay = 1.f;    // real seconds before the hand shows on the shield button
  static constexpr float kStep3Delay = 5.f;   // real seconds of free flight before the bomb hint
  static constexpr float kDoneDelay = 3.f;    // game seconds before the buttons follow the boosters again
  // The hand's scale for the bomb button, mirrored top to bottom: that button sits at the screen's bottom edge,
  // where a hand hanging below it would be off the screen, so the hand points down at it from above.
  static constexpr float kHandFromAboveY = -1.f;
  static constexpr const char* kDoneKey = "traindone";

  static inline Ref<Training> instance;

  Ref<Transform> Hand;
  Ref<Transform> pos_Shield, pos_Bomb;
  Ref<Object> LockCanvas;
  Ref<Animator> Hand_Animator;
  Ref<Button> bt_pause;
  // Declared for the scene; nothing reads them.
  Ref<Transform> training_path1, training_path2, training_path3, player_transform;

  void Describe(Fields& f) override;

  // Called when the player's ship has entered.
  void StartTraining();
  // Called by the player's shield action.
  void StartTrainingStep3();
  // Called by the player's bomb action, and when the revive offer opens during the training.
  void TrainDone();
  // Whether a training is armed or running in this scene.
  static bool Running();

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  Routine TrainingStep1();
  Routine CheckPlayerTapToScreen();
  void StartTrainingStep2();
  Routine TrainingStep2();
  Routine TrainingStep3();
  Routine Closing();
  void LockTouch();
  void UnlockTouch();
  void SetInteractable(Transform* holder, bool on);
  void ShowHand(bool on);
  RoutineHandle step1_, step2_, step3_;
};

}  // namespace sw
