// Constants fixed when the game is built, and the few values that start from a built-in figure and are replaced
// while the game runs (the enemy health factors of each loaded wave document).
#pragma once

#include <array>
#include <string>

namespace sw {

// The build's numbers: ship counts, the first-play grant, level counts, base healths and the reward countdowns.
struct GameConfig {
  static constexpr int maxMainShip = 10;
  static constexpr int maxTinyShip = 8;

  // The first-play grant.
  static constexpr int bonusGold = 20000;
  static constexpr int bonusGem = 200;
  static constexpr int bonusStar = 0;
  static constexpr int bonusTicket = 2;
  static constexpr int bonusCommonbox = 2;
  static constexpr int bonusEpicbox = 1;
  static constexpr int bonus_x3upgrade = 1;
  static constexpr int bonus_double_coin = 1;
  static constexpr int bonus_magnet = 1;
  static constexpr int bonus_double_health = 1;
  static constexpr int bonus_shield = 1;
  static constexpr int bonus_bomb = 1;

  static constexpr int TotalLevelUnlock = 52;
  // The level number after the last one; selecting it shows the coming-soon dialog.
  static constexpr int LevelComingSoon = 53;
  // Most stored shields and bombs taken into one battle.
  static constexpr int maxShield = 3;
  static constexpr int maxBomb = 3;
  static constexpr int BaseHealthEndLess = 900;
  static constexpr int BaseHealthEnmyTrial = 200;
  static constexpr int BaseHealthSupportShip = 200;
  static constexpr int maxPlayerRevenge = 10;
  // A lobby broadcast counts only when its game version equals this.
  static constexpr int GameVersionCode = 105;

  // Seconds of the six free-reward countdowns.
  static constexpr int time_interval_1 = 120;
  static constexpr int time_interval_2 = 180;
  static constexpr int time_interval_3 = 1200;
  static constexpr int time_interval_4 = 600;
  static constexpr int time_interval_5 = 60;
  static constexpr int time_interval_6 = 600;

  // Identifiers of the ads services for this deployment: application and rewarded-unit ids for Android and for
  // the other phone platform, and two placements of the second network.
  static constexpr const char* adAppIdAndroid = "starwake-android";
  static constexpr const char* adRewardedUnitAndroid = "starwake-android-rewarded";
  static constexpr const char* adAppIdOther = "starwake-other";
  static constexpr const char* adRewardedUnitOther = "starwake-other-rewarded";
  static constexpr const char* adSecondNetworkPlacement1 = "starwake-rewarded-1";
  static constexpr const char* adSecondNetworkPlacement2 = "starwake-rewarded-2";

  // Damage of the enemy projectile kinds by entry 1 to 4; entry 0 is not used.
  static inline std::array<int, 5> DamageBulletEnemy{100, 60, 35, 27, 22};
  // Enemy health factors of hard and crazy; each wave document that is loaded puts its own in their place.
  static inline float IncreaseHealthHard = 3.0f;
  static inline float IncreaseHealthCrazy = 5.0f;
  // Index in the level table of the level whose unlocking ends the guiding hints.
  static inline int LevelStopGuideTrain = 2;
  static inline bool bOnboardingOn = true;
  // A level to test in place of the chosen one, and its base health; empty and 0 in a shipped build.
  static inline std::string testLevelName;
  static inline int baseHealthTest = 0;
};

}  // namespace sw
