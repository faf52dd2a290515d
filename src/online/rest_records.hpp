// The records of the player service's wire format, field by field in the order they travel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/content/fields.hpp"

namespace sw {

// Body of PostLogin.
struct UploadPlayerData {
  std::string player_id, player_name, avatar_url;
  int login_type = 0, avatar_id = 0;
  void Describe(Fields& f) {
    f("player_id", player_id)("login_type", login_type)("player_name", player_name)("avatar_url", avatar_url)(
        "avatar_id", avatar_id);
  }
};

// What the answer of PostLogin may carry: the session ticket of the player's id, which the room server asks for.
struct LoginAnswer {
  std::string session_ticket;
  void Describe(Fields& f) { f("session_ticket", session_ticket); }
};

// Body of PostPvPInfo.
struct UploadPVPData {
  std::string player_id;
  int win = 0, golds = 0, gems = 0, pvp_score = 0;
  void Describe(Fields& f) {
    f("player_id", player_id)("win", win)("golds", golds)("gems", gems)("pvp_score", pvp_score);
  }
};

// Body of PostArenaInfo.
struct UploadArenaData {
  std::string player_id;
  int arena_score = 0, arena_round = 0, arena_index = 0, win = 0;
  void Describe(Fields& f) {
    f("player_id", player_id)("arena_score", arena_score)("arena_round", arena_round)("arena_index", arena_index)("win",
                                                                                                                  win);
  }
};

// Body of Upload: the player's whole public record.
struct PlayerUploadModel {
  std::string player_id, player_name;
  int score_campaign = 0, star_campaign = 0, golds = 0, gems = 0, endless_score_weekly = 0, boss_score_weekly = 0,
      current_level = 0;
  std::string current_main_ship, current_tiny_ship, all_active_main_ships, all_active_tiny_ships, avatar_url;
  int avatar_id = 0, vip_index = 0;
  void Describe(Fields& f) {
    f("player_id", player_id)("player_name", player_name)("score_campaign", score_campaign)(
        "star_campaign", star_campaign)("golds", golds)("gems", gems)("endless_score_weekly", endless_score_weekly)(
        "boss_score_weekly", boss_score_weekly)("current_level", current_level)("current_main_ship", current_main_ship)(
        "current_tiny_ship", current_tiny_ship)("all_active_main_ships", all_active_main_ships)(
        "all_active_tiny_ships", all_active_tiny_ships)("avatar_url", avatar_url)("avatar_id", avatar_id)("vip_index",
                                                                                                          vip_index);
  }
};

// The endless contest's claim, a body of ClaimIfWeeklyWinner.
struct UploadTopScoreEndless {
  std::string colName = "endless_score_weekly";
  std::string player_id;
  void Describe(Fields& f) { f("colName", colName)("player_id", player_id); }
};
// The boss-mode contest's claim.
struct UploadTopScoreBossmode {
  std::string colName = "boss_score_weekly";
  std::string player_id;
  void Describe(Fields& f) { f("colName", colName)("player_id", player_id); }
};

// One player's public record in every answer.
struct PlayerModel {
  int position = 0;
  std::string player_id, player_name, current_main_ship, current_tiny_ship, all_active_main_ships,
      all_active_tiny_ships;
  int score_campaign = 0, star_campaign = 0, golds = 0, gems = 0;
  std::string created_time, updated_time;
  int endless_score_weekly = 0, boss_score_weekly = 0, current_level = 0, rewarded_gem_boss_weekly = 0,
      rewarded_gem_endless_weekly = 0;
  std::string avatar_url;
  int avatar_id = 0, pvp_rank = 0, pvp_score = 0, vip_index = 0;
  void Describe(Fields& f) {
    f("position", position)("player_id", player_id)("player_name", player_name)("current_main_ship", current_main_ship)(
        "current_tiny_ship", current_tiny_ship)("all_active_main_ships", all_active_main_ships)(
        "all_active_tiny_ships", all_active_tiny_ships)("score_campaign", score_campaign)(
        "star_campaign", star_campaign)("golds", golds)("gems", gems)("created_time", created_time)(
        "updated_time", updated_time)("endless_score_weekly", endless_score_weekly)(
        "boss_score_weekly", boss_score_weekly)("current_level", current_level)("rewarded_gem_boss_weekly",
                                                                                rewarded_gem_boss_weekly)(
        "rewarded_gem_endless_weekly", rewarded_gem_endless_weekly)("avatar_url", avatar_url)("avatar_id", avatar_id)(
        "pvp_rank", pvp_rank)("pvp_score", pvp_score)("vip_index", vip_index);
  }
};

// Answer of the leaderboard calls.
struct ListTopPlayerModel {
  std::vector<PlayerModel> top_ten;
  PlayerModel my_rank;
  void Describe(Fields& f) { f("top_ten", top_ten)("my_rank", my_rank); }
};

// A bare JSON array of player records, read by wrapping it as the member "items".
struct PlayerModelArray {
  std::vector<PlayerModel> items;
  void Describe(Fields& f) { f("items", items); }
};

// Answer of CheckAppVersion.
struct CheckAppVersion {
  int android_is_available = 0;
  std::string android_latest_version;
  int ios_is_available = 0;
  std::string ios_latest_version;
  void Describe(Fields& f) {
    f("android_is_available", android_is_available)("android_latest_version", android_latest_version)(
        "ios_is_available", ios_is_available)("ios_latest_version", ios_latest_version);
  }
};

// Answer of GetTimeOnline.
struct GetTimeOnlineModel {
  double epoch_time = 0;
  std::string human_date;
  void Describe(Fields& f) { f("epoch_time", epoch_time)("human_date", human_date); }
};

// Answer of ValidateTime.
struct ValidateDailyModel {
  int validated = 0;
  void Describe(Fields& f) { f("validated", validated); }
};

// Result codes and other constants of the player service.
struct ConstantValue {
  static constexpr int LOGIN_BY_QUICK = 0;
  static constexpr int LOGIN_BY_FACEBOOK = 1;
  static constexpr int LOGIN_BY_GOOGLE = 2;
  static constexpr int NONE_AVATAR = -1;
  static constexpr int STATUS_OK = 0;
  static constexpr int STATUS_UNKNOW_ERROR = 302;
  static constexpr int STATUS_NETWORK_ERROR = 401;
  static constexpr int STATUS_HTTP_ERROR = 500;
  // What the callbacks report for a transport failure or an error status.
  static constexpr int STATUS_FAILED_REQUEST = 901;
  static constexpr int ID_RANKING_BY_CAMPAIGN = 1;
  static constexpr int ID_RANKING_BY_ENDLESS = 2;
  static constexpr int ID_RANKING_BY_PVP = 3;
  static constexpr int ID_RANKING_BY_BOSS_MODE = 4;
};
// The call paths.
struct ConstantHttpApi {
  static constexpr const char* ACTION_POST_LOGIN = "/TopPlayer/PostLogin/";
  static constexpr const char* ACTION_GET_PLAYER_INFO = "/TopPlayer/GetPlayerInfo/{0}/";
  static constexpr const char* ACTION_POST_PVP = "/TopPlayer/PostPvPInfo/";
  static constexpr const char* ACTION_POST_ARENA = "/TopPlayer/PostArenaInfo/";
};

// Leaderboard columns.
enum TopPlayerColumns : int {
  PLAYER_ID = 0,
  PLAYER_NAME = 1,
  SCORE_CAMPAIGN = 2,
  STAR_CAMPAIGN = 3,
  GOLDS = 4,
  GEMS = 5,
  CREATED_TIME = 6,
  UPDATE_TIME = 7,
  PVP_RANK = 8,
};

}  // namespace sw
