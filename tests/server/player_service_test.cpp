/*
 * Tests the player service over real HTTP, with its database in a temporary folder named after the
 * process. The fixture's service reads its time from `now`, so a test moves the clock by changing
 * that field. Upload and Get go through Call, which sends one request and pumps the dispatcher
 * until the answer is in. The last test uses no fixture: it runs the service in a forked process,
 * kills it, and reads the record back through a second service on the same database.
 */
#include "server/player_service.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>

#include "loopback.hpp"
#include "platform/net/http_client.hpp"

namespace sw {
namespace {

using Json = nlohmann::ordered_json;
constexpr const char* kToken = "AbCdEfGhIjKlMnOpQrStUvWxYz01234567";
// Monday 2026-03-02 12:00 UTC.
constexpr int64_t kMonday = 1772452800;
// In seconds, 604800. Added to kMonday it gives noon of the next Monday, well inside the following
// week.
constexpr int64_t kWeek = 7 * 24 * 3600;

class PlayerServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs going on at the same time out of each other's database.
    folder = std::filesystem::temp_directory_path() / ("players-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    StartService();
  }
  void TearDown() override {
    // The client goes first, then the service that has the database open, and the folder under it
    // last.
    owned.reset();
    service.reset();
    std::filesystem::remove_all(folder);
  }
  // Port 0 takes a free port, which Call reads back from the service. The clock callback captures
  // the fixture, so a later change to `now` is seen without a restart.
  void StartService() {
    PlayerServiceSettings s;
    s.listen = "127.0.0.1";
    s.port = 0;
    s.databasePath = (folder / "players.sqlite").string();
    s.token = kToken;
    s.androidLatestVersion = "1.4";
    s.nowSeconds = [this] { return now; };
    service = std::make_unique<PlayerService>(s);
    ASSERT_TRUE(service->Start());
  }
  // The token is the last segment of the URL, so `path` has to end with a slash. When no answer
  // comes within PumpUntil's default 3 seconds the test fails and a default response is returned.
  HttpResponse Call(const std::string& method, const std::string& path, const std::string& body = {},
                    const std::string& token = kToken) {
    HttpRequest r;
    r.method = method;
    r.url = "http://127.0.0.1:" + std::to_string(service->port()) + "/kzv_game/index.php/TopPlayer/" + path + token;
    r.body = body;
    if (method == "POST") r.headers.push_back({"Content-Type", "application/json"});
    std::optional<HttpResponse> got;
    http.Send(r, [&](const HttpResponse& response) { got = response; });
    EXPECT_TRUE(test::PumpUntil(dispatcher, [&] { return got.has_value(); }));
    return got.value_or(HttpResponse{});
  }
  Json Get(const std::string& path) {
    HttpResponse r = Call("GET", path);
    EXPECT_EQ(r.status, 200) << path << " " << r.body;
    // Parsing with exceptions off gives a discarded value for a malformed body, so the test goes
    // on to fail at its own checks.
    return Json::parse(r.body, nullptr, false);
  }
  // Only the id and the three scores vary; the campaign score is ten times the stars. The other
  // fields are fixed, and some tests look for them again, such as the list of main ships.
  void Upload(const std::string& id, int stars, int endless, int boss = 0) {
    Json b = {{"player_id", id},
              {"player_name", "P" + id},
              {"score_campaign", stars * 10},
              {"star_campaign", stars},
              {"golds", 5},
              {"gems", 6},
              {"endless_score_weekly", endless},
              {"boss_score_weekly", boss},
              {"current_level", 4},
              {"current_main_ship", "3"},
              {"current_tiny_ship", "1"},
              {"all_active_main_ships", "0,1,3"},
              {"all_active_tiny_ships", "0,1"},
              {"avatar_url", ""},
              {"avatar_id", 2},
              {"vip_index", 1}};
    EXPECT_EQ(Call("POST", "Upload/", b.dump()).status, 200);
  }

  std::filesystem::path folder;
  int64_t now = kMonday;
  MainThreadDispatcher dispatcher;
  std::unique_ptr<HttpClient> owned = std::make_unique<HttpClient>(dispatcher);
  HttpClient& http = *owned;
  std::unique_ptr<PlayerService> service;
};

TEST_F(PlayerServiceTest, LoginThenPlayerInfoIsAOneElementArrayWithNoSpaces) {
  Json login = {{"player_id", "a1"}, {"login_type", 0}, {"player_name", "Ann"}, {"avatar_url", ""}, {"avatar_id", 4}};
  EXPECT_EQ(Call("POST", "PostLogin/", login.dump()).status, 200);
  HttpResponse r = Call("GET", "GetPlayerInfo/a1/");
  ASSERT_EQ(r.status, 200);
  ASSERT_EQ(r.body.front(), '[');
  ASSERT_EQ(r.body.back(), ']');
  Json record = Json::parse(r.body.substr(1, r.body.size() - 2));
  EXPECT_EQ(record["player_name"], "Ann");
  EXPECT_EQ(record["avatar_id"], 4);
  // The ordered JSON type keeps keys as they came in the text, so this checks which key the
  // service writes first.
  EXPECT_EQ(record.begin().key(), "position");
  EXPECT_EQ(Call("GET", "GetPlayerInfo/nobody/").body, "[]");
}

TEST_F(PlayerServiceTest, LeaderboardsRankByColumnAndGiveTheAskersPlace) {
  Upload("a", 10, 0);
  Upload("b", 30, 0);
  Upload("c", 20, 0);
  // Asks for two rows on behalf of "a". With 10, 30 and 20 stars the order is b, c, a, so the
  // asker falls outside the list and its place, 3, comes only in `my_rank`.
  Json top = Get("getorderby2/star_campaign/2/a/");
  ASSERT_EQ(top["top_ten"].size(), 2u);
  EXPECT_EQ(top["top_ten"][0]["player_id"], "b");
  EXPECT_EQ(top["top_ten"][1]["position"], 2);
  EXPECT_EQ(top["my_rank"]["player_id"], "a");
  EXPECT_EQ(top["my_rank"]["position"], 3);
  EXPECT_EQ(top["my_rank"]["all_active_main_ships"], "0,1,3");
  EXPECT_EQ(Get("getrankby/star_campaign/c/")["position"], 2);
  // Five rows are asked for but three players exist. This call answers with a bare array, without
  // the `top_ten` and `my_rank` of getorderby2.
  EXPECT_EQ(Get("getorderby/star_campaign/5/").size(), 3u);
  EXPECT_EQ(Get("getorderby2/update_time/5/a/")["top_ten"].size(), 3u);
  // An unknown asker is no error: the place is 0.
  EXPECT_EQ(Get("getorderby2/star_campaign/5/stranger/")["my_rank"]["position"], 0);

  Json pvp = {{"player_id", "c"}, {"win", 1}, {"golds", 1}, {"gems", 2}, {"pvp_score", 70}};
  EXPECT_EQ(Call("POST", "PostPvPInfo/", pvp.dump()).status, 200);
  EXPECT_EQ(Get("getorderby2/pvp_rank/1/a/")["top_ten"][0]["player_id"], "c");
  Json arena = {{"player_id", "a"}, {"arena_score", 9}, {"arena_round", 2}, {"arena_index", 1}, {"win", 0}};
  EXPECT_EQ(Call("POST", "PostArenaInfo/", arena.dump()).status, 200);
}

TEST_F(PlayerServiceTest, WeeklyContestPaysItsWinnerOnceAfterTheWeek) {
  Upload("a", 1, 500, 7);
  Upload("b", 1, 900);
  Json week = Get("GetTopWeeklyWinerBy/endless_score_weekly/10/a/");
  EXPECT_EQ(week["top_ten"][0]["player_id"], "b");
  EXPECT_EQ(week["my_rank"]["position"], 2);
  // "b" uploaded no boss score, so it is 0 and earns no place, though the player has a record.
  EXPECT_EQ(Get("GetTopWeeklyWinerBy/boss_score_weekly/10/b/")["my_rank"]["position"], 0);

  // A week later the contest starts with an empty list, while last week's winner, "b" with 900
  // against 500, finds gems to claim.
  now += kWeek;
  Json next = Get("GetTopWeeklyWinerBy/endless_score_weekly/10/b/");
  EXPECT_TRUE(next["top_ten"].empty());
  EXPECT_GT(next["my_rank"]["rewarded_gem_endless_weekly"].get<int>(), 0);
  Json claim = {{"colName", "endless_score_weekly"}, {"player_id", "b"}};
  EXPECT_EQ(Call("POST", "ClaimIfWeeklyWinner/", claim.dump()).status, 200);
  // The first claim uses up the reward, so a repeat is a conflict and the record shows 0 gems
  // left.
  EXPECT_EQ(Call("POST", "ClaimIfWeeklyWinner/", claim.dump()).status, 409);
  EXPECT_EQ(Get("GetPlayerInfo/b/")[0]["rewarded_gem_endless_weekly"], 0);
}

TEST_F(PlayerServiceTest, TimeVersionAndDailyGift) {
  // Whole seconds of this size are exact in a double, so comparing for equality holds.
  EXPECT_EQ(Get("GetTimeOnline/")["epoch_time"].get<double>(), static_cast<double>(now));
  EXPECT_EQ(Get("CheckAppVersion/")["android_latest_version"], "1.4");
  // A time 10 seconds behind the service's clock passes and one a whole day behind does not.
  EXPECT_EQ(Get("ValidateTime/abcdefghijklmno/" + std::to_string(now - 10) + "/")["validated"], 1);
  EXPECT_EQ(Get("ValidateTime/abcdefghijklmno/" + std::to_string(now - 86400) + "/")["validated"], 0);
  Upload("gone", 1, 0);
  EXPECT_EQ(Call("DELETE", "delete/gone/").status, 204);
  EXPECT_EQ(Call("DELETE", "delete/gone/").status, 404);
}

TEST_F(PlayerServiceTest, BadRequestsAreRefusedAndTheRecordsStayWhole) {
  Upload("a", 3, 0);
  // Each row breaks one thing: the token, the call's name, the column, the row count, the JSON, a
  // field's type, the body's size or the escaping. An unknown column in a leaderboard path gives
  // 404, while a column without a weekly contest in a claim gives 400.
  struct Case {
    const char* method;
    std::string path, body, token;
    long status;
  } cases[] = {
      {"GET", "GetPlayerInfo/a/", "", "wrong-token", 401},
      {"GET", "GetPlayerInfo/a/", "", "", 401},
      {"GET", "NoSuchCall/", "", kToken, 404},
      {"GET", "getorderby2/drop%20table/5/a/", "", kToken, 404},
      {"GET", "getorderby2/star_campaign/many/a/", "", kToken, 400},
      {"POST", "PostLogin/", "{not json", kToken, 400},
      {"POST", "PostLogin/", "[1,2]", kToken, 400},
      {"POST", "PostLogin/", R"({"player_id": 5})", kToken, 400},
      {"POST", "Upload/", R"({"player_id":"a","golds":"lots"})", kToken, 400},
      {"POST", "Upload/", std::string(20000, ' '), kToken, 413},
      {"POST", "ClaimIfWeeklyWinner/", R"({"colName":"golds","player_id":"a"})", kToken, 400},
      {"GET", "GetPlayerInfo/%zz/", "", kToken, 400},
  };
  for (const Case& c : cases) EXPECT_EQ(Call(c.method, c.path, c.body, c.token).status, c.status) << c.path << c.body;
  // Cut and scrambled bodies are refused, never half written.
  std::string good = R"({"player_id":"a","player_name":"Z","golds":1,"star_campaign":99})";
  // A fixed seed, so that a failing body comes up again on the next run.
  std::mt19937 random(3);
  // Lengths go 0, 3, 6 and so on, always short of the full text. Odd lengths are shuffled as well,
  // even ones are just cut.
  for (size_t n = 0; n < good.size(); n += 3) {
    std::string body = good.substr(0, n);
    if (n % 2) std::shuffle(body.begin(), body.end(), random);
    EXPECT_EQ(Call("POST", "Upload/", body).status, 400) << body;
  }
  // A player id that reads like SQL is only a name, and a slash inside an id travels escaped.
  Json odd = {{"player_id", "x'); DROP TABLE players;--/1"}, {"player_name", "Odd"}};
  EXPECT_EQ(Call("POST", "PostLogin/", odd.dump()).status, 200);
  // The slash is sent as %2F so that it stays inside the id's segment and does not split the path.
  EXPECT_EQ(Get("GetPlayerInfo/x%27%29%3B%20DROP%20TABLE%20players%3B--%2F1/")[0]["player_name"], "Odd");
  // Still the 3 stars from the start: neither the refused uploads, which carried 99, nor the odd
  // id changed this record.
  EXPECT_EQ(Get("GetPlayerInfo/a/")[0]["star_campaign"], 3);
}

// The killed service and the one that follows it get the same settings, so both open the same
// database file.
PlayerServiceSettings OnLoopback(const std::string& db) {
  PlayerServiceSettings s;
  s.listen = "127.0.0.1";
  s.port = 0;
  s.databasePath = db;
  s.token = kToken;
  return s;
}

// A write that was answered is on disk even when the process dies straight after.
TEST(PlayerServiceDurability, AnAnsweredWriteSurvivesAKilledServer) {
  auto folder = std::filesystem::temp_directory_path() / ("durable-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::string db = (folder / "players.sqlite").string();
  int ports[2];
  // The child picks a free port that only it knows, and this pipe carries the number to the
  // parent.
  ASSERT_EQ(pipe(ports), 0);
  // Forked before this test makes a dispatcher or client, and the service is built in the child,
  // because a fork copies only the calling thread.
  pid_t child = fork();
  if (child == 0) {
    PlayerService service(OnLoopback(db));
    // Port 0 tells the parent that the start failed.
    uint16_t port = service.Start() ? service.port() : 0;
    if (write(ports[1], &port, sizeof port) != sizeof port) _exit(1);
    // Keeps the service running until the signal comes. Both ways out use _exit, so the child
    // never returns into the test runner.
    pause();
    _exit(0);
  }
  uint16_t port = 0;
  ASSERT_EQ(read(ports[0], &port, sizeof port), static_cast<ssize_t>(sizeof port));
  ASSERT_NE(port, 0);
  {
    MainThreadDispatcher dispatcher;
    HttpClient http(dispatcher);
    HttpRequest r;
    r.method = "POST";
    r.url = "http://127.0.0.1:" + std::to_string(port) + "/TopPlayer/PostLogin/" + kToken;
    r.body = R"({"player_id":"kept","player_name":"Kept"})";
    std::optional<long> status;
    http.Send(r, [&](const HttpResponse& response) { status = response.status; });
    ASSERT_TRUE(test::PumpUntil(dispatcher, [&] { return status.has_value(); }));
    EXPECT_EQ(*status, 200);
  }
  // SIGKILL cannot be caught, so no destructor or closing step runs in the child. The wait makes
  // sure the process is gone before another service opens its file.
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);

  PlayerService again(OnLoopback(db));
  ASSERT_TRUE(again.Start());
  MainThreadDispatcher dispatcher;
  HttpClient http(dispatcher);
  HttpRequest r;
  r.url = "http://127.0.0.1:" + std::to_string(again.port()) + "/TopPlayer/GetPlayerInfo/kept/" + kToken;
  std::optional<std::string> body;
  http.Send(r, [&](const HttpResponse& response) { body = response.body; });
  ASSERT_TRUE(test::PumpUntil(dispatcher, [&] { return body.has_value(); }));
  // The quoted name tells the stored record from the empty array that an unknown player gets.
  EXPECT_NE(body->find("\"Kept\""), std::string::npos);
  again.Stop();
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace sw
