// The run state of the process: what is being played, with which options, and the flags that carry a decision
// from one scene to the next. Nothing here is saved; every launch starts from the values below.
#pragma once

#include "foundation/state/play_mode.hpp"

namespace sw {

class KZVPlayer;

// Plain static values that every scene reads and writes; main thread only.
class StaticVariable {
 public:
  StaticVariable() = delete;

  // The current game mode. Setting it writes one debug line with the mode's name, even when it is unchanged.
  static PlayMode playmode() { return _playMode; }
  static void SetPlaymode(PlayMode mode);
  // The mode of the last battle started, and the online mode a lobby is searching for.
  static inline PlayMode playmodeBefore = PlayMode::CAMPAIGN_NORMAL;
  static inline PlayMode tempPlaymode = PlayMode::CAMPAIGN_NORMAL;

  // Campaign level, 1-based.
  static inline int Selected_Level = 0;
  // 0 normal, 1 hard, 2 crazy.
  static inline int Choose_difficultly = 0;
  // The campaign level whose map and waves a duel uses.
  static inline int LVL_PVP = 10;
  // Steering mode, a copy of the preference "controltype".
  static inline int TouchControlType = 0;
  static inline bool isPause = false;
  // Seconds ships wait before their first shot of a battle.
  static inline float delayReady = 3.25f;

  // Ship indexes to fly instead of the selected ones (ship trial); -1 none.
  static inline int TestMainShip = -1;
  static inline int TestTinyShip = -1;
  // The boosters taken into the current battle.
  static inline bool bUsedDoubleHealth = false;
  static inline bool bUsedMagnet = false;
  static inline bool bUsedDoubleCoin = false;
  static inline bool bUsedBooster = false;
  static inline bool bUsedShield = false;
  static inline bool bUsedBomd = false;

  // Decisions handed from a battle's end to the home screen and level select, which clear them.
  static inline bool Is_winLevel = false;
  static inline bool UnlockNewLevel = false;
  static inline bool restartCurrentLevel = false;
  static inline bool playNextLevel = false;
  static inline bool showUpgradeHome = false;
  static inline bool bNotEnoughPower = false;
  static inline bool showNotEnoughPower = false;
  static inline bool isHideDialogInvite = false;
  static inline bool IsHelpOtherPlayer = false;
  static inline int CurrentHealthBossEvent = 0;
  // Holds, in its Battle, the arena index and level of the last arena battle; made on first use.
  static KZVPlayer& SaveInfoPlayer();

  // Ad state, kept by the ads glue. RewardVideo_Number says which offer a rewarded video pays for.
  static inline bool Showing_Interstitial = false;
  static inline bool Showing_RewardVideo = false;
  static inline bool WatchDoneRewardVideo = false;
  static inline bool Requested_Interstitial = false;
  static inline bool Requested_RewardVideo = false;
  static inline int RewardVideo_Number = 0;

  static constexpr int HUNDRED_PERCENT = 100;
  static constexpr int TOP_10 = 10;
  // Campaign levels with values of their own in the remote configuration.
  static constexpr int LVL_5 = 5;
  static constexpr int LVL_8 = 8;
  static constexpr int LVL_10 = 10;
  static constexpr int LVL_15 = 15;
  static constexpr int LVL_20 = 20;
  static constexpr int LVL_28 = 28;
  static constexpr int LVL_38 = 38;

 private:
  static inline PlayMode _playMode = PlayMode::CAMPAIGN_NORMAL;
};

}  // namespace sw
