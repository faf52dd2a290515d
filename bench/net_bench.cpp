// Loads the servers as many players would: a thousand realtime clients in five hundred rooms sending twenty
// events a second each, and a leaderboard with the asker's own rank over a hundred thousand players.
#include <benchmark/benchmark.h>
#include <enet/enet.h>
#include <httplib.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/net/room_protocol.hpp"
#include "server/player_service.hpp"
#include "server/room_server.hpp"

namespace {

using namespace sw;
using SteadyClock = std::chrono::steady_clock;

constexpr int kClients = 1000;
constexpr int kDriverThreads = 4;
constexpr int kEventsPerSecond = 20;
constexpr double kRunSeconds = 5;
constexpr uint8_t kBenchEvent = 7;
constexpr uint8_t kSeqKey = 1;
constexpr uint8_t kSentAtKey = 2;
// The player service is started with this token, and each leaderboard request carries it as the
// last part of its path.
constexpr const char* kToken = "BenchTokenBenchTokenBenchToken1234";

// A steady clock never jumps back, and sender and receiver share this process, so two of these
// stamps can be subtracted.
int64_t MicrosNow() {
  return std::chrono::duration_cast<std::chrono::microseconds>(SteadyClock::now().time_since_epoch()).count();
}

void Send(ENetPeer* peer, uint8_t code, PayloadTable params) {
  PayloadBytes bytes = room::Encode({room::Kind::Operation, code, 0, {}, std::move(params)});
  // ENet copies the bytes into the packet, so the local buffer may go when this returns. The
  // packet is only queued here; a later service or flush call puts it on the wire.
  enet_peer_send(peer, room::kReliableChannel,
                 enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
}

// One simulated player on a shared client host.
struct Player {
  ENetPeer* peer = nullptr;
  int index = 0;
  int stage = 0;  // 0 connecting, 1 authenticated, 2 in the lobby, 3 in its room
  // Number of the next event to send, which is also the count sent so far.
  int32_t sent = 0;
  // Starts at 0 like the sender's numbering, so a missing first event shows up as a loss too.
  int32_t nextExpected = 0;
  int64_t lost = 0;
  // Microseconds from sending to handling, one entry per event received; its size serves as the
  // received count.
  std::vector<int64_t> delays;
};

// Drives a share of the players on one thread through one ENet host.
void Drive(std::vector<Player>& players, uint16_t port, std::atomic<int>& ready, std::atomic<bool>& sending,
           std::atomic<bool>& stop) {
  int malformed = 0;
  // With no address the host only makes outgoing connections; it has one peer slot for each player
  // of this share.
  ENetHost* host = enet_host_create(nullptr, players.size(), room::kChannelCount, 0, 0);
  ENetAddress address{};
  enet_address_set_host_ip(&address, "127.0.0.1");
  address.port = port;
  for (Player& p : players) {
    p.peer = enet_host_connect(host, &address, room::kChannelCount, 0);
    // Leads each event back to its player. The pointer aims into the vector, so the vector must
    // not grow or move while this thread runs.
    p.peer->data = &p;
  }
  auto interval = std::chrono::microseconds(1000000 / kEventsPerSecond);
  auto nextSend = SteadyClock::now();
  while (!stop) {
    ENetEvent e;
    // Waits at most 1 ms, so the loop gets back to joins, sends and the stop flag quickly even
    // when nothing arrives.
    int got = enet_host_service(host, &e, 1);
    while (got > 0) {
      Player& p = *static_cast<Player*>(e.peer->data);
      // Each answer triggers the next request: connect, authenticate, join the lobby, then create
      // or join a room.
      if (e.type == ENET_EVENT_TYPE_CONNECT) {
        PayloadTable auth;
        auth.Set(room::key::kAppId, "Master");
        auth.Set(room::key::kAppVersion, "2.5");
        auth.Set(room::key::kUserId, "bench-" + std::to_string(p.index));
        Send(p.peer, room::op::kAuthenticate, auth);
      } else if (e.type == ENET_EVENT_TYPE_RECEIVE) {
        auto m = room::Decode({e.packet->data, e.packet->dataLength});
        // ENet hands a received packet over to the caller, so it is freed here, before the
        // branches below part ways.
        enet_packet_destroy(e.packet);
        if (!m) {
          ++malformed;
        } else if (m->kind == room::Kind::Response && m->code == room::op::kAuthenticate) {
          Send(p.peer, room::op::kJoinLobby, {});
        } else if (m->kind == room::Kind::Response && m->code == room::op::kJoinLobby) {
          // Even players open room "r<n>", odd ones join it once it exists.
          PayloadTable room;
          // Integer division pairs the players: 6 and 7 both get "r3".
          room.Set(room::key::kRoomName, "r" + std::to_string(p.index / 2));
          room.Set(room::key::kMaxPlayers, 2);
          if (p.index % 2 == 0) Send(p.peer, room::op::kCreateRoom, room);
          p.stage = 2;
        } else if (m->kind == room::Kind::Response && m->code == room::op::kCreateRoom && m->returnCode == 0) {
          // A refused create never gets here and is not retried; that player stays out of the
          // ready count, and so does the partner waiting for the room.
          p.stage = 3;
          ++ready;
        } else if (m->kind == room::Kind::Response && m->code == room::op::kJoinRoom) {
          if (m->returnCode == 0) {
            p.stage = 3;
            ++ready;
          } else {
            p.stage = 2;  // the room is not there yet: ask again below
          }
        } else if (m->kind == room::Kind::Event && m->code == kBenchEvent) {
          const Payload* data = m->parameters.Find(room::key::kData);
          const PayloadTable* t = data ? data->AsTable() : nullptr;
          if (t) {
            auto seq = t->Find(kSeqKey)->AsInteger().value_or(-1);
            auto at = t->Find(kSentAtKey)->AsInteger().value_or(0);
            // Counts the numbers skipped: if 5 was expected and 8 arrives, 3 are lost and 9 is
            // expected next. A number lower than expected adds nothing.
            if (seq != p.nextExpected) p.lost += std::max<int64_t>(0, seq - p.nextExpected);
            p.nextExpected = static_cast<int32_t>(seq + 1);
            // The stamp was taken before encoding, so the delay covers encoding, queueing, the
            // relay and the wait until this loop handles the event.
            p.delays.push_back(MicrosNow() - at);
          }
        }
      }
      // Takes further events that are already waiting, without blocking, so a burst is emptied in
      // one pass.
      got = enet_host_check_events(host, &e);
    }
    for (Player& p : players) {
      if (p.stage == 2 && p.index % 2 == 1) {
        PayloadTable join;
        join.Set(room::key::kRoomName, "r" + std::to_string(p.index / 2));
        Send(p.peer, room::op::kJoinRoom, join);
        // Stage 1 here means that a join is awaiting its answer. Without it, each pass of the loop
        // would send the same join again; a refusal sets the player back to 2.
        p.stage = 1;
      }
    }
    if (sending && SteadyClock::now() >= nextSend) {
      // A late tick is not made up for, so the rate never rises above twenty a second.
      nextSend = std::max(nextSend + interval, SteadyClock::now());
      // Every player of the share sends, whatever stage it has reached, so the sent count covers
      // players without a room too.
      for (Player& p : players) {
        PayloadTable content;
        content.Set(kSeqKey, p.sent++);
        content.Set(kSentAtKey, MicrosNow());
        PayloadTable raise;
        raise.Set(room::key::kCode, kBenchEvent);
        raise.Set(room::key::kData, std::move(content));
        Send(p.peer, room::op::kRaiseEvent, std::move(raise));
      }
    }
    // Sends what this pass queued now instead of leaving it for the next service call.
    enet_host_flush(host);
  }
  // Let the last events land before counting.
  for (int i = 0; i < 200; ++i) {
    ENetEvent e;
    if (enet_host_service(host, &e, 1) > 0 && e.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(e.packet);
  }
  if (malformed) std::fprintf(stderr, "%d malformed messages from the server\n", malformed);
  for (Player& p : players) enet_peer_disconnect_now(p.peer, 0);
  enet_host_destroy(host);
}

void BM_RoomRelay(benchmark::State& state) {
  RoomServerSettings settings;
  settings.listen = "127.0.0.1";
  // Port 0 lets the system choose a free port; the drivers get the real one from server.port().
  settings.port = 0;
  RoomServer server(settings);
  if (!server.Start()) return state.SkipWithError("the room server did not start");
  for (auto _ : state) {
    // Partners share a driver, so both halves of a room live on one thread.
    std::vector<std::vector<Player>> shares(kDriverThreads);
    for (int t = 0; t < kDriverThreads; ++t) {
      // Steps over the pairs of the other drivers: driver 1 takes 2 and 3, then 10 and 11, and so
      // on, giving each driver 125 pairs. kClients must stay even, or the last pair would add a
      // player beyond it.
      for (int i = t * 2; i < kClients; i += kDriverThreads * 2) {
        for (int k = 0; k < 2; ++k) {
          Player p;
          p.index = i + k;
          shares[t].push_back(std::move(p));
        }
      }
    }
    std::atomic<int> ready{0};
    std::atomic<bool> sending{false}, stop{false};
    std::vector<std::thread> drivers;
    // Threads start only once all shares are filled, because each one keeps a reference to its
    // share and pointers to the players in it.
    for (auto& share : shares)
      drivers.emplace_back([&, port = server.port()] { Drive(share, port, ready, sending, stop); });
    auto deadline = SteadyClock::now() + std::chrono::seconds(30);
    // After 30 seconds the run goes on with whoever is ready; ready_clients then shows fewer than
    // kClients.
    while (ready < kClients && SteadyClock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    state.counters["rooms"] = static_cast<double>(server.roomCount());
    sending = true;
    std::this_thread::sleep_for(std::chrono::duration<double>(kRunSeconds));
    sending = false;
    // The drivers still receive and record during this pause, so events under way when sending
    // ends are counted.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    stop = true;
    // Players are plain data without locks, so their results may be read only after their threads
    // have ended.
    for (auto& d : drivers) d.join();
    std::vector<int64_t> delays;
    int64_t lost = 0, received = 0, sent = 0;
    for (auto& share : shares) {
      for (Player& p : share) {
        delays.insert(delays.end(), p.delays.begin(), p.delays.end());
        lost += p.lost;
        sent += p.sent;
        received += static_cast<int64_t>(p.delays.size());
      }
    }
    std::sort(delays.begin(), delays.end());
    state.counters["ready_clients"] = ready.load();
    state.counters["events_sent"] = static_cast<double>(sent);
    state.counters["events_received"] = static_cast<double>(received);
    state.counters["reliable_lost"] = static_cast<double>(lost);
    if (!delays.empty()) {
      state.counters["delay_median_ms"] = delays[delays.size() / 2] / 1000.0;
      // In sorted order the position gives the percentile: of 1000 delays, entry 500 is the median
      // and entry 990 the 99th. Dividing by 1000 turns microseconds into milliseconds.
      state.counters["delay_p99_ms"] = delays[delays.size() * 99 / 100] / 1000.0;
    }
  }
}
// One iteration is a complete run of several seconds, so it is not repeated. Real time is used
// because the work happens on other threads.
BENCHMARK(BM_RoomRelay)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_TopFiftyWithOwnRank(benchmark::State& state) {
  constexpr int kPlayers = 100000;
  auto folder = std::filesystem::temp_directory_path() / "starwake-net-bench";
  std::filesystem::create_directories(folder);
  std::string db = (folder / "players.sqlite").string();
  // Removes the records of an earlier run, whose players would clash with or add to the ones
  // inserted below.
  std::filesystem::remove(db);
  PlayerServiceSettings settings;
  settings.listen = "127.0.0.1";
  settings.port = 0;
  settings.databasePath = db;
  settings.token = kToken;
  PlayerService service(settings);
  // Must come before the inserts: they need the players table, which nothing in this function
  // creates.
  if (!service.Start()) return state.SkipWithError("the player service did not start");
  sqlite3* raw = nullptr;
  sqlite3_open(db.c_str(), &raw);
  // One transaction around all the inserts; otherwise SQLite would commit each of the 100000 rows
  // on its own.
  sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(raw, "INSERT INTO players(player_id, player_name, star_campaign) VALUES(?1, ?1, ?2)", -1, &insert,
                     nullptr);
  for (int i = 0; i < kPlayers; ++i) {
    std::string id = "p" + std::to_string(i);
    // SQLite makes its own copy of the text, since id is gone at the end of each pass.
    sqlite3_bind_text(insert, 1, id.c_str(), -1, SQLITE_TRANSIENT);
    // Spreads the stars over 0 to 155: players 0, 1 and 2 get 0, 119 and 82. About 641 players
    // share each value, so the ranking has many ties. The largest product, about 792 million,
    // still fits an int.
    sqlite3_bind_int(insert, 2, (i * 7919) % 156);
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(raw);
  httplib::Client client("127.0.0.1", service.port());
  // Keeps one connection for all requests, so the timing is not mostly connection setup.
  client.set_keep_alive(true);
  int asker = 0;
  for (auto _ : state) {
    std::string path = "/TopPlayer/getorderby2/star_campaign/50/p" + std::to_string(asker) + "/" + kToken;
    // 7331 shares no factor with 100000, so every player asks once before any asks again.
    asker = (asker + 7331) % kPlayers;
    auto res = client.Get(path.c_str());
    if (!res || res->status != 200) return state.SkipWithError("the leaderboard call failed");
  }
  client.stop();
  // Stopped before its folder is deleted, so the database file is not removed under a running
  // service.
  service.Stop();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_TopFiftyWithOwnRank)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// Defines a main of its own, so this benchmark cannot be linked into one program with
// bench_main.cpp.
BENCHMARK_MAIN();
