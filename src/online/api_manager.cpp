/*
 * Sends the game's requests to the player service, turns each answer into a result code or record
 * for the caller's callback, and keeps the revenge list in the preferences. Logins, battle results
 * and player look-ups are sent from here, while the profile upload and leaderboards are handed to
 * RestfulClientTopPlayer. Answers arrive later through callbacks, and records or pictures passed
 * by pointer are local to the answer handler. The revenge list is loaded on first use into a map
 * by player id; the sorted list is rebuilt from that map, so changes belong in the map first.
 */
#include "online/api_manager.hpp"

#include <algorithm>
#include <random>

#include "foundation/services/config/remote_config_wrapper.hpp"
#include "multiplayer/kzv_player.hpp"
#include "online/persistent_instance.hpp"
#include "online/rest_service.hpp"
#include "online/restful_client_top_player.hpp"
#include "platform/app/engine.hpp"
#include "platform/content/documents.hpp"
#include "platform/core/errors.hpp"
#include "platform/net/json_body.hpp"
#include "platform/render/scene/made_sprites.hpp"
#include "platform/storage/pref_store.hpp"
#include "platform/ui/image.hpp"

namespace sw {

namespace {

constexpr long kOk = 200;
// The largest avatar picture fetched, in bytes.
constexpr size_t kMaxPictureBytes = 2 * 1024 * 1024;
constexpr double kPictureTimeoutSeconds = 15;
constexpr Vec2 kPicturePivot{0.5f, 0.5f};
constexpr float kPicturePixelsPerUnit = 100;
// The request header in which a login shows the session ticket issued before.
constexpr const char* kTicketHeader = "X-Session-Ticket";

// The one slot shared by Instance, OnWake and OnDestroy. Being local to a function, it is built on
// first use, whatever the order in which other globals start.
Ref<ApiManager>& Registered() {
  static Ref<ApiManager> instance;
  return instance;
}

// Online opponents (2) come before playing ones (1) and offline ones (0); within one state the
// latest loss comes first. Entries equal in both compare false both ways, as the sort requires.
bool RevengeOrder(const PlayerPVPData& a, const PlayerPVPData& b) {
  if (a.state != b.state) return a.state > b.state;
  return a.epochTime > b.epochTime;
}

}  // namespace

ApiManager& ApiManager::Instance() { return PersistentInstance(Registered(), "ApiManager"); }

// The first manager to wake takes the slot; a later one does not displace it.
void ApiManager::OnWake() {
  if (!Registered()) Registered() = *this;
}

// Only the registered manager empties the slot, so destroying a spare one leaves the real one in
// place.
void ApiManager::OnDestroy() {
  if (Registered().get() == this) Registered().reset();
}

// Shared path of the result uploads. The callback gets the code on success and failure alike;
// failures are also logged, with the transport error if the request itself failed and otherwise
// with the server's answer. The callback is called unchecked, so it must not be empty.
void ApiManager::Post(const std::string& path, const std::string& body, ResultCallback callback) {
  SendRestRequest(
      "POST", RestService::Get().baseAddress(), path, body,
      [callback = std::move(callback)](const HttpResponse& r) {
        int code = ResultCode(r);
        if (code == ConstantValue::STATUS_FAILED_REQUEST)
          DebugLog(std::to_string(r.status) + " : " + r.error);
        else if (code != ConstantValue::STATUS_OK)
          DebugLog(std::to_string(r.status) + " : " + r.body);
        callback(code);
      },
      OwnerToken(*this));
}

// Does not go through Post, because a login sends an extra header and reads the ticket out of the
// answer.
void ApiManager::DoLogin(const std::string& playerID, const std::string& playerName, int login_type,
                         const std::string& avatarUrl, int avatarID, ResultCallback callback) {
  // The fields are filled by position, so this order must follow the record's declaration; the two
  // numbers could be swapped without a compile error.
  UploadPlayerData data{playerID, playerName, avatarUrl, login_type, avatarID};
  // A ticket issued before is shown again, so the answer carries it back; a first login is issued one.
  std::vector<std::pair<std::string, std::string>> headers;
  if (std::string ticket = SessionTicketFor(playerID); !ticket.empty()) headers.push_back({kTicketHeader, ticket});
  SendRestRequest(
      "POST", RestService::Get().baseAddress(), ConstantHttpApi::ACTION_POST_LOGIN, WriteJsonInOrder(data),
      [playerID, callback = std::move(callback)](const HttpResponse& r) {
        int code = ResultCode(r);
        if (code == ConstantValue::STATUS_FAILED_REQUEST)
          DebugLog(std::to_string(r.status) + " : " + r.error);
        else if (code != ConstantValue::STATUS_OK)
          DebugLog(std::to_string(r.status) + " : " + r.body);
        if (code == ConstantValue::STATUS_OK) {
          LoginAnswer answer;
          try {
            ReadJson(r.body, answer, "login answer");
          } catch (const std::exception&) {
            // An answer without a ticket leaves the kept one as it is.
          }
          // The ticket is kept before the callback runs, so requests started from the callback can
          // already use it. An empty ticket never overwrites the kept one.
          if (!answer.session_ticket.empty()) KeepSessionTicket(playerID, answer.session_ticket);
        }
        callback(code);
      },
      OwnerToken(*this), std::move(headers));
}

void ApiManager::DoSubmitPVP(const std::string& playerID, int win, int golds, int gems, int scorePVP,
                             ResultCallback callback) {
  // Filled by position as well: four neighbouring integers, so a change of order in the record
  // would go unnoticed here.
  UploadPVPData data{playerID, win, golds, gems, scorePVP};
  Post(ConstantHttpApi::ACTION_POST_PVP, WriteJsonInOrder(data), std::move(callback));
}

void ApiManager::DoSubmitARENA(const std::string& playerID, int arenascore, int arenaround, int arenaindex, int win,
                               ResultCallback callback) {
  UploadArenaData data{playerID, arenascore, arenaround, arenaindex, win};
  Post(ConstantHttpApi::ACTION_POST_ARENA, WriteJsonInOrder(data), std::move(callback));
}

// Hands over the first record of the answer. The pointer is null with every code other than
// success and otherwise points into a list that ends with the handler, so a caller must copy what
// it wants to keep.
void ApiManager::GetPlayerInfo(const std::string& playerID, std::function<void(int, const PlayerModel*)> callback) {
  std::string path = "/TopPlayer/GetPlayerInfo/" + EscapePathSegment(playerID) + "/";
  SendRestRequest(
      "GET", RestService::Get().baseAddress(), path, {},
      [callback = std::move(callback)](const HttpResponse& r) {
        int code = ResultCode(r);
        if (code != ConstantValue::STATUS_OK) {
          if (code == ConstantValue::STATUS_UNKNOW_ERROR) DebugLog(std::to_string(r.status) + " : " + r.body);
          return callback(code, nullptr);
        }
        // Read as a JSON array whatever its spacing; an empty one, or an answer that does not decode, is an
        // unexpected answer.
        PlayerModelArray list;
        // The service answers with a bare array, while the reader fills a record with named
        // fields. Wrapping turns [{...}] into {"items":[{...}]}, which fits PlayerModelArray.
        try {
          ReadJson("{\"items\":" + r.body + "}", list, "player info");
        } catch (const std::exception& e) {
          DebugLog(e.what());
          return callback(ConstantValue::STATUS_UNKNOW_ERROR, nullptr);
        }
        if (list.items.empty()) return callback(ConstantValue::STATUS_UNKNOW_ERROR, nullptr);
        callback(ConstantValue::STATUS_OK, &list.items.front());
      },
      OwnerToken(*this));
}

void ApiManager::DoSubmitPlayerInfo(const PlayerUploadModel& player, Action submitDone, Action submitFailed) {
  RestfulClientTopPlayer::Instance().PostPlayer(player, std::move(submitDone), std::move(submitFailed));
}

// The leaderboard sizes come from the remote configuration at each call.
void ApiManager::GetTopPlayerByCampaign(const std::string& playerID, ListCallback callback) {
  RestfulClientTopPlayer::Instance().GetTopCampaign(STAR_CAMPAIGN, RemoteConfigWrapper::getMaxPlayerTopCampaign(),
                                                    playerID, std::move(callback));
}

// Uses the same call and the same size setting as the campaign board; only the PVP_RANK selector
// differs.
void ApiManager::GetTopPlayerByPvPMode(const std::string& playerID, ListCallback callback) {
  RestfulClientTopPlayer::Instance().GetTopCampaign(PVP_RANK, RemoteConfigWrapper::getMaxPlayerTopCampaign(), playerID,
                                                    std::move(callback));
}

void ApiManager::GetTopPlayerByEndless(const std::string& playerID, ListCallback callback) {
  RestfulClientTopPlayer::Instance().GetTopEndless(playerID, RemoteConfigWrapper::getMaxPlayerTopEndless(),
                                                   std::move(callback));
}

void ApiManager::GetTopPlayerByBossMode(const std::string& playerID, ListCallback callback) {
  RestfulClientTopPlayer::Instance().GetTopBossMode(playerID, RemoteConfigWrapper::getMaxPlayerTopBossmode(),
                                                    std::move(callback));
}

// Calls back once on each path, with null on failure. Without an HTTP client this happens at once,
// before the method returns; otherwise it happens when the answer arrives.
void ApiManager::GetSpriteFromURL(const std::string& Image_url,
                                  std::function<void(const SpriteName* picture)> callback) {
  RestService& service = RestService::Get();
  if (!service.http) return callback(nullptr);
  HttpRequest r;
  r.url = Image_url;
  r.followRedirects = true;
  r.maxResponseBytes = kMaxPictureBytes;
  r.timeoutSeconds = kPictureTimeoutSeconds;
  service.http->Send(
      std::move(r),
      [url = Image_url, callback = std::move(callback)](const HttpResponse& response) {
        if (response.IsError()) {
          DebugLog(response.error);
          return callback(nullptr);
        }
        if (response.status != kOk) {
          callback(nullptr);
          return DebugLog(std::to_string(response.status) + " : " + response.body);
        }
        // Bytes that cannot be made into a sprite raise an EngineError, which leaves this empty
        // and so reaches the caller as null. The sprite is local, so the pointer is good only
        // during the callback.
        std::optional<SpriteName> picture;
        try {
          picture = MakeSpriteFromBytes(Engine::sprites(), url, response.body, kPicturePivot, kPicturePixelsPerUnit);
        } catch (const EngineError& e) {
          DebugLog(e.what());
        }
        callback(picture ? &*picture : nullptr);
      },
      OwnerToken(*this));
}

// Here the callback may be empty, and it is not called on success: the picture then simply appears
// on the element.
void ApiManager::GetSpriteFromURL(ui::Image& img, const std::string& Image_url,
                                  std::function<void(const SpriteName* picture)> callback) {
  GetSpriteFromURL(Image_url, [element = Ref<ui::Image>(img), callback = std::move(callback)](const SpriteName* p) {
    if (!p) {
      if (callback) callback(nullptr);
      return;
    }
    if (element) element->sprite = *p;
  });
}

// Each digit uses the low four bits of one random number: 43 & 15 is 11, which gives 'b'. The 32
// digits together carry 128 bits.
std::string ApiManager::randomID() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device source;
  std::string id;
  constexpr int kDigits = 32;
  for (int i = 0; i < kDigits; ++i) id += kHex[source() & 15];
  return id;
}

// Reads the stored list once and afterwards returns the copy in memory. The reference points into
// this manager, so it must not outlive it.
RevengePVPData& ApiManager::LoadRevengeData() {
  if (revengeData) return *revengeData;
  // Created before reading, so that missing or unreadable data leaves an empty list that later
  // calls return without trying again, and because SortPlayerPvPList returns nothing without it.
  revengeData.emplace();
  PrefStore* prefs = RestService::Get().prefs;
  if (prefs && prefs->HasKey(kRevengeKey)) {
    RevengePVPData stored;
    try {
      ReadJson(prefs->GetString(kRevengeKey), stored, kRevengeKey);
    } catch (const std::exception& e) {
      DebugLog(e.what());
      // Discards whatever was read before the error, so a damaged list is not half loaded.
      stored.listRevenge.clear();
    }
    for (PlayerPVPData& entry : stored.listRevenge) {
      entry.state = PlayerPVPData::OFFLINE;
      revengeData->playerDict.emplace(entry.player_id, entry);  // the first entry of an id wins
    }
  }
  // Rebuilt from the map rather than taken from storage, which removes repeated ids. All entries
  // are offline at this point, so the order is simply newest loss first.
  revengeData->listRevenge = SortPlayerPvPList();
  return *revengeData;
}

// Returns sorted copies of the map's entries, so a state changed in the map shows in listRevenge
// only after a new sort. Full ties stay in id order, since the map is walked by id and the sort is
// stable.
std::vector<PlayerPVPData> ApiManager::SortPlayerPvPList() {
  std::vector<PlayerPVPData> list;
  if (!revengeData) return list;
  for (auto& [id, entry] : revengeData->playerDict) list.push_back(entry);
  std::stable_sort(list.begin(), list.end(), RevengeOrder);
  return list;
}

std::vector<std::string> ApiManager::getListIDRevenge() {
  std::vector<std::string> ids;
  for (const PlayerPVPData& entry : LoadRevengeData().listRevenge) ids.push_back(entry.player_id);
  return ids;
}

// Erases from the map alone. It finds the ids through listRevenge, which must be freshly sorted
// beforehand and rebuilt afterwards.
void ApiManager::RemoveListTail(RevengePVPData& data, size_t fromIndex) {
  for (size_t i = fromIndex; i < data.listRevenge.size(); ++i) data.playerDict.erase(data.listRevenge[i].player_id);
}

// Records a loss to this opponent. A known opponent keeps one entry, whose bets and time are
// replaced rather than added up: losing 100 golds and then 300 leaves 300.
void ApiManager::SavePlayerToListRevenge(const KZVPlayer& opp) {
  RevengePVPData& data = LoadRevengeData();
  RestService& service = RestService::Get();
  int64_t now = service.nowMillis ? service.nowMillis() : 0;
  auto [it, fresh] = data.playerDict.try_emplace(opp.PlayerId);
  PlayerPVPData& entry = it->second;
  entry.player_id = opp.PlayerId;
  entry.player_name = opp.Nick;
  entry.golds_lose = opp.Battle.golds;
  entry.gems_lose = opp.Battle.gems;
  entry.avatar_id = opp.AvatarId;
  entry.avatar_url = opp.AvatarUrl;
  entry.epochTime = now;
  (void)fresh;
  data.listRevenge = SortPlayerPvPList();
  // With an eleventh opponent the entry at index 10, the last in order, leaves the map, and the
  // second sort removes it from the list. State outranks time here, so an online opponent outlasts
  // an offline one with a later loss.
  if (data.playerDict.size() > kMaxRevenge) {
    RemoveListTail(data, kMaxRevenge);
    data.listRevenge = SortPlayerPvPList();
  }
  // Saved after trimming, so no more than ten entries reach the preferences. Without a preference
  // store the list lasts only as long as this manager.
  if (service.prefs) service.prefs->SetString(kRevengeKey, WriteJsonInOrder(data));
}

}  // namespace sw
