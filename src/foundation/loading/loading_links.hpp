// Calls from the loading scenes into the features around them: the run state and wallet, localisation, sound,
// analytics, server time, the home screen's sprite registry, the player service and the realtime client. Each
// entry is bound in loading_links.cpp to the feature that serves it; an entry that is still empty is skipped
// (calls) or answers as a fresh game would (values), so the loading scenes run before every feature exists.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/routine.hpp"
#include "platform/render/scene/sprite_name.hpp"

namespace sw {

class Loading;
class Text;

// The play modes that the loading scenes tell apart, by their run-state numbers.
enum class LoadingMode : int {
  CampaignNormal = 0,
  CampaignHard = 1,
  CampaignCrazy = 2,
  Onboarding = 3,
  BossEvent = 6,
  Duel = 7,
  Arena = 8,
  CampaignTeam = 9,
  BossEventTeam = 10,
};

// What a player panel shows of one player of an online match.
struct LoadingPlayer {
  std::string avatarUrl;  // empty: a built-in avatar
  int avatarId = 0;
  std::string nick;
  int mainShip = 0;
  int tinyShip = 0;
  int vipIndex = 0;
  int supportItem = 0;
};

// The match being loaded, as the arena panel needs it.
struct LoadingMatch {
  static constexpr int kSummonWar = 106;  // game type
  int gameType = 0;
  int arenaIndex = 0;
  int arenaLevel = 0;  // 0-based round
  int stakeGold = 0;
  int stakeGem = 0;
};

// The tables of the home screen's sprite registry that the player panels draw from.
enum class LoadingSprites { Avatar, MainShip, TinyShip, VipIcon, SupportItem };

struct LoadingLinks {
  // Run state.
  static inline std::function<int()> playMode;
  static inline std::function<void(int mode)> setPlayMode;
  static inline std::function<int()> difficulty;  // 0 normal, 1 hard, 2 crazy
  static inline std::function<bool()> onboardingOn;
  // Clears the pause flag and the two ad-request flags.
  static inline std::function<void()> clearRunFlags;
  // Sets the trial's ship overrides to none (-1).
  static inline std::function<void()> clearShipOverrides;

  // Wallet and scene switching.
  static inline std::function<void(int gold)> addGold;
  static inline std::function<void(int gems)> addGem;
  static inline std::function<void(const std::string& scene)> loadSceneName;

  // First-start services.
  static inline std::function<void()> initVip;
  static inline std::function<void()> initLocalisation;
  static inline std::function<void()> playHomeMusic;
  static inline std::function<void(const std::string& event, const std::string& key, const std::string& value)>
      attributionEvent;
  // Sets a text to the string resource of a key, in the language's font.
  static inline std::function<void(Text& text, const std::string& key, bool bold)> setLocalizedText;
  // The boss-mode text of a key; empty when there is none.
  static inline std::function<std::string(const std::string& key)> localized;
  static inline std::function<bool()> networkAvailable;
  // Asks the server's time and, when it arrives, keeps it as the cached server time; runs as a routine of the
  // caller.
  static inline std::function<Routine()> fetchServerTime;

  // Sprites for the player and arena panels.
  static inline std::function<const std::vector<SpriteName>*(LoadingSprites table)> spriteTable;
  static inline std::function<std::optional<SpriteName>()> summonerIcon, arenaSprite, levelArenaSprite;
  // The name of an arena of the arena document, none for an index outside it.
  static inline std::function<std::optional<std::string>(int arenaIndex)> arenaName;
  // Downloads a picture and calls back with it, or with none on any failure.
  static inline std::function<void(const std::string& url, std::function<void(std::optional<SpriteName>)>)>
      downloadPicture;

  // Renders the game at this size, full screen.
  static inline std::function<void(int width, int height)> setResolution;

  // Realtime client.
  static inline std::function<void(Loading&)> listen, stopListening;
  static inline std::function<void(int percent)> sendLoading;
  static inline std::function<void()> sendArenaInfo;
  static inline std::function<void()> leaveRoom;
  // Resets the local player's and the opponent's match records.
  static inline std::function<void()> resetPlayers;
  static inline std::function<LoadingPlayer(bool opponent)> player;
  static inline std::function<LoadingMatch()> match;
};

}  // namespace sw
