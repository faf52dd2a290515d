// Keeps the six free-reward waits of the home screen: each remembers in the preferences when its wait began, shows
// its remaining time on its timer object while the home screen runs, and makes its reward available again when
// the wait is over.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine.hpp"

namespace sw {

class LuckyWheel;

class TimeCountDownManager : public Component {
 public:
  // Slots, 1-based, in the order of their timer objects.
  static constexpr int kWheelVideoSpin = 1;
  static constexpr int kWheelFreeSpin = 2;
  static constexpr int kFreeCommonBox = 3;
  static constexpr int kShop20Gems = 4;
  static constexpr int kShop5Gems = 5;
  static constexpr int kAchievement20Gems = 6;
  static constexpr int kSlotCount = 6;
  // Seconds each slot waits, by slot - 1.
  static constexpr std::array<int, kSlotCount> kDurations{120, 180, 1200, 600, 60, 600};

  static inline Ref<TimeCountDownManager> instance;

  // The wait of a slot in seconds; 0 outside 1 to 6.
  static int Duration(int slot);
  // "last_set_time" followed by the slot number.
  static std::string PrefKey(int slot);
  // Stores the present local time as the moment the slot's wait began.
  static void MarkStarted(int slot);

  // True when the slot's reward is available now. Starts, restarts or ends the slot's countdown on the way.
  bool Check_Time_Remaining(int slot);
  // Stops the slot's running countdown, if any; its timer object keeps its state and text.
  void StopThreatTimeCountDown(int slot);
  // Shows the remaining time on the slot's timer, once a real second, and runs the end action at zero.
  Routine StartCountDownTime(int slot, int secondsLeft);
  // Runs the end action of slots 1 to 6; other numbers do nothing.
  void CallBackCountDownDone(int slot);
  void CallBack1();
  void CallBack2();
  void CallBack3();
  void CallBack4();
  void CallBack5();
  void CallBack6();

  // The slot's timer object; null when the screen has none for it.
  Object* Timer(int slot) const;
  // Whether the slot has a countdown running now.
  bool counting(int slot) const;

  void Describe(Fields& f) override;

  // The timer objects, slot 1 first; the first child of each carries the remaining-time text. A slot past the end
  // of the list counts down without showing it.
  std::vector<Ref<Object>> time_gameobject;
  // The timer objects as paths from the home screen's root, for timers that live on other panels; read on wake
  // when the list above is empty.
  std::vector<std::string> timerPaths;
  // The wheel of the home screen; the wheel's own instance when none is set.
  Ref<LuckyWheel> luckywheel;

 protected:
  void OnWake() override;

 private:
  void HideTimer(int slot);
  std::array<RoutineHandle, kSlotCount> coroTimeCountDown;
};

}  // namespace sw
