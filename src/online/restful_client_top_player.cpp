/*
 * Builds the leaderboard, upload, weekly claim, rank and delete requests and sends them with this
 * component as owner, so a reply that comes after it is gone reaches no callback. The list calls
 * share one helper and the two claims another. A failure is only logged and the callback stays
 * unrun, except for the upload, which has a second action for it. One registered instance serves
 * all callers, and the wake and destroy hooks keep that registration current.
 */
#include "online/restful_client_top_player.hpp"

#include "online/persistent_instance.hpp"
#include "online/rest_service.hpp"
#include "platform/content/documents.hpp"
#include "platform/core/errors.hpp"
#include "platform/net/json_body.hpp"

namespace sw {

namespace {

constexpr long kOk = 200;
constexpr long kNoContent = 204;

// A static inside the function is built on first use, so it is ready however early a component
// wakes.
Ref<RestfulClientTopPlayer>& Registered() {
  static Ref<RestfulClientTopPlayer> instance;
  return instance;
}

void LogFailure(const HttpResponse& r) {
  if (r.IsError())
    DebugLog(r.error);
  else
    DebugLog(std::to_string(r.status) + " : " + r.body);
}

}  // namespace

RestfulClientTopPlayer& RestfulClientTopPlayer::Instance() {
  return PersistentInstance(Registered(), "RestfulClientTopPlayer");
}

void RestfulClientTopPlayer::OnWake() {
  // The first component to wake takes the place; a later duplicate leaves it alone.
  if (!Registered()) Registered() = *this;
}

void RestfulClientTopPlayer::OnDestroy() {
  // Destroying a duplicate must not unregister the instance in use, hence the comparison.
  if (Registered().get() == this) Registered().reset();
}

std::string RestfulClientTopPlayer::EnumTopPlayerConvertToString(int column) {
  // The names stand in the order of TopPlayerColumns, since the value is the index: 2 gives
  // "score_campaign". A column added to the enum needs its name here and a new upper bound below.
  static const char* const kNames[] = {"player_id", "player_name",  "score_campaign", "star_campaign", "golds",
                                       "gems",      "created_time", "update_time",    "pvp_rank"};
  if (column < 0 || column > PVP_RANK) return {};
  return kNames[column];
}

// The callback runs only for a status-200 answer that parses, so a caller waiting on the list gets
// no word of a failure.
void RestfulClientTopPlayer::GetList(const std::string& path, ListCallback callback, bool bareArray) {
  SendRestRequest(
      "GET", RestService::Get().baseAddress(), path, {},
      [callback = std::move(callback), bareArray](const HttpResponse& r) {
        if (r.status != kOk || r.IsError()) return LogFailure(r);
        ListTopPlayerModel list;
        try {
          // In the bare form only the top list is filled; my_rank keeps its defaults, such as
          // position 0.
          if (bareArray) {
            PlayerModelArray bare;
            ReadJson("{\"items\":" + r.body + "}", bare, "leaderboard");
            list.top_ten = std::move(bare.items);
          } else {
            ReadJson(r.body, list, "leaderboard");
          }
        } catch (const std::exception& e) {
          return DebugLog(e.what());
        }
        // Called outside the try block, so an exception from the callback is not taken for a
        // parsing failure.
        callback(list);
      },
      OwnerToken(*this));
}

// Column 2, count 10 and id "p1" ask for /TopPlayer/getorderby2/score_campaign/10/p1/.
void RestfulClientTopPlayer::GetTopCampaign(int columnName, int count, const std::string& myID, ListCallback callback) {
  GetList("/TopPlayer/getorderby2/" + EnumTopPlayerConvertToString(columnName) + "/" + std::to_string(count) + "/" +
              EscapePathSegment(myID) + "/",
          std::move(callback), false);
}

void RestfulClientTopPlayer::GetTopEndless(const std::string& myID, int count, ListCallback callback) {
  GetList("/TopPlayer/GetTopWeeklyWinerBy/endless_score_weekly/" + std::to_string(count) + "/" +
              EscapePathSegment(myID) + "/",
          std::move(callback), false);
}

void RestfulClientTopPlayer::GetTopBossMode(const std::string& myID, int count, ListCallback callback) {
  GetList(
      "/TopPlayer/GetTopWeeklyWinerBy/boss_score_weekly/" + std::to_string(count) + "/" + EscapePathSegment(myID) + "/",
      std::move(callback), false);
}

// This path carries no player id and its answer is a bare array, hence the true.
void RestfulClientTopPlayer::GetTopPlayerOrderBy(int columnName, int count, ListCallback callback) {
  GetList("/TopPlayer/getorderby/" + EnumTopPlayerConvertToString(columnName) + "/" + std::to_string(count) + "/",
          std::move(callback), true);
}

void RestfulClientTopPlayer::PostPlayer(const PlayerUploadModel& player, Action callback, Action submitfailed) {
  // Describe is not a const method, so the record is written from a copy and the caller's stays
  // untouched.
  PlayerUploadModel copy = player;
  std::string body = WriteJsonInOrder(copy);
  DebugLog(body);
  DebugLog(player.player_id);
  // The handler holds its own copy of the id, because the caller's record may be gone when the
  // reply comes.
  SendRestRequest(
      "POST", RestService::Get().baseAddress(), "/TopPlayer/Upload/", body,
      [callback = std::move(callback), submitfailed = std::move(submitfailed),
       id = player.player_id](const HttpResponse& r) {
        if (r.status == kOk && !r.IsError()) {
          DebugLog("upload complete!");
          DebugLog(id);
          if (callback) callback();
          return;
        }
        if (r.IsError())
          DebugLog(std::to_string(r.status) + " : " + r.error);
        else
          DebugLog(std::to_string(r.status) + " : " + r.body);
        // Runs for an error and for any status but 200, so one reply leads to one of the two
        // actions, never both.
        if (submitfailed) submitfailed();
      },
      OwnerToken(*this));
}

// The body names the contest, which lets both weekly claims share this path and handler.
void RestfulClientTopPlayer::Claim(const std::string& body, Action callback) {
  SendRestRequest(
      "POST", RestService::Get().baseAddress(), "/TopPlayer/ClaimIfWeeklyWinner/", body,
      [callback = std::move(callback)](const HttpResponse& r) {
        if (r.status != kOk || r.IsError()) {
          if (r.IsError())
            DebugLog(std::to_string(r.status) + " : " + r.error);
          else
            DebugLog(std::to_string(r.status) + " : " + r.body);
          return;
        }
        DebugLog("upload top complete!");
        // The action is required here: calling an empty std::function throws.
        callback();
      },
      OwnerToken(*this));
}

void RestfulClientTopPlayer::PostTopEndlessClaimReward(const std::string& myId, Action callback) {
  // The column name keeps its default, endless_score_weekly, which marks the claim as the endless
  // contest's; only the id is filled in.
  UploadTopScoreEndless claim;
  claim.player_id = myId;
  Claim(WriteJsonInOrder(claim), std::move(callback));
}

void RestfulClientTopPlayer::PostTopBossModeClaimReward(const std::string& myId, Action callback) {
  UploadTopScoreBossmode claim;
  claim.player_id = myId;
  Claim(WriteJsonInOrder(claim), std::move(callback));
}

void RestfulClientTopPlayer::GetMyRank(int columnName, const std::string& player_id,
                                       std::function<void(const PlayerModel&)> callback) {
  SendRestRequest(
      "GET", RestService::Get().baseAddress(),
      "/TopPlayer/getrankby/" + EnumTopPlayerConvertToString(columnName) + "/" + EscapePathSegment(player_id) + "/", {},
      [callback = std::move(callback)](const HttpResponse& r) {
        // As with the lists, a failed rank request ends in the log and the callback is not run.
        if (r.status != kOk || r.IsError()) return LogFailure(r);
        PlayerModel record;
        try {
          ReadJson(r.body, record, "rank");
        } catch (const std::exception& e) {
          return DebugLog(e.what());
        }
        DebugLog("starplayer" + std::to_string(record.star_campaign));
        DebugLog("scoreplayer" + std::to_string(record.score_campaign));
        callback(record);
      },
      OwnerToken(*this));
}

void RestfulClientTopPlayer::DeletePlayer(const std::string& player_id, Action callback) {
  SendRestRequest(
      "DELETE", RestService::Get().baseAddress(), "/TopPlayer/delete/" + EscapePathSegment(player_id) + "/", {},
      [callback = std::move(callback)](const HttpResponse& r) {
        // Success here is 204, a reply without content, so even a 200 is logged as a failure and
        // the callback is skipped.
        if (r.status != kNoContent || r.IsError()) return LogFailure(r);
        DebugLog("Delete complete!");
        callback();
      },
      OwnerToken(*this));
}

}  // namespace sw
