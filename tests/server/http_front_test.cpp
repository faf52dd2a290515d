#include "server/http_front.hpp"

#include <gtest/gtest.h>

#include "server_process.hpp"

namespace sw {
namespace {

using test::SendRaw;

// Short limits, so that what takes too long is seen to end within the test.
HttpFrontLimits ShortLimits() {
  HttpFrontLimits l;
  l.maxHeadBytes = 1024;
  l.maxHeaderCount = 8;
  l.maxBodyBytes = 64;
  l.readTimeout = std::chrono::milliseconds(300);
  l.keepAlive = std::chrono::milliseconds(300);
  return l;
}

class HttpFrontTest : public ::testing::Test {
 protected:
  void SetUp() override { Serve(front); }
  // Serves two routes on a free port, which `port` then names.
  void Serve(HttpFront& server) {
    server.Get("/echo", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
    server.Post("/echo",
                [](const httplib::Request& req, httplib::Response& res) { res.set_content(req.body, "text/plain"); });
    port = server.Bind("127.0.0.1", 0);
    ASSERT_NE(port, 0);
    server.Start();
  }
  // Whether the server has closed `fd` within `seconds`; what it sent meanwhile goes to `got`.
  static bool ClosedWithin(int fd, double seconds, std::string* got = nullptr) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      pollfd p{fd, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) != 1) return false;
      char c[512];
      ssize_t n = ::recv(fd, c, sizeof c, 0);
      if (n <= 0) return true;
      if (got) got->append(c, static_cast<size_t>(n));
    }
  }

  HttpFront front{ShortLimits()};
  uint16_t port = 0;
};

TEST_F(HttpFrontTest, OversizedOrEndlessRequestsAreRefusedBeforeAnyHandler) {
  std::string manyHeaders = "GET /echo HTTP/1.1\r\n";
  for (int i = 0; i < 9; ++i) manyHeaders += "X-" + std::to_string(i) + ": 1\r\n";
  struct Case {
    std::string request;
    int status;
  } cases[] = {
      {"GET /echo HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n", 200},
      {manyHeaders + "\r\n", 431},
      {"GET /echo HTTP/1.1\r\nX-Long: " + std::string(1100, 'a') + "\r\n\r\n", 431},
      // A head that never ends is refused once it is too long, not read for ever.
      {"GET /echo HTTP/1.1\r\nX-Long: " + std::string(5000, 'a'), 431},
      {"POST /echo HTTP/1.1\r\nContent-Length: 65\r\n\r\n" + std::string(65, 'b'), 413},
      {"POST /echo HTTP/1.1\r\nContent-Length: 99999999999999999999\r\n\r\n", 413},
      {"POST /echo HTTP/1.1\r\nContent-Length: 1x\r\n\r\n", 400},
      {"POST /echo HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\nabc", 400},
      {"POST /echo HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n0\r\n\r\n", 501},
      {"\r\n\r\n", 400},
      {"GET /echo HTTP/1.1\r\nno colon here\r\n\r\n", 400},
  };
  for (const Case& c : cases) EXPECT_EQ(SendRaw(port, c.request).status, c.status) << c.request.substr(0, 60);
}

TEST_F(HttpFrontTest, KeptAliveConnectionsAnswerInTurnAndIdleOrStalledOnesAreClosed) {
  // Two requests sent at once on one connection, the second with its body, are answered in order.
  int fd = test::ConnectLoopback(port);
  ASSERT_TRUE(
      test::SendAll(fd, "GET /echo HTTP/1.1\r\nHost: a\r\n\r\nPOST /echo HTTP/1.1\r\nContent-Length: 4\r\n\r\nping"));
  std::string got;
  auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(ClosedWithin(fd, 2, &got)) << "an idle kept-alive connection stays open";
  double idle = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GE(idle, 0.25);
  ::close(fd);
  size_t first = got.find("\r\n\r\nhi"), second = got.find("\r\n\r\nping");
  EXPECT_NE(first, std::string::npos) << got;
  EXPECT_NE(second, std::string::npos) << got;
  EXPECT_LT(first, second);

  // A client that closes its side once its request is sent still hears the answer.
  int done = test::ConnectLoopback(port);
  ASSERT_TRUE(test::SendAll(done, "GET /echo HTTP/1.1\r\nHost: a\r\n\r\n"));
  ::shutdown(done, SHUT_WR);
  std::string answer;
  EXPECT_TRUE(ClosedWithin(done, 2, &answer));
  EXPECT_NE(answer.find("\r\n\r\nhi"), std::string::npos) << answer;
  ::close(done);

  // A client that stops half-way is let go after the read timeout, unanswered.
  for (const char* half : {"GET /echo HTTP/1.1\r\nHo", "POST /echo HTTP/1.1\r\nContent-Length: 9\r\n\r\nabc", ""}) {
    int slow = test::ConnectLoopback(port);
    ASSERT_TRUE(test::SendAll(slow, half));
    std::string said;
    EXPECT_TRUE(ClosedWithin(slow, 2, &said)) << half;
    EXPECT_TRUE(said.empty()) << said;
    ::close(slow);
  }
}

TEST_F(HttpFrontTest, WhenTooManyWaitTheOneWaitingLongestMakesRoom) {
  HttpFrontLimits limits;
  limits.maxWaitingConnections = 3;
  HttpFront crowded(limits);
  Serve(crowded);
  std::vector<int> stalled;
  for (int i = 0; i < 4; ++i) {
    stalled.push_back(test::ConnectLoopback(port));
    ASSERT_TRUE(test::SendAll(stalled.back(), "GET /echo HTTP/1.1\r\n"));
    // Accepted in this order.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(ClosedWithin(stalled[0], 0.2));
  for (size_t i = 1; i < stalled.size(); ++i) {
    pollfd p{stalled[i], POLLIN, 0};
    EXPECT_EQ(::poll(&p, 1, 0), 0) << "connection " << i;
  }
  for (int fd : stalled) ::close(fd);
}

}  // namespace
}  // namespace sw
