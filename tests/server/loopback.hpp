// Shared by the server tests: running the main-thread dispatcher until something has happened.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/core/main_thread_dispatcher.hpp"
#include "server/room_server.hpp"

namespace sw::test {

// Runs queued main-thread actions until `done` holds or `seconds` pass; says whether it held.
template <class F>
bool PumpUntil(MainThreadDispatcher& dispatcher, F&& done, double seconds = 3.0) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    dispatcher.RunDue();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  dispatcher.RunDue();
  return done();
}

// The session ticket that the room servers of the tests take for a user id.
inline std::string TicketFor(const std::string& userId) { return "ticket-of-" + userId; }

// A room server on loopback at a free port, already serving; null when it could not start. It admits each
// user id with TicketFor's ticket.
inline std::unique_ptr<RoomServer> LoopbackRoomServer() {
  RoomServerSettings s;
  s.listen = "127.0.0.1";
  s.port = 0;
  s.checkTicket = [](const std::string& userId, std::string_view ticket) { return ticket == TicketFor(userId); };
  auto server = std::make_unique<RoomServer>(s);
  if (!server->Start()) server.reset();
  return server;
}

}  // namespace sw::test
