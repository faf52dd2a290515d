/*
 * Turns a game mode into its printable name through a table indexed by the enumerator's number.
 */
#include "foundation/state/play_mode.hpp"

#include <array>

namespace sw {

std::string_view PlayModeName(PlayMode mode) {
  // The order must follow the enumerator values: ARENA is 8, so it stands ninth.
  static constexpr std::array<std::string_view, 14> kNames{
      "CAMPAIGN_NORMAL", "CAMPAIGN_HARD", "CAMPAIGN_CRAZY", "ONBOARDING",     "TRIAL",    "ENDLESS",   "BOSS_EVENT",
      "PVP_MODE",        "ARENA",         "CAMPAIGN_TEAM",  "BOSSEVENT_TEAM", "SUMMONER", "CHALLENGE", "MINI_LEVEL"};
  int index = static_cast<int>(mode);
  if (index < 0 || index >= static_cast<int>(kNames.size())) return "?";
  return kNames[index];
}

}  // namespace sw
