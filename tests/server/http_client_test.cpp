/*
 * Runs the HTTP client against a small web server on loopback and checks answers, failures,
 * redirects and cancelling. The server listens on a thread of its own, while the test's thread
 * sends requests and then pumps the dispatcher, which is where the callbacks run. Fetch wraps that
 * send-and-pump pair for tests that need just the final response; the others pump by hand to watch
 * threads, handles or owners.
 */
#include "platform/net/http_client.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <optional>
#include <thread>

#include "loopback.hpp"

namespace sw {
namespace {

using Clock = std::chrono::steady_clock;

// A small web server whose answers show the client's limits: a slow one, a large one, redirects.
class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content("hi " + req.get_header_value("X-Test"), "text/plain");
    });
    server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.status = 201;
      res.set_content(req.body + "|" + req.get_header_value("Content-Type"), "text/plain");
    });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    // Sleeps in steps of 20 ms, up to 100 of them, so an answer takes about 2 seconds unless
    // `stopping` ends the loop early.
    server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      for (int i = 0; i < 100 && !stopping; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
      res.set_content("late", "text/plain");
    });
    server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(64 * 1024, 'x'), "text/plain");
    });
    server.Get("/to-hello", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    server.Get("/to-file",
               [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/passwd"); });
    // Bound here and not on the thread, so that `port` is known before a test builds a URL.
    port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    thread = std::thread([this] { server.listen_after_bind(); });
  }
  void TearDown() override {
    // The client goes first, closing its kept connections, so the server stops at once.
    owned.reset();
    // Set before the join, since a /slow handler still at work would otherwise hold the server's
    // thread for up to 2 seconds.
    stopping = true;
    server.stop();
    thread.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
  // The callback writes to a local, so the pumping has to happen before this returns. If no answer
  // comes in 5 seconds the test fails and a default response is returned.
  HttpResponse Fetch(HttpRequest r) {
    std::optional<HttpResponse> got;
    http.Send(std::move(r), [&](const HttpResponse& response) { got = response; });
    EXPECT_TRUE(test::PumpUntil(
        dispatcher, [&] { return got.has_value(); }, 5.0));
    return got.value_or(HttpResponse{});
  }
  HttpRequest Get(const std::string& path) {
    HttpRequest r;
    r.url = Url(path);
    return r;
  }

  // Atomic because the test's thread sets it while a server thread reads it.
  std::atomic<bool> stopping{false};
  httplib::Server server;
  int port = 0;
  std::thread thread;
  MainThreadDispatcher dispatcher;
  std::unique_ptr<HttpClient> owned = std::make_unique<HttpClient>(dispatcher);
  // Refers to what `owned` holds, so it must not be used once TearDown has reset that.
  HttpClient& http = *owned;
};

TEST_F(HttpClientTest, AnswersArriveOnTheMainThreadWithStatusAndBody) {
  HttpRequest r = Get("/hello");
  r.headers.push_back({"X-Test", "there"});
  std::optional<HttpResponse> got;
  auto main = std::this_thread::get_id();
  http.Send(r, [&](const HttpResponse& response) {
    EXPECT_EQ(std::this_thread::get_id(), main);
    got = response;
  });
  ASSERT_TRUE(test::PumpUntil(dispatcher, [&] { return got.has_value(); }));
  EXPECT_EQ(got->status, 200);
  EXPECT_EQ(got->body, "hi there");
  EXPECT_FALSE(got->IsError());

  HttpRequest post;
  post.method = "POST";
  post.url = Url("/echo");
  post.body = "{\"a\":1}";
  post.headers.push_back({"Content-Type", "application/json"});
  HttpResponse echoed = Fetch(post);
  EXPECT_EQ(echoed.status, 201);
  EXPECT_EQ(echoed.body, "{\"a\":1}|application/json");
}

TEST_F(HttpClientTest, FailuresAreTransportOrErrorStatus) {
  HttpResponse missing = Fetch(Get("/missing"));
  EXPECT_EQ(missing.status, 404);
  EXPECT_FALSE(missing.transportFailed);
  EXPECT_TRUE(missing.IsError());

  HttpRequest slow = Get("/slow");
  // The handler would take 2 seconds, so an end within 1 second shows that this limit cut it
  // short.
  slow.timeoutSeconds = 0.2;
  auto start = Clock::now();
  HttpResponse timedOut = Fetch(slow);
  EXPECT_TRUE(timedOut.transportFailed);
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));

  HttpRequest big = Get("/big");
  // The body is 65536 bytes, far over this limit, and the result is a transport failure, not a
  // shortened body.
  big.maxResponseBytes = 1000;
  EXPECT_TRUE(Fetch(big).transportFailed);

  HttpRequest closed;
  closed.url = "http://127.0.0.1:1/nothing";
  EXPECT_TRUE(Fetch(closed).transportFailed);
  HttpRequest file;
  file.url = "file:///etc/hostname";
  EXPECT_TRUE(Fetch(file).transportFailed);
}

TEST_F(HttpClientTest, RedirectsAreFollowedOnlyToTheWeb) {
  HttpRequest web = Get("/to-hello");
  web.followRedirects = true;
  // The request has no X-Test header, so the greeting ends after its space.
  EXPECT_EQ(Fetch(web).body, "hi ");
  HttpRequest file = Get("/to-file");
  file.followRedirects = true;
  HttpResponse refused = Fetch(file);
  EXPECT_TRUE(refused.transportFailed);
  EXPECT_EQ(refused.body.find("root"), std::string::npos);
}

TEST_F(HttpClientTest, CancelledOrOrphanedRequestsNeverCallBackAndNothingWaitsAtExit) {
  bool called = false;
  HttpRequestHandle handle = http.Send(Get("/slow"), [&](const HttpResponse&) { called = true; });
  EXPECT_TRUE(handle.Pending());
  handle.Cancel();
  EXPECT_FALSE(handle.Pending());
  // Cancelling ends Pending at once, but the transfer may be counted for a little longer, hence
  // the wait.
  test::PumpUntil(dispatcher, [&] { return http.inFlight() == 0; });
  EXPECT_EQ(http.inFlight(), 0u);

  auto owner = std::make_unique<Anchored>();
  http.Send(
      Get("/hello"), [&](const HttpResponse&) { called = true; }, OwnerToken(*owner));
  // Gone before the dispatcher is pumped, so the answer finds no owner when its turn comes.
  owner.reset();
  // Waits for the queue as well as the transfer, so that an answer already queued has had its
  // chance to run before `called` is checked.
  test::PumpUntil(dispatcher, [&] { return http.inFlight() == 0 && dispatcher.Pending() == 0; });
  EXPECT_FALSE(called);

  auto start = Clock::now();
  {
    HttpClient leaving(dispatcher);
    leaving.Send(Get("/slow"), [&](const HttpResponse&) { called = true; });
    // Gives the request time to reach the handler. The 500 ms allowed below include these 50,
    // while the handler alone could last 2 seconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
  // Runs whatever the destroyed client may have left in the queue.
  dispatcher.RunDue();
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace sw
