// Starts the online services with the engine: the server named by STARWAKE_SERVER and STARWAKE_TOKEN, or else a
// player service and room server of the game's own, on loopback, with their records in the data folder; then
// points the REST client and the realtime client at it. Nothing here ever blocks a frame or the exit.
#include "online/online_boot.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "foundation/state/date_utils.hpp"
#include "multiplayer/photon_client.hpp"
#include "online/rest_service.hpp"
#include "platform/app/engine.hpp"
#include "platform/app/play_commands.hpp"
#include "platform/app/runtime.hpp"
#include "platform/core/errors.hpp"
#include "platform/core/main_thread_dispatcher.hpp"
#include "platform/core/time.hpp"
#include "platform/net/http_client.hpp"
#include "server/embedded_server.hpp"

namespace sw {
namespace {

struct Online {
  std::unique_ptr<EmbeddedServer> server;
  std::unique_ptr<HttpClient> http;
  ServerEndpoints endpoints;
};

Online& State() {
  static Online online;
  return online;
}

// Seconds the game's clock is ahead of the machine's, as last taken on the main thread: the game's own service
// keeps the game's time, so that a clock set by a play script moves both sides to the same day.
std::atomic<int64_t> clockShift{0};

int64_t ServiceNow() {
  auto now = std::chrono::system_clock::now() + std::chrono::seconds(clockShift.load());
  return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
}

void Start(Runtime& runtime) {
  Online& o = State();
  RestService& rest = RestService::Get();
  if (auto configured = EndpointsFromEnvironment()) {
    o.endpoints = *configured;
    // Each server issues tickets of its own.
    rest.ticketPref = "key_prefs_session_ticket@" + o.endpoints.baseAddress;
  } else {
    o.server = std::make_unique<EmbeddedServer>();
    std::string error;
    std::string database = (std::filesystem::path(runtime.dataDir()) / "players.db").string();
    // In a data folder that cannot be written the service keeps its records in memory for the run, as the game
    // keeps its own unsaved progress, so that online play still works.
    if (access(runtime.dataDir().c_str(), W_OK) != 0) {
      fmt::print(stderr, "online: cannot write in {}; the local service keeps its records for this run only\n",
                 runtime.dataDir());
      database = ":memory:";
    }
    FollowGameClock();
    if (!o.server->Start(database, &error, &ServiceNow)) {
      // Online features then fail as if offline; the rest of the game goes on.
      ReportError("online", "the local server did not start: " + error);
      o.server.reset();
      return;
    }
    o.endpoints = o.server->endpoints();
  }
  o.http = std::make_unique<HttpClient>(Engine::dispatcher());
  rest.http = o.http.get();
  std::string base = o.endpoints.baseAddress;
  rest.baseAddress = [base] { return base; };
  rest.fixedAddress = base;
  rest.token = o.endpoints.token;
  rest.prefs = &Engine::prefs();
  rest.nowMillis = [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
  };
  PhotonClient::Configure(Engine::dispatcher(), o.endpoints.roomHost, o.endpoints.roomPort,
                          [] { return SessionTicketFor(KZVPlayer::PlayerData().PlayerId); });
  // The run state's server time asks the same service, below its built-in address.
  KZV::Common::DateUtils::serviceGet = [](std::string_view path,
                                          std::function<void(const KZV::Common::ServiceReply&)> done) {
    SendRestRequest("GET", RestService::Get().fixedAddress, std::string(path), "",
                    [done](const HttpResponse& r) {
                      done({r.transportFailed, r.status, r.body, r.error});
                    },
                    {});
  };
}

void Stop(Runtime&) {
  Online& o = State();
  KZV::Common::DateUtils::serviceGet = nullptr;
  PhotonClient::Shutdown();
  RestService::Get().http = nullptr;
  o.http.reset();
  if (o.server) o.server->Stop();
  o.server.reset();
}

}  // namespace

void FollowGameClock() {
  auto machine = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  clockShift.store((Engine::clock().NowUtc() - machine).count());
}

namespace {

const bool kRegistered = Runtime::AddStartHook(&Start, &Stop);

bool RequestsOut() {
  const Online& o = State();
  return o.http && o.http->inFlight() > 0;
}

// Whether every request sent has its answer and the answer's handler has run. A finished request hands its
// answer to the main thread, which runs it in the next frame, so the quiet must last a frame of this same wait.
bool Answered() {
  constexpr uint64_t kNever = ~uint64_t{0};
  static uint64_t lastAsked = kNever, quietFrom = kNever;
  const uint64_t now = Time::frame();
  const bool sameWait = lastAsked != kNever && (now == lastAsked || now == lastAsked + 1);
  lastAsked = now;
  if (RequestsOut()) {
    quietFrom = kNever;
    return false;
  }
  if (!sameWait || quietFrom == kNever) {
    quietFrom = now;
    return false;
  }
  return now > quietFrom;
}

// Play scripts wait for the service's answers, which come in real time, not after a count of frames:
// "until answered SECONDS", and any other wait while an answer is still to come.
const bool kAwaited = PlayCommands::AddAwaitedAnswers([] { return !Answered(); });
const bool kAnswered = PlayCommands::AddCondition("answered", &Answered);

}  // namespace
}  // namespace sw
