// The online-reward side panel's controller: counts the seconds the game runs each day and opens four claims at
// 10, 20, 30 and 60 minutes (gold, gold, one and two common boxes), each once a day.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace sw {

class Button;
class Text;

class OnlineReward : public Component {
 public:
  static constexpr const char* kTimerKey = "onlinerewardtimer";
  static constexpr const char* kReceivedKey = "onlinerewardreceived";  // + milestone 1 to 4
  static constexpr int kMilestones = 4;
  // Seconds of play that open each milestone.
  static constexpr int kMilestoneSeconds[kMilestones] = {600, 1200, 1800, 3600};
  static constexpr int kGold1 = 1000, kGold2 = 2500, kBoxes3 = 1, kBoxes4 = 2;

  // The game clock's whole seconds at the last stop, shared with the battles' own count so that play time
  // carries between home visits and is counted once.
  static double& minusTimer();

  void StartCount();
  void StopCount();
  // The claim buttons, 0 to 3.
  void Claim(int index);
  // The same from a button, the index as text.
  void ClaimText(const std::string& index);
  // Shows the stored state in the cells; with `resetTimer` first clears the day's count and claims.
  void GetDefaults(bool resetTimer);
  static void SetPrefBool(std::string_view key, bool value);
  static bool GetPrefBool(std::string_view key);

  // The shown count: `timer` plus the game clock's whole seconds since the last stop.
  double CountedSeconds() const;
  double timer = 0;

  void Describe(Fields& f) override;

  Ref<Text> txtCountTimer;
  std::vector<Ref<Transform>> receivedObjects;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  Routine Count();
  void Tick();
  void CheckBtClaimAvailable();
  void ShowCount();

  std::vector<Ref<Button>> btnClaims;
  std::vector<Ref<Object>> receivedSymbols;
  RoutineHandle countRoutine_;
  bool counting_ = false;
};

// Sits on the online-reward panel and counts while the panel is shown.
class OnlineRewardUI : public Component {
 public:
  void Describe(Fields& f) override;
  Ref<OnlineReward> m_controller;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sw
