// The room server: players connect over ENet, join a lobby, meet in rooms of a few players with properties,
// and exchange events through it; it also answers the ping and relays lobby broadcasts.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace sw {

// Where and for whom the room server listens.
struct RoomServerSettings {
  // The address to bind, such as "127.0.0.1"; "0.0.0.0" listens on every interface.
  std::string listen = "0.0.0.0";
  // 0 picks a free port.
  uint16_t port = 5055;
  // Clients of another application or version are refused at authentication.
  std::string appId = "Master";
  std::string appVersion = "2.5";
  size_t maxClients = 4000;
  // Whether `ticket` is the session ticket the player service issued to `userId`: a connection is admitted only
  // as the player its ticket was issued to. Called on the service thread, so it must be quick; with none set,
  // nobody is admitted.
  std::function<bool(const std::string& userId, std::string_view ticket)> checkTicket;
};

// Runs the rooms on one service thread of its own, from Start until Stop or destruction.
class RoomServer {
 public:
  explicit RoomServer(RoomServerSettings settings);
  ~RoomServer();
  RoomServer(const RoomServer&) = delete;
  RoomServer& operator=(const RoomServer&) = delete;

  // Binds and starts serving; on failure says why in `error`.
  bool Start(std::string* error = nullptr);
  void Stop();
  // The bound port, once started.
  uint16_t port() const { return port_; }

  // Figures for tests and the operator, updated by the service thread.
  size_t roomCount() const { return rooms_.load(); }
  size_t clientCount() const { return clients_.load(); }
  size_t malformedCount() const { return malformed_.load(); }

  struct State;

 private:
  void Run();

  RoomServerSettings settings_;
  std::unique_ptr<State> state_;
  std::thread thread_;
  std::atomic<bool> running_{false};
  uint16_t port_ = 0;
  std::atomic<size_t> rooms_{0}, clients_{0}, malformed_{0};
};

}  // namespace sw
