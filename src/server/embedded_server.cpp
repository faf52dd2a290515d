/*
 * Gives the game its server endpoints in one of two ways: read from environment variables, or by
 * running a player service and a room server in this process on the loopback address. Start builds
 * both servers, links them through a ticket check and fills in the endpoints once both are
 * listening. Stop takes them down in reverse order, and also runs on a failed start, before a new
 * one and on destruction.
 */
#include "server/embedded_server.hpp"

#include <cstdlib>
#include <random>
#include <utility>

#include "server/player_service.hpp"
#include "server/room_server.hpp"

namespace sw {

namespace {

constexpr size_t kTokenLength = 34;
constexpr const char* kLoopback = "127.0.0.1";

std::optional<uint16_t> ParsePort(const std::string& text) {
  // At most five digits reach stoi, so it can neither throw nor overflow; 0 and 65536 pass here
  // and fail the range check below.
  if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  int port = std::stoi(text);
  if (port <= 0 || port > 65535) return std::nullopt;
  return static_cast<uint16_t>(port);
}

}  // namespace

std::optional<ServerEndpoints> EndpointsFromEnvironment() {
  const char* server = std::getenv("STARWAKE_SERVER");
  if (!server || !*server) return std::nullopt;
  std::string text = server;
  ServerEndpoints e;
  uint16_t httpPort = kDefaultHttpPort;
  e.roomPort = kDefaultRoomPort;
  // The form is host, host:http or host:http:room. "box:9000:9001" sets both ports and "box" keeps
  // the defaults, while "box:" or a third colon fails the whole parse.
  size_t colon = text.find(':');
  e.roomHost = text.substr(0, colon);
  if (e.roomHost.empty()) return std::nullopt;
  if (colon != std::string::npos) {
    std::string ports = text.substr(colon + 1);
    size_t second = ports.find(':');
    auto http = ParsePort(ports.substr(0, second));
    if (!http) return std::nullopt;
    httpPort = *http;
    if (second != std::string::npos) {
      auto room = ParsePort(ports.substr(second + 1));
      if (!room) return std::nullopt;
      e.roomPort = *room;
    }
  }
  e.baseAddress = "http://" + e.roomHost + ":" + std::to_string(httpPort);
  const char* token = std::getenv("STARWAKE_TOKEN");
  e.token = token ? token : "";
  return e;
}

EmbeddedServer::EmbeddedServer() = default;
EmbeddedServer::~EmbeddedServer() { Stop(); }

std::string EmbeddedServer::RandomToken() {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device source;
  // The bounds are inclusive and sizeof counts the closing null: 63 - 2 = 61, the index of the
  // last of 62 characters.
  std::uniform_int_distribution<size_t> pick(0, sizeof kAlphabet - 2);
  std::string token;
  for (size_t i = 0; i < kTokenLength; ++i) token += kAlphabet[pick(source)];
  return token;
}

bool EmbeddedServer::Start(const std::string& databaseFile, std::string* error, std::function<int64_t()> nowSeconds) {
  Stop();
  PlayerServiceSettings players;
  players.listen = kLoopback;
  // Port 0 has the system pick a free port, so the real ones are read back only after both servers
  // have started.
  players.port = 0;
  players.databasePath = databaseFile;
  players.token = RandomToken();
  players.nowSeconds = std::move(nowSeconds);
  RoomServerSettings rooms;
  rooms.listen = kLoopback;
  rooms.port = 0;
  players_ = std::make_unique<PlayerService>(players);
  // The room server admits the players the service has issued tickets to; it stops before the service goes.
  rooms.checkTicket = [service = players_.get()](const std::string& id, std::string_view ticket) {
    return service->CheckTicket(id, ticket);
  };
  rooms_ = std::make_unique<RoomServer>(rooms);
  // If the service fails, the room server is never started, so the error is that of the first
  // failure.
  if (!players_->Start(error) || !rooms_->Start(error)) {
    Stop();
    return false;
  }
  endpoints_.baseAddress = std::string("http://") + kLoopback + ":" + std::to_string(players_->port());
  endpoints_.token = players.token;
  endpoints_.roomHost = kLoopback;
  endpoints_.roomPort = rooms_->port();
  return true;
}

void EmbeddedServer::Stop() {
  // The room server goes first because its ticket check calls into the service.
  rooms_.reset();
  players_.reset();
  endpoints_ = {};
}

}  // namespace sw
