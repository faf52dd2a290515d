// The player service: registration, public records, leaderboards, weekly contests with a prize that can be
// claimed once, battle results, server time, daily-gift validation and the version check, as JSON over HTTP
// with SQLite behind it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace sw {

// Where the service listens, what it stores, and the token every request must end with.
struct PlayerServiceSettings {
  std::string listen = "0.0.0.0";
  // 0 picks a free port.
  uint16_t port = 8080;
  std::string databasePath;
  std::string token;
  // What the version check answers.
  int androidAvailable = 0;
  std::string androidLatestVersion;
  // A daily-gift claim is valid while the device's clock is this close to the server's, in seconds.
  int64_t dailyGiftToleranceSeconds = 300;
  // Seconds since 1970 UTC; the system clock unless set (tests).
  std::function<int64_t()> nowSeconds;
};

// Serves from Start until Stop or destruction; every acknowledged write is on disk. A request is answered only
// once it has come whole, so clients that send slowly or stop half-way hold up no one else.
class PlayerService {
 public:
  explicit PlayerService(PlayerServiceSettings settings);
  ~PlayerService();
  PlayerService(const PlayerService&) = delete;
  PlayerService& operator=(const PlayerService&) = delete;

  bool Start(std::string* error = nullptr);
  void Stop();
  uint16_t port() const { return port_; }
  // Whether `ticket` is the session ticket issued to `playerId`; any thread, without touching the disk.
  bool CheckTicket(const std::string& playerId, std::string_view ticket) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
  uint16_t port_ = 0;
};

}  // namespace sw
