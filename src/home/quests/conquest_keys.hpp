// The catalogue keys of the daily quests and the achievements: each key's text is its own name, and its
// catalogue number is its place in the list.
#pragma once

#include <array>
#include <string_view>

namespace sw {

// The daily quests' keys. String2Id turns a key into the index of its record in the player's
// document, so "Win5Game", at place 4, counts on the fifth quest.
struct DailyQuestKey {
  // The order is part of the saved data: a key put in the middle would send the later keys'
  // reports to the wrong records of documents already stored. New keys belong at the end, matching
  // the template, and the array's size has to grow with them.
  static constexpr std::array<std::string_view, 23> kKeys = {
      "Destroy1000Enemies",  "Destroy3000Enemies", "Destroy1Bosses",
      "Destroy2Bosses",      "Win5Game",           "Use3Booster",
      "Use5Booster",         "UpgradeMainShip3",   "UpgradeMainShip5",
      "UpgradeTinyShip3",    "UpgradeTinyShip5",   "TotalPlayed3Times",
      "TotalPlayed5Times",   "WatchVideo",         "ShareFacebook1Times",
      "ShareFacebook5Times", "PlayHardMode",       "PlayCrazyMode",
      "SpinLuckyWheel",      "UseX2Gold",          "UseBomb",
      "WinHardMode",         "WinCrazyMode"};
  // Each name is a view of its table entry, so callers can avoid spelling the text themselves. The
  // indices are written by hand and must follow any change in the table.
  static constexpr std::string_view Destroy1000Enemies = kKeys[0], Destroy3000Enemies = kKeys[1],
                                    Destroy1Bosses = kKeys[2], Destroy2Bosses = kKeys[3], Win5Game = kKeys[4],
                                    Use3Booster = kKeys[5], Use5Booster = kKeys[6], UpgradeMainShip3 = kKeys[7],
                                    UpgradeMainShip5 = kKeys[8], UpgradeTinyShip3 = kKeys[9],
                                    UpgradeTinyShip5 = kKeys[10], TotalPlayed3Times = kKeys[11],
                                    TotalPlayed5Times = kKeys[12], WatchVideo = kKeys[13],
                                    ShareFacebook1Times = kKeys[14], ShareFacebook5Times = kKeys[15],
                                    PlayHardMode = kKeys[16], PlayCrazyMode = kKeys[17], SpinLuckyWheel = kKeys[18],
                                    UseX2Gold = kKeys[19], UseBomb = kKeys[20], WinHardMode = kKeys[21],
                                    WinCrazyMode = kKeys[22];
  // The catalogue number of a key, or -1 for any other text.
  static int String2Id(std::string_view key);
};

// The achievements' keys, numbered apart from the daily quests': the same number means a different
// record in each.
struct AchievementKey {
  // The same rule of order holds here, and the manager also matches its rows to these places.
  static constexpr std::array<std::string_view, 8> kKeys = {
      "DestroyEnemies",  "DestroyBosses",      "TotalCollectedStars", "UpgradeMainShip",
      "UpgradeTinyShip", "CompleteToTheStage", "TotalPlayedTimes",    "UseNuclearBomb"};
  static constexpr std::string_view DestroyEnemies = kKeys[0], DestroyBosses = kKeys[1], TotalCollectedStars = kKeys[2],
                                    UpgradeMainShip = kKeys[3], UpgradeTinyShip = kKeys[4],
                                    CompleteToTheStage = kKeys[5], TotalPlayedTimes = kKeys[6],
                                    UseNuclearBomb = kKeys[7];
  // Gives -1 for an unknown key, which the counters' range checks refuse.
  static int String2Id(std::string_view key);
};

}  // namespace sw
