// Calls from the home screen's navigation into the panels built beside it: level select, the guide, the lucky
// wheel and boxes, and the online lobbies, profile and leaderboard. home_links.cpp binds each entry to the panel
// that serves it; tests may replace them. An empty call is skipped; an empty question answers as a closed or
// absent panel would.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace sw {

class Object;

struct HomeLinks {
  // Level select.
  static inline std::function<bool(int difficulty)> checkDifficultlyCanClick;
  static inline std::function<void(bool unlocked)> setUnlockCrazy;
  static inline std::function<void()> saveDifficultlyLevel, checkStatusMission, checkTotalItem, showHandShop,
      showHandUpgrade, dialogComingSoon, cancelBuyItemDialog;
  // The planet last tapped: 0 or more a campaign planet, below 0 a mini level.
  static inline std::function<int()> lastClickPlanet;
  // True when the selected level's star requirement is unmet (level select then shows its own dialog).
  static inline std::function<bool()> levelRequireStarUnmet;
  static inline std::function<bool()> isPassPreviousMiniLevel;
  // The label of the selected mini level.
  static inline std::function<std::string()> miniLevelLabel;
  // The boss-event pop-up, when level select has one.
  static inline std::function<Object*()> popUpBossEvent;

  // Lucky wheel and boxes.
  static inline std::function<void()> checkTicketSpin;
  // The end of a spin: every wheel button usable again and the wheel no longer spinning.
  static inline std::function<void()> endWheelSpin;
  static inline std::function<bool()> isWheelSpinning, isOpeningBox;

  // The guide's blocking layer and mask, when shown.
  static inline std::function<bool()> guideBlocksBackKey, guideMaskShown;

  // Online lobbies, profile and leaderboard (a later release).
  static inline std::function<void()> leaveDuelRoom, refreshDuelProfile, closeProfile, showSummoner, closeSummoner,
      cancelCampaignSearch;
  // Shows the duel page's loading bar (true) or its bet view (false), and the arena lobby's loading bar.
  static inline std::function<void(bool loading)> duelLoading, arenaLoading;
  static inline std::function<void(int arenaIndex)> showDirectToArena;
  // Opens the login panel, remembering the command to send again once signed in.
  static inline std::function<void(const std::string& tryOpen)> openLogin;
  static inline std::function<void(const std::string& board)> openLeaderboard;
  static inline std::function<bool()> profilePopupShown, profileUpdatePopupShown;
  static inline std::function<bool()> realtimeConnected;
  static inline std::function<void()> reconnectRealtime;
  // Restoring the hangar after a ship trial: selects the ship on the main or tiny hangar page.
  static inline std::function<void(int ship)> selectMainShip, selectTinyShip;
};

// Runs a call when it is set.
template <class F, class... Args>
void CallLink(const F& link, Args&&... args) {
  if (link) link(std::forward<Args>(args)...);
}
// Asks a question, or gives `fallback` while nobody answers it.
template <class R, class F, class... Args>
R AskLink(const F& link, R fallback, Args&&... args) {
  return link ? static_cast<R>(link(std::forward<Args>(args)...)) : fallback;
}

}  // namespace sw
