// What the opening and closing of a run needs from the level runner, the tutorials, the co-operative and duel
// layers, the home screen's counters, the leaderboard service and the game modes. Each owner sets its entries
// when it is created; while an entry is empty its call is skipped and its question reads as the neutral answer
// given beside it (never an invented result).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sw {

// The record sent to the leaderboard service after a run.
struct PlayerUploadModel {
  std::string player_id, player_name;
  int score_campaign = 0, star_campaign = 0, golds = 0, gems = 0;
  int endless_score_weekly = 0, boss_score_weekly = 0, current_level = 0;
  std::string current_main_ship, current_tiny_ship, all_active_main_ships, all_active_tiny_ships;
  std::string avatar_url;
  int avatar_id = 0, vip_index = 0;
};

// One star mission of a mini level.
struct MiniLevelMission {
  std::string detail_localized_key;
  int reward = 0;
  bool complete = false;
};
// The three star missions of one mini-level difficulty.
struct MiniLevelDifficult {
  MiniLevelMission star1, star2, star3;
};
// One mini level's saved progress.
struct MiniLevelEntry {
  int id = 0, require_unlock_level = 0, last_difficult_chosen = 0;
  std::vector<MiniLevelDifficult> difficults;
};

// One endless mission as the pause menu and the defeat dialog show it.
struct EndlessMissionRow {
  std::string detail, t_key;
  int progress = 0, require = 0;
};

// The challenge's modifiers and mode, as chosen before the battle.
struct ChallengeState {
  int clMode = 0;
  bool IsNoRevival = false, IsLockTinyshipSkills = false, IsGainEnemies = false, IsImpactLockWeapon = false;
};

struct EndGameLinks {
  // The level runner. Answers while empty: not passed, 0 kills of 0 enemies, damaged, 0 %.
  static inline std::function<bool()> passLevel;
  static inline std::function<void(bool)> setPassLevel;
  static inline std::function<int()> totalEnemyKilled, totalEnemyInGame;
  static inline std::function<void(int)> setTotalEnemyKilled;
  static inline std::function<bool()> unDamaged;
  static inline std::function<int()> percentCoinCollected;
  static inline std::function<int()> challengePercentDestroy;
  static inline std::function<bool()> initializedSpawnItem;
  static inline std::function<void()> spawnLockWeaponOrb;
  static inline std::function<ChallengeState()> challenge;
  // Hands the challenge's result back to the home screen (`visibleOnScreen`, `isWin`).
  static inline std::function<void(bool visibleOnScreen, bool isWin)> challengeResult;
  // `visibleOnScreen` alone, set by the end actions.
  static inline std::function<void(bool)> challengeVisible;

  // Tutorials. While empty: no training runs.
  static inline std::function<bool()> trainingRunning;
  static inline std::function<void()> startTraining, stopTraining;
  static inline std::function<void()> endOnboarding;
  // Whether the onboarding's ship takes hits in full (its boss's laser has come on). While empty: not yet.
  static inline std::function<bool()> onboardingHurt;
  static inline std::function<void(const std::string& key, bool slowMotion, float decay)> showConversationText;

  // Co-operative play. While empty the partner counts as down.
  static inline std::function<bool()> partnerDown;
  static inline std::function<void()> sendRevivePlayer, leaveRoom;
  static inline std::function<void(bool isWin)> summaryBossEventTeam;
  // Duels and arenas: whether the local match still runs; publishing the live figures; the end hand-off with
  // run gold, score and destroyed percentage.
  static inline std::function<bool()> pvpBattleOpen;
  static inline std::function<void(int gold, int score)> publishPvp;
  static inline std::function<void(int gold, int score, int destroyPercent)> pvpFinished;

  // Home-screen counters and services.
  static inline std::function<void(const std::string&key, int value)> achievement, achievementStage, dailyQuest;
  // The VIP level, and whether its row doubles the run's gold. While empty: level 0.
  static inline std::function<int()> vipIndex;
  static inline std::function<bool(int vip)> vipDoublesGold;
  static inline std::function<void(const PlayerUploadModel&, std::function<void()> onSuccess)> submitPlayerInfo;
  // Mini levels' saved progress; the label ("I" to "X") of a mini-level number.
  static inline std::function<std::vector<MiniLevelEntry>()> loadMiniLevels;
  static inline std::function<void(const std::vector<MiniLevelEntry>&)> saveMiniLevels;
  static inline std::function<std::string(int)> miniLevelLabel;
  // Endless missions in the order easier kills, bosses, harder kills; adding progress by mission title.
  static inline std::function<std::vector<EndlessMissionRow>()> endlessMissions;
  static inline std::function<void(int title, int amount)> endlessSetConquest;
  // The support ship: stops and flies off the top when one is active.
  static inline std::function<void()> supportShipLeave;
};

}  // namespace sw
