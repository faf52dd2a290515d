// The shared vocabulary of the realtime modes: the local and the other player's records, their match and live
// figures, the one-byte payload keys, the event codes and the game types.
#pragma once

#include <cstdint>
#include <string>

namespace sw {

// Game types of online matches, carried as an int.
enum PvPConstant : int {
  PvPGameType_Normal = 100,
  PvPGameType_Hot = 101,
  PvPGameType_Revenge = 102,
  ArenaGameType = 103,
  CampaignTeamGameType = 104,
  BossEventTeamGameType = 105,
  Summoner = 106,
  PvPMaxPlayer = 2,
};

// One player's match settings and battle state.
struct Battle {
  // Room-property keys.
  static constexpr const char* GAME = "game";
  static constexpr const char* GOLDS = "golds";
  static constexpr const char* GEMS = "gems";
  static constexpr const char* ARENA_INDEX = "arena_index";
  static constexpr const char* ARENA_LEVEL = "arena_level";
  static constexpr const char* CAMPAIGN_LEVEL = "campaign_level";
  static constexpr const char* CAMPAIGN_DIFFICULT = "campaign_difficult";
  static constexpr const char* PLAYER_TYPE = "p_type";
  static constexpr const char* PASSWORD = "passwd";
  static constexpr const char* GAMEVERSION = "gameversion";
  static constexpr const char* PLAYING = "play";
  // Battle states.
  static constexpr int BATTLE_OPEN = 0;
  static constexpr int BATTLE_FINISHING = 1;
  static constexpr int BATTLE_FINISHED = 2;

  int gameType = PvPGameType_Normal;
  int gems = 0;
  int golds = 0;
  int arena_index = 0;
  int arena_level = 0;
  int arena_supportitem = 0;
  uint8_t maxPlayers = PvPMaxPlayer;
  int level = 1;
  int state = BATTLE_OPEN;
  std::string Room = "<Room_name>";
  int levelDifficult = 0;
  int arenaBossID = -1;

  // Copies level, difficulty, state, bets, room and arena; not the game type, support item, size or boss.
  void Clone(const Battle& battle);
  // Clears the match settings; the game type and the room size stay.
  void Reset();
};

// The live figures of one player in a duel, arena or summon-war battle.
struct PvPInfo {
  int health = 100;  // percent of the start health
  int booster = 0;
  int score = 0;
  int destroyEnemyPercent = 0;
  int gold = 0;
  int seqNo = 0;  // on the opponent: the last live update accepted
  int life = 3;

  void Reset() { *this = PvPInfo{}; }
};

// One player's realtime identity and match state.
class KZVPlayer {
 public:
  // Keys of every realtime payload table.
  struct KZVPlayerEventKey {
    static constexpr uint8_t PlayerPositionX = 0;
    static constexpr uint8_t PlayerPositionY = 1;
    static constexpr uint8_t PlayerName = 2;
    static constexpr uint8_t PlayerId = 3;
    static constexpr uint8_t PlayerMainShip = 4;
    static constexpr uint8_t PlayerTinyShip = 5;
    static constexpr uint8_t PlayerHealth = 6;
    static constexpr uint8_t PlayerBooster = 7;
    static constexpr uint8_t PlayerScore = 8;
    static constexpr uint8_t PlayerGold = 9;
    static constexpr uint8_t PlayerDestroyEnemy = 10;
    static constexpr uint8_t PlayerTeamDied = 11;
    static constexpr uint8_t Invite_Bet_Golds = 12;
    static constexpr uint8_t Invite_Bet_Gems = 13;
    static constexpr uint8_t RoomName = 14;
    static constexpr uint8_t RoomProperties = 15;
    static constexpr uint8_t PlayerLoading = 16;
    static constexpr uint8_t PvPLevel = 17;
    static constexpr uint8_t PlayerDied = 18;
    static constexpr uint8_t PlayerWin = 19;
    static constexpr uint8_t MyData = 20;
    static constexpr uint8_t PvPLevelDifficult = 21;
    static constexpr uint8_t OppData = 22;
    static constexpr uint8_t PlayerAvatarUrl = 23;
    static constexpr uint8_t PlayerAvatarId = 24;
    static constexpr uint8_t PlayerSequenceNumber = 25;
    static constexpr uint8_t ArenaIndex = 26;
    static constexpr uint8_t ArenaLevel = 27;
    static constexpr uint8_t SupportItem = 28;
    static constexpr uint8_t ArenaBossId = 29;
    static constexpr uint8_t Vip_Index = 30;
    static constexpr uint8_t PlayerLife = 31;
  };

  // Event codes of battles.
  enum PvPEventCode : uint8_t {
    PvPEventCode_LevelPvP = 101,
    PvPEventCode_CustomData = 111,
    PvPEventCode_PlayerDied = 113,
    PvPEventCode_PlayerReplay = 115,
    PvPEventCode_Loading = 120,
    PvPEventCode_Finished = 125,
    PvPEventCode_Finished_Confirmation = 130,
    PvPEventCode_PlayerReplay_Confirmation = 131,
  };
  enum ArenaEventCode : uint8_t { ArenaEventCode_DataArena = 119 };

  // Player-property keys and the team values.
  static constexpr const char* NICK = "nick";
  static constexpr const char* AVATAR_ID = "avatar_id";
  static constexpr const char* AVATAR_URL = "avatar_url";
  static constexpr const char* MAIN_SHIP = "main_ship";
  static constexpr const char* TINY_SHIP = "tiny_ship";
  static constexpr const char* LEVEL_DIFFICULT = "level_dif";
  static constexpr const char* LEVEL = "level";
  static constexpr const char* BOSSID = "boss_id";
  static constexpr const char* VIP_INDEX = "vip_index";
  static constexpr const char* KEY_TEAM = "team";
  static constexpr const char* TEAM_BLUE = "blue";
  static constexpr const char* TEAM_RED = "red";
  // The switch of the realtime client's optional debug lines.
  static constexpr bool IS_TEST = false;

  // The local player's record and the other player's, made on first use and never replaced.
  static KZVPlayer& PlayerData();
  static KZVPlayer& Opponent();

  // Copies the identity: ships, avatar, name, id and VIP level.
  void Clone(const KZVPlayer& player);
  // Clears the match state of `player` and keeps its identity.
  static void Reset(KZVPlayer& player);

  ::sw::PvPInfo PvPInfo;
  ::sw::Battle Battle;
  bool GotInvite = false;
  int MainShip = 0;
  int TinyShip = 0;
  int AvatarId = 0;
  std::string AvatarUrl = "1";
  std::string Nick = "KZV";
  std::string PlayerId = "<player_id>";
  int isDied = 0;
  int isWin = 0;
  bool IsRevenge = false;
  int VIPIndex = 0;
};

}  // namespace sw
