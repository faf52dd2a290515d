// Every analytics event of the game: generic senders for literal event names, and one sender per recurring game
// event that builds its name and parameter text from game data.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sw {

// Static senders with no state; the analytics service queues and keeps what they send.
struct FireBaseLogEvent {
  using Parameter = std::pair<std::string, std::string>;

  static void LogEventNoParameter(std::string_view eventName);
  static void LogEventFloatParameter(std::string_view eventName, std::string_view parameterName, float value);
  static void LogEventStringParameter(std::string_view eventName, std::string_view parameterName,
                                      std::string_view value);
  static void LogEventParameters(std::string_view eventName, const std::vector<Parameter>& parameters);

  static void EventStartCampaign(int level, int difficulty);
  static void EventCampaignWin(int level, int difficulty);
  static void EventCampaignLose(int level, int difficulty, int ship, int upgrade);
  static void EventStartMiniLevel(int level, int difficulty);
  static void EventMiniLevelWin(int stars, int level);
  static void EventMiniLevelLose(int stars, int level);
  // `mode` is the challenge mode (0 PROTECT, 1 RESCUE, 2 DISORIENTATION, 3 ZOMBIE), then its four modifiers.
  static void EventStartChallenge(int mode, bool noRevival, bool lockSkills, bool gainEnemies, bool lockWeaponOnImpact);
  static void EventChallengeWin(int mode, bool noRevival, bool lockSkills, bool gainEnemies, bool lockWeaponOnImpact);
  static void EventChallengeLose(int mode, bool noRevival, bool lockSkills, bool gainEnemies, bool lockWeaponOnImpact);
  static void EventPlayBoss(int level, int difficulty);
  static void EventPlayEndlessBoss(int count);
  static void EventPlayEndlessBossDone(int count);
  static void EventPlaySession(int count);
  static void EventRewardedVideoTimes(int count);
  static void EventTotalSpin(int count);
  static void EventActionDailyGift(int day);
  static void EventInterstitialOpen();
  static void EventInterstitialClick();

  // The milestone rule of the counted events: `counted` with the count on every 5th occurrence up to `limit`,
  // `overEvent` (no parameters) on every occurrence beyond it, nothing otherwise.
  static void LogMilestone(int count, int limit, void (*counted)(int), std::string_view overEvent);
  // Adds one to the whole-number preference `countKey` and applies the milestone rule; returns the new count.
  static int CountMilestone(std::string_view countKey, int limit, void (*counted)(int), std::string_view overEvent);

  // "NORMAL", "HARD", "CRAZY" for 0, 1, 2; empty for any other difficulty.
  static std::string DifficultyName(int difficulty);
  static std::string ChallengeModeName(int mode);
};

}  // namespace sw
