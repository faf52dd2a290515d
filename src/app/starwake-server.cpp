// starwake-server: the player service and the room server on their own, for players who want to meet.
#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "server/embedded_server.hpp"
#include "server/player_service.hpp"
#include "server/room_server.hpp"

namespace {

std::atomic<bool> stopRequested{false};

void RequestStop(int) { stopRequested = true; }

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Serves Starwake's player records and realtime rooms."};
  std::string listen = "0.0.0.0";
  uint16_t httpPort = sw::kDefaultHttpPort;
  uint16_t roomPort = sw::kDefaultRoomPort;
  std::string database = "starwake-players.sqlite";
  app.add_option("--listen", listen, "Address to listen on")->capture_default_str();
  app.add_option("--http-port", httpPort, "Port of the player service")->capture_default_str();
  app.add_option("--room-port", roomPort, "Port of the room server")->capture_default_str();
  app.add_option("--database", database, "File of the player records")->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  const char* token = std::getenv("STARWAKE_TOKEN");
  if (!token || !*token) {
    std::cerr << "starwake-server: set STARWAKE_TOKEN to the token the players' games will use\n";
    return 2;
  }

  sw::PlayerServiceSettings players;
  players.listen = listen;
  players.port = httpPort;
  players.databasePath = database;
  players.token = token;
  sw::RoomServerSettings rooms;
  rooms.listen = listen;
  rooms.port = roomPort;
  sw::PlayerService playerService(players);
  // Rooms admit only the players this service issued session tickets to.
  rooms.checkTicket = [&playerService](const std::string& id, std::string_view ticket) {
    return playerService.CheckTicket(id, ticket);
  };
  sw::RoomServer roomServer(rooms);
  std::string error;
  if (!playerService.Start(&error) || !roomServer.Start(&error)) {
    std::cerr << "starwake-server: " << error << "\n";
    return 1;
  }
  std::cout << "starwake-server: players on " << listen << ":" << playerService.port() << ", rooms on " << listen << ":"
            << roomServer.port() << std::endl;

  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
  // The signal handler may only set a flag; the main thread looks at it a few times a second.
  constexpr auto kStopCheck = std::chrono::milliseconds(200);
  while (!stopRequested) std::this_thread::sleep_for(kStopCheck);
  return 0;
}
