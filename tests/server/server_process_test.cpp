// The player service of the real starwake-server program against clients that stall, overflow or send nonsense.
#include "server_process.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace sw {
namespace {

using Json = nlohmann::ordered_json;
using test::Request;
using test::SendRaw;
using test::ServerProcess;

// Connections that stop half-way through a request while a normal one is timed.
constexpr int kStalledConnections = 500;
// A normal request must be answered within this, in seconds, however many clients stall.
constexpr double kNormalAnswerSeconds = 0.100;
// Timed requests; the median is what must stay within the bound, so that one unlucky moment of a loaded machine
// does not decide.
constexpr int kTimedRequests = 7;

Json BodyOf(const test::Exchange& e) { return Json::parse(e.body, nullptr, false); }

TEST(StarwakeServer, FiveHundredStalledClientsDelayNoNormalRequest) {
  // Every stalled client costs a socket here and one in the server, which inherits this limit.
  rlimit files{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
  constexpr rlim_t kFilesNeeded = 2 * kStalledConnections + 64;
  if (files.rlim_cur < kFilesNeeded) {
    files.rlim_cur = std::min(files.rlim_max, kFilesNeeded);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &files), 0);
  }
  ASSERT_GE(files.rlim_cur, kFilesNeeded) << "too few file descriptors allowed";
  ServerProcess server;
  ASSERT_NE(server.httpPort(), 0);
  uint16_t port = server.httpPort();
  ASSERT_EQ(SendRaw(port, Request("GET", ServerProcess::Path("GetTimeOnline/"))).status, 200);

  // Half of them stop inside the head, the others inside the body.
  std::string upload = Request("POST", ServerProcess::Path("Upload/"), R"({"player_id":"slow","golds":1})");
  std::vector<int> stalled;
  for (int i = 0; i < kStalledConnections; ++i) {
    int fd = test::ConnectLoopback(port);
    ASSERT_GE(fd, 0) << "connection " << i;
    stalled.push_back(fd);
    size_t cut = i % 2 ? upload.size() - 5 : upload.find("Content-Type");
    ASSERT_TRUE(test::SendAll(fd, upload.substr(0, cut)));
  }
  std::vector<double> seconds;
  for (int i = 0; i < kTimedRequests; ++i) {
    test::Exchange e = SendRaw(port, Request("GET", ServerProcess::Path("GetTimeOnline/")));
    EXPECT_EQ(e.status, 200) << "request " << i << " after " << e.seconds << " s";
    seconds.push_back(e.seconds);
  }
  std::sort(seconds.begin(), seconds.end());
  EXPECT_LT(seconds[kTimedRequests / 2], kNormalAnswerSeconds)
      << "fastest " << seconds.front() << " s, slowest " << seconds.back() << " s";
  // The stalled clients are still waiting, unanswered: nothing was let go to make room.
  int open = 0;
  for (int fd : stalled) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 0) == 0) ++open;
    ::close(fd);
  }
  EXPECT_EQ(open, kStalledConnections);
}

TEST(StarwakeServer, FiguresOutsideTheirRangeAreRefusedNamingTheField) {
  ServerProcess server;
  ASSERT_NE(server.httpPort(), 0);
  uint16_t port = server.httpPort();
  Json upload = {
      {"player_id", "p"}, {"player_name", "Pat"},      {"score_campaign", 10},   {"star_campaign", 3}, {"golds", 500},
      {"gems", 7},        {"endless_score_weekly", 0}, {"boss_score_weekly", 0}, {"current_level", 2}, {"avatar_id", 3},
      {"vip_index", 1}};
  ASSERT_EQ(SendRaw(port, Request("POST", ServerProcess::Path("Upload/"), upload.dump())).status, 200);
  Json login = {{"player_id", "p"}, {"login_type", 0}, {"player_name", "Pat"}, {"avatar_url", ""}, {"avatar_id", 3}};
  Json pvp = {{"player_id", "p"}, {"win", 1}, {"golds", 500}, {"gems", 7}, {"pvp_score", 40}};
  Json arena = {{"player_id", "p"}, {"arena_score", 9}, {"arena_round", 2}, {"arena_index", 1}, {"win", 0}};
  struct Case {
    const char* call;
    const Json* body;
    const char* field;
    Json value;
  } cases[] = {
      {"Upload/", &upload, "golds", 18446744073709551615ull},
      {"Upload/", &upload, "golds", -1},
      {"Upload/", &upload, "gems", 2147483648ll},
      {"Upload/", &upload, "gems", -2147483648ll},
      {"Upload/", &upload, "score_campaign", -5},
      {"Upload/", &upload, "star_campaign", 9223372036854775807ll},
      {"Upload/", &upload, "endless_score_weekly", -1},
      {"Upload/", &upload, "boss_score_weekly", 4294967296ll},
      {"Upload/", &upload, "current_level", -1},
      {"Upload/", &upload, "avatar_id", 15},
      {"Upload/", &upload, "avatar_id", -2},
      {"Upload/", &upload, "vip_index", -1},
      {"PostLogin/", &login, "login_type", 3},
      {"PostLogin/", &login, "avatar_id", 4294967295ull},
      {"PostPvPInfo/", &pvp, "win", 2},
      {"PostPvPInfo/", &pvp, "golds", -100},
      {"PostPvPInfo/", &pvp, "gems", 18446744073709551615ull},
      {"PostPvPInfo/", &pvp, "pvp_score", -1},
      {"PostArenaInfo/", &arena, "arena_score", -1},
      {"PostArenaInfo/", &arena, "arena_round", 2147483648ll},
      {"PostArenaInfo/", &arena, "arena_index", -1},
      {"PostArenaInfo/", &arena, "win", -1},
  };
  for (const Case& c : cases) {
    Json body = *c.body;
    body[c.field] = c.value;
    test::Exchange e = SendRaw(port, Request("POST", ServerProcess::Path(c.call), body.dump()));
    EXPECT_EQ(e.status, 400) << c.call << body.dump();
    EXPECT_EQ(BodyOf(e).value("field", ""), c.field) << c.call << " " << e.body;
  }
  // Nothing of a refused request was stored, and the largest figures are kept exactly.
  Json record = BodyOf(SendRaw(port, Request("GET", ServerProcess::Path("GetPlayerInfo/p/"))))[0];
  EXPECT_EQ(record["golds"], 500);
  EXPECT_EQ(record["gems"], 7);
  EXPECT_EQ(record["avatar_id"], 3);
  upload["golds"] = 2147483647;
  upload["gems"] = 0;
  upload["avatar_id"] = -1;
  ASSERT_EQ(SendRaw(port, Request("POST", ServerProcess::Path("Upload/"), upload.dump())).status, 200);
  record = BodyOf(SendRaw(port, Request("GET", ServerProcess::Path("GetPlayerInfo/p/"))))[0];
  EXPECT_EQ(record["golds"], 2147483647);
  EXPECT_EQ(record["avatar_id"], -1);
}

TEST(StarwakeServer, MalformedPathPartsAreRefusedWith400) {
  ServerProcess server;
  ASSERT_NE(server.httpPort(), 0);
  uint16_t port = server.httpPort();
  Json login = {{"player_id", "known"}, {"player_name", "Kim"}};
  ASSERT_EQ(SendRaw(port, Request("POST", ServerProcess::Path("PostLogin/"), login.dump())).status, 200);
  // Bytes that are not UTF-8 text: a lone high byte, an overlong "/", a surrogate half, a cut sequence.
  const char* notText[] = {"%FF", "%C0%AF", "%ED%A0%80", "%E2%82", "ab%80"};
  const char* idCalls[] = {"GetPlayerInfo/@/",           "getorderby2/star_campaign/5/@/",
                           "getrankby/star_campaign/@/", "GetTopWeeklyWinerBy/endless_score_weekly/10/@/",
                           "ValidateTime/@/1772452800/", "delete/@/"};
  for (const char* call : idCalls) {
    std::string path = call;
    size_t at = path.find('@');
    for (const char* bad : notText) {
      std::string p = path;
      p.replace(at, 1, bad);
      test::Exchange e = SendRaw(port, Request(p.rfind("delete", 0) == 0 ? "DELETE" : "GET", ServerProcess::Path(p)));
      EXPECT_EQ(e.status, 400) << p << " " << e.body;
    }
  }
  // Seconds and counts that are not whole numbers of their range.
  for (const char* seconds : {"-", "--", "1-2", "2147483648", "-2147483649", "99999999999", ""}) {
    std::string p = std::string("ValidateTime/abcdefghijklmno/") + seconds + "/";
    test::Exchange e = SendRaw(port, Request("GET", ServerProcess::Path(p)));
    EXPECT_EQ(e.status, 400) << p << " " << e.body;
  }
  for (const char* count : {"-", "--", "-1", "%FF"}) {
    std::string p = std::string("getorderby2/star_campaign/") + count + "/known/";
    EXPECT_EQ(SendRaw(port, Request("GET", ServerProcess::Path(p))).status, 400) << p;
  }
  // Ids that are merely odd are still ids, and the service still answers.
  EXPECT_EQ(SendRaw(port, Request("GET", ServerProcess::Path("GetPlayerInfo/-/"))).body, "[]");
  EXPECT_EQ(SendRaw(port, Request("GET", ServerProcess::Path("ValidateTime/abcdefghijklmno/-5/"))).status, 200);
  EXPECT_EQ(BodyOf(SendRaw(port, Request("GET", ServerProcess::Path("GetPlayerInfo/known/"))))[0]["player_name"],
            "Kim");
}

}  // namespace
}  // namespace sw
