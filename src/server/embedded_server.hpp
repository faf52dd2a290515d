// The player service and the room server inside the game's own process, on loopback only, so that online
// features work with nothing set up; and how the game finds a server of its own choosing instead.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace sw {

class PlayerService;
class RoomServer;

// Where the game reaches the two services, and the token of the player service.
struct ServerEndpoints {
  // The player service's base address, such as "http://127.0.0.1:8080", with no trailing slash.
  std::string baseAddress;
  std::string token;
  std::string roomHost;
  uint16_t roomPort = 0;
};

// Default ports of a standalone server.
constexpr uint16_t kDefaultHttpPort = 8080;
constexpr uint16_t kDefaultRoomPort = 5055;

// The server named by STARWAKE_SERVER ("host", "host:httpPort" or "host:httpPort:roomPort") with the token in
// STARWAKE_TOKEN, or nothing when STARWAKE_SERVER is unset or unreadable.
std::optional<ServerEndpoints> EndpointsFromEnvironment();

// Runs both services on 127.0.0.1 at free ports with a fresh random token until destroyed.
class EmbeddedServer {
 public:
  EmbeddedServer();
  ~EmbeddedServer();

  // Keeps the player records in `databaseFile`. `nowSeconds` (seconds since the epoch, called from the service's
  // threads) is the player service's clock, the machine's when empty. On failure says why and runs nothing.
  bool Start(const std::string& databaseFile, std::string* error = nullptr, std::function<int64_t()> nowSeconds = {});
  void Stop();
  const ServerEndpoints& endpoints() const { return endpoints_; }

  // A token of 34 letters and digits from the system's random source.
  static std::string RandomToken();

 private:
  std::unique_ptr<PlayerService> players_;
  std::unique_ptr<RoomServer> rooms_;
  ServerEndpoints endpoints_;
};

}  // namespace sw
