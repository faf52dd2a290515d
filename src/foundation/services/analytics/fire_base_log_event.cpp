#include "foundation/services/analytics/fire_base_log_event.hpp"

#include <fmt/format.h>

#include "foundation/state/checked_math.hpp"
#include "foundation/state/kzv_prefs.hpp"
#include "platform/services/analytics.hpp"

namespace sw {
namespace {

constexpr const char* kLevelStatus = "level_status";
constexpr const char* kStarCollected = "star_collected";
constexpr const char* kParameterCount = "parameter_count";
// Counted events go out on every this-many-th occurrence up to their limit.
constexpr int kMilestoneStep = 5;

void Send(std::string_view name, std::vector<Analytics::Parameter> parameters = {}) {
  Analytics::Shared().Log(name, parameters);
}

void LevelStatus(std::string_view event, std::string_view format, int level, int difficulty) {
  FireBaseLogEvent::LogEventStringParameter(
      event, kLevelStatus, fmt::format(fmt::runtime(format), level, FireBaseLogEvent::DifficultyName(difficulty)));
}

void Stars(std::string_view event, int stars, int level) {
  FireBaseLogEvent::LogEventStringParameter(event, kStarCollected,
                                            fmt::format("Collected_{0}_star_level_{1}", stars, level));
}

void Count(std::string_view event, int count) {
  FireBaseLogEvent::LogEventStringParameter(event, kParameterCount, std::to_string(count));
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

void Challenge(std::string_view event, int mode, bool noRevival, bool lockSkills, bool gainEnemies,
               bool lockWeaponOnImpact) {
  FireBaseLogEvent::LogEventParameters(event, {{"challenge_mode", FireBaseLogEvent::ChallengeModeName(mode)},
                                               {"challenge_no_revival", TrueFalse(noRevival)},
                                               {"challenge_lock_skills", TrueFalse(lockSkills)},
                                               {"challenge_gain_enemies", TrueFalse(gainEnemies)},
                                               {"challenge_lock_weapon_on_impact", TrueFalse(lockWeaponOnImpact)}});
}

}  // namespace

void FireBaseLogEvent::LogEventNoParameter(std::string_view eventName) { Send(eventName); }

void FireBaseLogEvent::LogEventFloatParameter(std::string_view eventName, std::string_view parameterName, float value) {
  Send(eventName, {{std::string(parameterName), static_cast<double>(value)}});
}

void FireBaseLogEvent::LogEventStringParameter(std::string_view eventName, std::string_view parameterName,
                                               std::string_view value) {
  Send(eventName, {{std::string(parameterName), std::string(value)}});
}

void FireBaseLogEvent::LogEventParameters(std::string_view eventName, const std::vector<Parameter>& parameters) {
  std::vector<Analytics::Parameter> sent;
  for (const auto& [name, value] : parameters) sent.emplace_back(name, value);
  Send(eventName, std::move(sent));
}

std::string FireBaseLogEvent::DifficultyName(int difficulty) {
  switch (difficulty) {
    case 0:
      return "NORMAL";
    case 1:
      return "HARD";
    case 2:
      return "CRAZY";
    default:
      return "";
  }
}

std::string FireBaseLogEvent::ChallengeModeName(int mode) {
  static constexpr const char* kNames[] = {"PROTECT", "RESCUE", "DISORIENTATION", "ZOMBIE"};
  // A mode outside the list is written as its number.
  return mode >= 0 && mode < 4 ? kNames[mode] : std::to_string(mode);
}

void FireBaseLogEvent::EventStartCampaign(int level, int difficulty) {
  LevelStatus("event_start_campaign", "play_level_{0}_difficult_{1}", level, difficulty);
}
void FireBaseLogEvent::EventCampaignWin(int level, int difficulty) {
  LevelStatus("event_campaign_win", "level_{0}_difficult_{1}", level, difficulty);
}
void FireBaseLogEvent::EventCampaignLose(int level, int difficulty, int ship, int upgrade) {
  LogEventStringParameter("event_campaign_lose", kLevelStatus,
                          fmt::format("failed_level_{0}_difficult_{1}_use_ship_{2}_upgrade_{3}", level,
                                      DifficultyName(difficulty), ship, upgrade));
}
void FireBaseLogEvent::EventStartMiniLevel(int level, int difficulty) {
  LevelStatus("event_start_minilevel", "play_level_{0}_difficult_{1}", level, difficulty);
}
void FireBaseLogEvent::EventMiniLevelWin(int stars, int level) { Stars("event_minilevel_win", stars, level); }
void FireBaseLogEvent::EventMiniLevelLose(int stars, int level) { Stars("event_minilevel_lose", stars, level); }

void FireBaseLogEvent::EventStartChallenge(int mode, bool noRevival, bool lockSkills, bool gainEnemies,
                                           bool lockWeaponOnImpact) {
  Challenge("event_start_challenge", mode, noRevival, lockSkills, gainEnemies, lockWeaponOnImpact);
}
void FireBaseLogEvent::EventChallengeWin(int mode, bool noRevival, bool lockSkills, bool gainEnemies,
                                         bool lockWeaponOnImpact) {
  Challenge("event_challenge_win", mode, noRevival, lockSkills, gainEnemies, lockWeaponOnImpact);
}
void FireBaseLogEvent::EventChallengeLose(int mode, bool noRevival, bool lockSkills, bool gainEnemies,
                                          bool lockWeaponOnImpact) {
  Challenge("event_challenge_lose", mode, noRevival, lockSkills, gainEnemies, lockWeaponOnImpact);
}

void FireBaseLogEvent::EventPlayBoss(int level, int difficulty) {
  LevelStatus("action_play_boss_level", "level_{0}_difficult_{1}", level, difficulty);
}
void FireBaseLogEvent::EventPlayEndlessBoss(int count) { Count("action_play_endless_boss", count); }
void FireBaseLogEvent::EventPlayEndlessBossDone(int count) { Count("action_play_endless_boss_done", count); }
void FireBaseLogEvent::EventPlaySession(int count) { Count("action_play_session", count); }
void FireBaseLogEvent::EventRewardedVideoTimes(int count) { Count("action_rewarded_video_times", count); }
void FireBaseLogEvent::EventTotalSpin(int count) { Count("action_total_spin", count); }
void FireBaseLogEvent::EventActionDailyGift(int day) {
  // The event's name is spelt as the dashboards know it.
  LogEventStringParameter("acion_daily_gift", "day_parameter", std::to_string(day));
}
void FireBaseLogEvent::EventInterstitialOpen() { LogEventNoParameter("on_interstitial_open"); }
void FireBaseLogEvent::EventInterstitialClick() { LogEventNoParameter("on_interstitial_click"); }

void FireBaseLogEvent::LogMilestone(int count, int limit, void (*counted)(int), std::string_view overEvent) {
  if (count > limit)
    LogEventNoParameter(overEvent);
  else if (count % kMilestoneStep == 0)
    counted(count);
}

int FireBaseLogEvent::CountMilestone(std::string_view countKey, int limit, void (*counted)(int),
                                     std::string_view overEvent) {
  int count = AddClamped(KZVPrefs::GetInt(countKey), 1);
  KZVPrefs::SetInt(countKey, count);
  LogMilestone(count, limit, counted, overEvent);
  return count;
}

}  // namespace sw
