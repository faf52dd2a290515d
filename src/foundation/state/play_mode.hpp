// The game modes, one process-wide value at a time (see StaticVariable::playmode).
#pragma once

#include <string_view>

namespace sw {

enum class PlayMode : int {
  CAMPAIGN_NORMAL = 0,
  CAMPAIGN_HARD = 1,
  CAMPAIGN_CRAZY = 2,
  ONBOARDING = 3,
  TRIAL = 4,
  ENDLESS = 5,
  BOSS_EVENT = 6,
  PVP_MODE = 7,
  ARENA = 8,  // also while a summon-war battle runs
  CAMPAIGN_TEAM = 9,
  BOSSEVENT_TEAM = 10,
  SUMMONER = 11,  // the summon-war lobby
  CHALLENGE = 12,
  MINI_LEVEL = 13,
};

// The enumerator's own name ("CAMPAIGN_NORMAL"), or "?" for a value outside the list.
std::string_view PlayModeName(PlayMode mode);

}  // namespace sw
