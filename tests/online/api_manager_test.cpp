/*
 * Runs the game's online clients against an in-process server over loopback HTTP. The fixture
 * starts that server on a database in a folder named after the process, then points the
 * RestService singleton at its own HTTP client, preference store, clock and addresses. Calls
 * return before their answers exist, so the tests keep answers in optionals or flags and pump the
 * dispatcher through Until before checking them. Failures are provoked by changing the singleton's
 * token, its fixed address or the fixture's base, all of which SetUp sets again for the next test.
 */
#include "online/api_manager.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>

#include "../server/loopback.hpp"
#include "multiplayer/kzv_player.hpp"
#include "multiplayer/photon_client.hpp"
#include "online/fixed_calls.hpp"
#include "online/rest_service.hpp"
#include "online/restful_client_top_player.hpp"
#include "platform/net/json_body.hpp"
#include "platform/services/remote_config.hpp"
#include "platform/storage/pref_store.hpp"
#include "server/embedded_server.hpp"

namespace sw {
namespace {

// The game's clients against the in-process server, with a save store in a fresh folder.
class RestClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test binaries that run side by side apart. Tests within one process
    // share the name one after another, which works because TearDown removes the folder.
    folder = std::filesystem::temp_directory_path() / ("rest-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Asserted rather than expected, because the endpoints read further down belong to a server
    // that has started.
    ASSERT_TRUE(server.Start((folder / "players.sqlite").string()));
    ASSERT_TRUE(prefs.Open(folder.string()).ok);
    RestService& s = RestService::Get();
    s.http = http.get();
    // A function and not a value: it reads base when called, so a test can redirect later requests
    // by assigning base. The fixed address below is a plain copy and has to be changed on the
    // service itself.
    s.baseAddress = [this] { return base; };
    s.fixedAddress = server.endpoints().baseAddress;
    s.token = server.endpoints().token;
    s.prefs = &prefs;
    // Time stands still unless a test moves nowMs, so stored times do not depend on the machine.
    s.nowMillis = [this] { return nowMs; };
    base = server.endpoints().baseAddress + "/kzv_game/index.php";
  }
  void TearDown() override {
    // The client goes first, while the server it talks to still runs, and the store is closed
    // before the folder that holds its data is deleted.
    http.reset();
    server.Stop();
    prefs.Close();
    std::filesystem::remove_all(folder);
  }
  // Returns whether the condition came true. Callers check the result, since an optional that was
  // never filled must not be read.
  template <class F>
  bool Until(F&& done) {
    return test::PumpUntil(dispatcher, done);
  }
  // Waits for the answer inside the function, because the callback writes to a local by reference.
  // With no answer it returns -1, which fails the caller's comparison instead of reading an empty
  // optional. The avatar id is fixed at 3, which the player info test reads back.
  int Login(const std::string& id, const std::string& name) {
    std::optional<int> code;
    ApiManager::Instance().DoLogin(id, name, ConstantValue::LOGIN_BY_QUICK, "", 3, [&](int c) { code = c; });
    EXPECT_TRUE(Until([&] { return code.has_value(); }));
    return code.value_or(-1);
  }
  // One number serves as both campaign stars and weekly endless score, so a single upload places
  // the player on two boards. The boss score stays at its default. The failure action is empty, so
  // a refused upload shows as a wait that never succeeds.
  void Upload(const std::string& id, int stars) {
    PlayerUploadModel p;
    p.player_id = id;
    p.player_name = "P" + id;
    p.star_campaign = stars;
    p.endless_score_weekly = stars;
    bool done = false;
    ApiManager::Instance().DoSubmitPlayerInfo(p, [&] { done = true; }, {});
    EXPECT_TRUE(Until([&] { return done; }));
  }

  std::filesystem::path folder;
  EmbeddedServer server;
  PrefStore prefs;
  MainThreadDispatcher dispatcher;
  // Takes the dispatcher, so it must be declared after it: members are initialised in declaration
  // order and destroyed in reverse.
  std::unique_ptr<HttpClient> http = std::make_unique<HttpClient>(dispatcher);
  std::string base;
  int64_t nowMs = 1000;
};

// Hears when the realtime client reached the lobby.
struct LobbyHeard : IPvPCallbacks {
  bool lobby = false;
  void OnJoinedLobby() override { lobby = true; }
};

TEST_F(RestClientTest, ALoginKeepsTheSessionTicketThatLetsTheRealtimeClientIn) {
  EXPECT_EQ(Login("p1", "Ann"), ConstantValue::STATUS_OK);
  std::string ticket = SessionTicketFor("p1");
  EXPECT_EQ(ticket.size(), 32u);
  // Tickets are kept by player id, so one player's login gives nothing to another.
  EXPECT_EQ(SessionTicketFor("p2"), "");
  // A later login shows the ticket and is answered the same one.
  EXPECT_EQ(Login("p1", "Ann B"), ConstantValue::STATUS_OK);
  EXPECT_EQ(SessionTicketFor("p1"), ticket);

  KZVPlayer self, other;
  self.PlayerId = "p1";
  self.Nick = "Ann";
  PhotonClient client(dispatcher, "127.0.0.1", server.endpoints().roomPort, self, other);
  // The source and the listener are both in place before Connect, so the ticket can be had when
  // the client needs it and the lobby event finds someone to hear it.
  client.SetTicketSource([&self] { return SessionTicketFor(self.PlayerId); });
  LobbyHeard heard;
  client.AddCallbackTarget(heard);
  client.Connect();
  EXPECT_TRUE(Until([&] { return heard.lobby; }));
}

TEST_F(RestClientTest, LoginAndPlayerInfoSucceedAndFailAsTheProtocolSays) {
  EXPECT_EQ(Login("p1", "Ann"), ConstantValue::STATUS_OK);
  std::optional<int> code;
  std::optional<PlayerModel> record;
  // The pointer is null on failure, and the record is copied inside the callback so that nothing
  // depends on how long the pointer lives.
  ApiManager::Instance().GetPlayerInfo("p1", [&](int c, const PlayerModel* m) {
    code = c;
    if (m) record = *m;
  });
  ASSERT_TRUE(Until([&] { return code.has_value(); }));
  EXPECT_EQ(*code, 0);
  EXPECT_EQ(record->player_name, "Ann");
  EXPECT_EQ(record->avatar_id, 3);

  code.reset();
  // Folded as a path, this id would lead back to p1, who exists. An error with no record shows
  // that the id was taken whole, as the name of an unknown player.
  ApiManager::Instance().GetPlayerInfo("nobody/../p1", [&](int c, const PlayerModel* m) {
    code = c;
    EXPECT_EQ(m, nullptr);
  });
  ASSERT_TRUE(Until([&] { return code.has_value(); }));
  EXPECT_EQ(*code, ConstantValue::STATUS_UNKNOW_ERROR);

  // A refused token and an unreachable host end in the same status. The token is put back before
  // the address is changed, so the second failure has only one cause.
  RestService::Get().token = "wrong";
  EXPECT_EQ(Login("p1", "Ann"), ConstantValue::STATUS_FAILED_REQUEST);
  RestService::Get().token = server.endpoints().token;
  base = "http://127.0.0.1:1";
  EXPECT_EQ(Login("p1", "Ann"), ConstantValue::STATUS_FAILED_REQUEST);
}

TEST_F(RestClientTest, ResultsUploadsAndLeaderboards) {
  std::optional<int> pvp, arena;
  ApiManager::Instance().DoSubmitPVP("p2", 1, 10, 20, 400, [&](int c) { pvp = c; });
  ApiManager::Instance().DoSubmitARENA("p2", 50, 2, 1, 0, [&](int c) { arena = c; });
  // The two submissions are in flight together and may be answered in either order; each has its
  // own optional.
  ASSERT_TRUE(Until([&] { return pvp && arena; }));
  EXPECT_EQ(*pvp, 0);
  EXPECT_EQ(*arena, 0);

  // p1 leads with 9 against 4 on the campaign and endless boards, so p2 must come second on both.
  // The PvP board is the other way round, because only p2 has submitted a PvP result.
  Upload("p1", 9);
  Upload("p2", 4);
  std::optional<ListTopPlayerModel> campaign, byPvp, endless, boss, bare;
  ApiManager::Instance().GetTopPlayerByCampaign("p2", [&](const ListTopPlayerModel& l) { campaign = l; });
  ApiManager::Instance().GetTopPlayerByPvPMode("p2", [&](const ListTopPlayerModel& l) { byPvp = l; });
  ApiManager::Instance().GetTopPlayerByEndless("p2", [&](const ListTopPlayerModel& l) { endless = l; });
  ApiManager::Instance().GetTopPlayerByBossMode("p2", [&](const ListTopPlayerModel& l) { boss = l; });
  // Five leaders are asked for but only two players exist, so two come back: the number is an
  // upper limit.
  RestfulClientTopPlayer::Instance().GetTopPlayerOrderBy(UPDATE_TIME, 5,
                                                         [&](const ListTopPlayerModel& l) { bare = l; });
  ASSERT_TRUE(Until([&] { return campaign && byPvp && endless && boss && bare; }));
  ASSERT_EQ(campaign->top_ten.size(), 2u);
  EXPECT_EQ(campaign->top_ten[0].player_id, "p1");
  EXPECT_EQ(campaign->my_rank.position, 2);
  EXPECT_EQ(byPvp->top_ten[0].player_id, "p2");
  EXPECT_EQ(endless->my_rank.position, 2);
  // Neither upload sets a boss score, so p2 has no place on this board and the position reads 0.
  EXPECT_EQ(boss->my_rank.position, 0);
  EXPECT_EQ(bare->top_ten.size(), 2u);

  std::optional<PlayerModel> rank;
  RestfulClientTopPlayer::Instance().GetMyRank(STAR_CAMPAIGN, "p2", [&](const PlayerModel& m) { rank = m; });
  ASSERT_TRUE(Until([&] { return rank.has_value(); }));
  EXPECT_EQ(rank->position, 2);

  // Nobody has a prize this week: the claim calls nothing back.
  bool claimed = false, deleted = false;
  RestfulClientTopPlayer::Instance().PostTopEndlessClaimReward("p1", [&] { claimed = true; });
  RestfulClientTopPlayer::Instance().DeletePlayer("p2", [&] { deleted = true; });
  ASSERT_TRUE(Until([&] { return deleted; }));
  // The deletion's answer says nothing about the claim. Waiting until no request is in flight
  // makes sure that claimed is false because nothing was called back, not because the answer was
  // still on its way.
  Until([&] { return http->inFlight() == 0; });
  EXPECT_FALSE(claimed);

  // A failed upload takes the failure action.
  RestService::Get().token = "wrong";
  bool failed = false;
  ApiManager::Instance().DoSubmitPlayerInfo(PlayerUploadModel{}, {}, [&] { failed = true; });
  EXPECT_TRUE(Until([&] { return failed; }));
}

// The leaderboards ask for as many leaders as the remote configuration says, each for its own board.
TEST_F(RestClientTest, LeaderboardSizesComeFromTheRemoteConfiguration) {
  // Four players are more than the largest limit below, 3, so the list lengths come from the
  // limits and not from a shortage of players.
  for (const char* id : {"p1", "p2", "p3", "p4"}) {
    PlayerUploadModel p;
    p.player_id = id;
    p.player_name = "P" + p.player_id;
    p.star_campaign = p.endless_score_weekly = p.boss_score_weekly = 5;
    bool done = false;
    ApiManager::Instance().DoSubmitPlayerInfo(p, [&] { done = true; }, {});
    ASSERT_TRUE(Until([&] { return done; }));
  }
  // The stream is a temporary, so the file is written out and closed at the end of this statement,
  // before Fetch reads it.
  std::ofstream(folder / RemoteConfig::kFileName)
      << R"({"max_player_top_campaign": 2, "max_player_top_endless": 1, "max_player_top_bossmode": 3})";
  RemoteConfig::Shared().UseDataFolder(folder.string());
  ASSERT_EQ(RemoteConfig::Shared().Fetch(), FetchStatus::Success);
  RemoteConfig::Shared().Activate();
  std::optional<ListTopPlayerModel> campaign, byPvp, endless, boss;
  ApiManager::Instance().GetTopPlayerByCampaign("p1", [&](const ListTopPlayerModel& l) { campaign = l; });
  ApiManager::Instance().GetTopPlayerByPvPMode("p1", [&](const ListTopPlayerModel& l) { byPvp = l; });
  ApiManager::Instance().GetTopPlayerByEndless("p1", [&](const ListTopPlayerModel& l) { endless = l; });
  ApiManager::Instance().GetTopPlayerByBossMode("p1", [&](const ListTopPlayerModel& l) { boss = l; });
  ASSERT_TRUE(Until([&] { return campaign && byPvp && endless && boss; }));
  EXPECT_EQ(campaign->top_ten.size(), 2u);
  // No key above names the PvP board; its two leaders match the campaign's limit.
  EXPECT_EQ(byPvp->top_ten.size(), 2u);
  EXPECT_EQ(endless->top_ten.size(), 1u);
  EXPECT_EQ(boss->top_ten.size(), 3u);
}

TEST_F(RestClientTest, FixedCallsUseTheBuiltInAddressAndFailToNothing) {
  base = "http://127.0.0.1:1";  // the configured address is not used by these
  std::optional<bool> timeOk, versionOk, giftOk;
  double epoch = 0;
  // Starts at a value other than the expected 1, so an answer that never came or was null cannot
  // pass.
  int validated = -1;
  RequestServerTime([&](bool ok, double seconds) {
    timeOk = ok;
    epoch = seconds;
  });
  RequestAppVersion([&](const CheckAppVersion* v) { versionOk = v != nullptr; });
  auto now = static_cast<int32_t>(std::time(nullptr));
  RequestDailyGiftValidation("abcdefghijklmno", now, [&](const ValidateDailyModel* v) {
    giftOk = v != nullptr;
    if (v) validated = v->validated;
  });
  ASSERT_TRUE(Until([&] { return timeOk && versionOk && giftOk; }));
  EXPECT_TRUE(*timeOk && *versionOk && *giftOk);
  // now was taken before the requests went out, and client and server share this machine's clock,
  // so 5 seconds need only cover the time the calls take.
  EXPECT_NEAR(epoch, now, 5);
  EXPECT_EQ(validated, 1);

  RestService::Get().fixedAddress = "http://127.0.0.1:1";
  // Without the resets the next wait would end at once on the first round's answers.
  timeOk.reset();
  versionOk.reset();
  RequestServerTime([&](bool ok, double seconds) {
    timeOk = ok;
    epoch = seconds;
  });
  RequestAppVersion([&](const CheckAppVersion* v) { versionOk = v != nullptr; });
  ASSERT_TRUE(Until([&] { return timeOk && versionOk; }));
  EXPECT_FALSE(*timeOk);
  // epoch still held the first round's time, so 0 means that the failed call itself handed over 0.
  EXPECT_EQ(epoch, 0);
  EXPECT_FALSE(*versionOk);
}

TEST(RestWireFormat, BodiesKeepFieldOrderAndPathsAreEscaped) {
  UploadTopScoreEndless claim;
  claim.player_id = "p";
  EXPECT_EQ(WriteJsonInOrder(claim), R"({"colName":"endless_score_weekly","player_id":"p"})");
  // The arguments run id, name, picture address, login type, avatar id, yet login_type is written
  // second: the order on the wire is not the order of the arguments.
  UploadPlayerData login{"id", "Name", "", 0, 4};
  EXPECT_EQ(WriteJsonInOrder(login),
            R"({"player_id":"id","login_type":0,"player_name":"Name","avatar_url":"","avatar_id":4})");
  // The slash becomes %2F, so it cannot split the segment, and a percent sign in the input becomes
  // %25, so it cannot be read as the start of an escape.
  EXPECT_EQ(EscapePathSegment("a b/c%"), "a%20b%2Fc%25");
  EXPECT_EQ(RestfulClientTopPlayer::EnumTopPlayerConvertToString(UPDATE_TIME), "update_time");
  EXPECT_EQ(RestfulClientTopPlayer::EnumTopPlayerConvertToString(9), "");
  std::string id = ApiManager::randomID();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(id, ApiManager::randomID());
}

TEST_F(RestClientTest, TheRevengeListKeepsTenNewestOpponentsOnceEach) {
  ApiManager& api = ApiManager::Instance();
  auto lose = [&](const std::string& id, int golds) {
    KZVPlayer opp;
    opp.PlayerId = id;
    opp.Nick = "N" + id;
    opp.Battle.golds = golds;
    // The clock steps before each save, so no two losses share a time and newest first has one
    // meaning.
    ++nowMs;
    api.SavePlayerToListRevenge(opp);
  };
  lose("a", 10);
  lose("a", 30);
  ASSERT_EQ(api.LoadRevengeData().listRevenge.size(), 1u);
  // The later loss replaces the earlier one: 30, not 10 and not the sum 40.
  EXPECT_EQ(api.LoadRevengeData().listRevenge[0].golds_lose, 30);
  // With "a" this makes eleven opponents, one more than the list keeps.
  for (int i = 0; i < 10; ++i) lose("o" + std::to_string(i), i);
  std::vector<std::string> ids = api.getListIDRevenge();
  ASSERT_EQ(ids.size(), ApiManager::kMaxRevenge);
  EXPECT_EQ(ids.front(), "o9");
  EXPECT_EQ(std::count(ids.begin(), ids.end(), "a"), 0);  // the oldest went
  std::string stored = prefs.GetString(ApiManager::kRevengeKey);
  // rfind with position 0 tests only the start of the text, which fixes both the field order and
  // the newest entry's place at the front.
  EXPECT_EQ(stored.rfind(R"({"listRevenge":[{"player_id":"o9","player_name":"No9","golds_lose":9,)", 0), 0u);
  EXPECT_EQ(stored.find("state"), std::string::npos);
}

TEST(RevengeLoading, AStoredListWithAnIdTwiceKeepsTheFirstAndReadsOnce) {
  auto folder = std::filesystem::temp_directory_path() / ("revenge-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  PrefStore prefs;
  ASSERT_TRUE(prefs.Open(folder.string()).ok);
  prefs.SetString(ApiManager::kRevengeKey,
                  R"({"listRevenge":[{"player_id":"x","golds_lose":1,"epochTime":5},)"
                  R"({"player_id":"x","golds_lose":2,"epochTime":9},{"player_id":"y","epochTime":7}]})");
  RestService::Get().prefs = &prefs;
  ApiManager& api = ApiManager::Instance();
  RevengePVPData& first = api.LoadRevengeData();
  // Of the two entries for x the first stays, with 1 gold and time 5. y at time 7 is therefore
  // newer and leads the list; had the second x with time 9 been kept, x would lead.
  ASSERT_EQ(first.listRevenge.size(), 2u);
  EXPECT_EQ(first.listRevenge[0].player_id, "y");
  EXPECT_EQ(first.playerDict.at("x").golds_lose, 1);
  prefs.SetString(ApiManager::kRevengeKey, "{broken");
  // The stored text is now unreadable, so getting the same object with its two entries shows that
  // it came from memory and was not parsed again.
  EXPECT_EQ(&api.LoadRevengeData(), &first);
  EXPECT_EQ(api.LoadRevengeData().listRevenge.size(), 2u);
  // The service outlives this test, so it must let go of the local store before that is closed and
  // destroyed.
  RestService::Get().prefs = nullptr;
  prefs.Close();
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace sw
