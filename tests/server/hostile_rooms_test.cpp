// starwake-server's rooms against hostile clients, the server in a process of its own on loopback: a claimed id
// without its session ticket gets nowhere, a connect flood leaves room for a real player, and a property flood
// in one room leaves another room's relay fast.
#include <arpa/inet.h>
#include <enet/enet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "../support/test_folder.hpp"
#include "loopback.hpp"
#include "platform/net/http_client.hpp"
#include "platform/net/room_client.hpp"
#include "server_process.hpp"

namespace sw {
namespace {

using test::PumpUntil;
using Clock = std::chrono::steady_clock;

using test::ServerProcess;
constexpr const char* kToken = ServerProcess::kToken;

// One room client and what it heard; events are counted on the network thread.
struct Peer : RoomListener {
  explicit Peer(MainThreadDispatcher& d) : client(d) {
    client.SetListener(this);
    client.SetEventHandler([this](uint8_t code, const PayloadTable& p) {
      std::lock_guard lock(mutex);
      events.emplace_back(code, p);
    });
  }
  void OnConnectedToMaster() override { notices.push_back("connected"); }
  void OnDisconnected() override { notices.push_back("disconnected"); }
  void OnJoinedLobby() override { notices.push_back("lobby"); }
  void OnJoinedRoom() override { notices.push_back("joined"); }
  void OnJoinRoomFailed(int16_t, const std::string&) override { notices.push_back("join failed"); }
  void OnPlayerEntered(const RoomPlayer& p) override { notices.push_back("entered " + p.userId); }
  void OnPlayerLeft(const RoomPlayer& p, bool) override { notices.push_back("left " + p.userId); }
  bool Heard(const std::string& n) const { return std::find(notices.begin(), notices.end(), n) != notices.end(); }
  size_t EventCount() {
    std::lock_guard lock(mutex);
    return events.size();
  }
  RoomClient client;
  std::vector<std::string> notices;
  std::mutex mutex;
  std::vector<std::pair<uint8_t, PayloadTable>> events;
};

class HostileRooms : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(server.roomPort(), 0) << "starwake-server did not start";
    ASSERT_EQ(enet_initialize(), 0);
  }

  // Sends PostLogin for `id`, showing `shown` as the ticket issued before; the status and any ticket answered.
  std::pair<long, std::string> Login(const std::string& id, const std::string& shown = {}) {
    HttpRequest r;
    r.method = "POST";
    r.url = "http://127.0.0.1:" + std::to_string(server.httpPort()) + "/TopPlayer/PostLogin/" + kToken;
    r.headers.push_back({"Content-Type", "application/json"});
    if (!shown.empty()) r.headers.push_back({"X-Session-Ticket", shown});
    r.body = R"({"player_id":")" + id + R"(","login_type":0,"player_name":"N","avatar_url":"","avatar_id":1})";
    std::optional<HttpResponse> answer;
    http.Send(r, [&](const HttpResponse& response) { answer = response; });
    EXPECT_TRUE(PumpUntil(
        dispatcher, [&] { return answer.has_value(); }, 10));
    if (!answer) return {0, {}};
    const std::string field = "\"session_ticket\":\"";
    size_t at = answer->body.find(field);
    if (at == std::string::npos) return {answer->status, {}};
    at += field.size();
    return {answer->status, answer->body.substr(at, answer->body.find('"', at) - at)};
  }
  std::string Register(const std::string& id) {
    auto [status, ticket] = Login(id);
    EXPECT_EQ(status, 200);
    EXPECT_EQ(ticket.size(), 32u) << id;
    return ticket;
  }

  Peer& Connect(const std::string& id, const std::string& ticket) {
    peers.push_back(std::make_unique<Peer>(dispatcher));
    Peer& p = *peers.back();
    p.client.Connect({"127.0.0.1", server.roomPort(), "Master", "2.5", id, "nick-" + id, ticket});
    return p;
  }
  Peer& InLobby(const std::string& id, const std::string& ticket) {
    Peer& p = Connect(id, ticket);
    EXPECT_TRUE(PumpUntil(
        dispatcher, [&] { return p.Heard("connected"); }, 5))
        << id;
    p.client.JoinLobby();
    EXPECT_TRUE(PumpUntil(
        dispatcher, [&] { return p.Heard("lobby"); }, 5))
        << id;
    return p;
  }
  Peer& InRoom(const std::string& id, const std::string& ticket, const std::string& room, bool create,
               std::vector<std::string> expected = {}) {
    Peer& p = InLobby(id, ticket);
    if (create) {
      RoomOptions o;
      o.name = room;
      o.maxPlayers = 2;
      o.visible = expected.empty();
      o.expectedUsers = std::move(expected);
      p.client.CreateRoom(o);
    } else {
      p.client.JoinRoom(room);
    }
    EXPECT_TRUE(PumpUntil(
        dispatcher, [&] { return p.Heard("joined"); }, 5))
        << id;
    return p;
  }

  ServerProcess server;
  MainThreadDispatcher dispatcher;
  HttpClient http{dispatcher};
  std::vector<std::unique_ptr<Peer>> peers;
};

PayloadTable EventParams(uint8_t code, Payload data) {
  PayloadTable p;
  p.Set(room::key::kCode, code);
  p.Set(room::key::kData, std::move(data));
  return p;
}

TEST_F(HostileRooms, OnlyTheTicketIssuedToAnIdLetsAClientActAsIt) {
  std::string alice = Register("alice"), bob = Register("bob");
  EXPECT_NE(alice, bob);
  // A later login is answered the ticket only when it shows it, so knowing an id and the token wins nothing.
  EXPECT_EQ(Login("alice"), std::make_pair(200L, std::string()));
  EXPECT_EQ(Login("alice", bob), std::make_pair(200L, std::string()));
  EXPECT_EQ(Login("alice", alice), std::make_pair(200L, alice));

  Peer& owner = InRoom("alice", alice, "private", true, {"alice", "bob"});
  std::string altered = alice;
  altered[0] = altered[0] == '0' ? '1' : '0';
  for (const std::string& ticket : {std::string(), bob, altered, std::string("garbage")}) {
    SCOPED_TRACE("ticket '" + ticket + "'");
    Peer& mallory = Connect("alice", ticket);
    // Asked for at once, so they reach the server right behind the refused authentication.
    mallory.client.JoinLobby();
    mallory.client.JoinRoom("private");
    mallory.client.SendOperation(room::op::kRaiseEvent, EventParams(120, 1), true);
    owner.client.RaiseEvent(121, 7, {room::Receivers::All, true, false});
    ASSERT_TRUE(PumpUntil(
        dispatcher, [&] { return mallory.Heard("disconnected"); }, 5));
    EXPECT_FALSE(mallory.Heard("connected"));
    EXPECT_FALSE(mallory.Heard("joined"));
    EXPECT_EQ(mallory.EventCount(), 0u);
  }
  // The owner was neither displaced nor reached by anything of the intruders.
  ASSERT_TRUE(owner.client.InRoom());
  EXPECT_FALSE(owner.Heard("left alice"));
  EXPECT_FALSE(owner.Heard("entered alice"));
  {
    std::lock_guard lock(owner.mutex);
    for (auto& [code, params] : owner.events) EXPECT_EQ(code, 121);
  }

  // The real friend gets in, and an event it sends in the owner's actor number reaches the owner in its own.
  Peer& friendly = InRoom("bob", bob, "private", false);
  const RoomInfo& room = *friendly.client.room();
  int32_t ownerActor = room.masterActor, bobActor = room.localActor;
  ASSERT_NE(ownerActor, bobActor);
  size_t before = owner.EventCount();
  PayloadTable forged = EventParams(122, 1);
  forged.Set(room::key::kActor, ownerActor);
  friendly.client.SendOperation(room::op::kRaiseEvent, forged, true);
  ASSERT_TRUE(PumpUntil(
      dispatcher, [&] { return owner.EventCount() > before; }, 5));
  std::lock_guard lock(owner.mutex);
  const PayloadTable& heard = owner.events.back().second;
  ASSERT_TRUE(heard.Find(room::key::kActor));
  EXPECT_EQ(heard.Find(room::key::kActor)->AsInteger(), bobActor);
}

// A connect datagram as the network library writes it, caught on a socket of the test's own.
std::vector<uint8_t> ConnectDatagram() {
  int sink = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(sink, reinterpret_cast<sockaddr*>(&at), sizeof at);
  socklen_t length = sizeof at;
  getsockname(sink, reinterpret_cast<sockaddr*>(&at), &length);
  ENetHost* host = enet_host_create(nullptr, 1, room::kChannelCount, 0, 0);
  ENetAddress address{};
  enet_address_set_host_ip(&address, "127.0.0.1");
  address.port = ntohs(at.sin_port);
  enet_host_connect(host, &address, room::kChannelCount, 0);
  enet_host_flush(host);
  std::vector<uint8_t> datagram(1500);
  timeval wait{2, 0};
  setsockopt(sink, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  ssize_t n = recv(sink, datagram.data(), datagram.size(), 0);
  datagram.resize(n > 0 ? static_cast<size_t>(n) : 0);
  enet_host_destroy(host);
  close(sink);
  return datagram;
}

// Sends `count` connect datagrams to the room port, each from a socket of its own, from one address or from as
// many addresses as datagrams (all of 127.0.0.0/8 is this machine's), paced so the server reads most of them.
void Flood(uint16_t port, size_t count, bool oneAddress) {
  constexpr size_t kBurst = 100;
  constexpr auto kPause = std::chrono::milliseconds(2);
  std::vector<uint8_t> datagram = ConnectDatagram();
  ASSERT_FALSE(datagram.empty());
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  for (size_t i = 0; i < count; ++i) {
    int s = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in from{};
    from.sin_family = AF_INET;
    // 127.0.0.2, or 127.1.x.y with y never 0.
    from.sin_addr.s_addr =
        htonl(oneAddress ? 0x7F000002u : 0x7F010001u + static_cast<uint32_t>(i / 250 * 256 + i % 250));
    bind(s, reinterpret_cast<sockaddr*>(&from), sizeof from);
    sendto(s, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    close(s);
    if (i % kBurst == kBurst - 1) std::this_thread::sleep_for(kPause);
  }
}

TEST_F(HostileRooms, AConnectFloodLeavesARealPlayerConnectingWithinASecond) {
  constexpr size_t kFlood = 10000;
  constexpr auto kWithin = std::chrono::seconds(1);
  std::string ticket = Register("alice");
  for (bool oneAddress : {true, false}) {
    SCOPED_TRACE(oneAddress ? "from one address" : "from ten thousand addresses");
    Flood(server.roomPort(), kFlood, oneAddress);
    auto start = Clock::now();
    Peer& p = Connect("alice", ticket);
    ASSERT_TRUE(PumpUntil(
        dispatcher, [&] { return p.Heard("connected") || p.Heard("disconnected"); }, 10));
    auto took = Clock::now() - start;
    EXPECT_TRUE(p.Heard("connected"));
    EXPECT_LT(took, kWithin) << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
    p.client.Disconnect();
  }
}

// The other room's relay delay stays low while one room is flooded with property updates.
TEST_F(HostileRooms, APropertyFloodLeavesAnotherRoomsRelayUnderTenMilliseconds) {
  constexpr size_t kHugeUpdates = 150, kHugeKeys = 1000, kSmallKeys = 64, kSamples = 300;
  constexpr auto kEvery = std::chrono::milliseconds(5);
  constexpr double kMaxMedianMs = 10;
  constexpr uint8_t kStampEvent = 120;
  Peer& loud = InRoom("loud", Register("loud"), "loud", true);
  InRoom("loud2", Register("loud2"), "loud", false);
  Peer& sender = InRoom("quiet", Register("quiet"), "quiet", true);
  Peer& receiver = InRoom("quiet2", Register("quiet2"), "quiet", false);
  int32_t loudActor = loud.client.room()->localActor;

  std::mutex mutex;
  std::vector<double> delaysMs;
  receiver.client.SetEventHandler([&](uint8_t code, const PayloadTable& p) {
    const Payload* data = p.Find(room::key::kData);
    if (code != kStampEvent || !data || !data->AsInteger()) return;
    int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
    double ms = static_cast<double>(now - *data->AsInteger()) / 1e6;
    std::lock_guard lock(mutex);
    delaysMs.push_back(ms);
  });

  std::atomic<bool> flooding{true};
  std::thread flood([&] {
    auto update = [&](size_t keys, size_t round, int32_t target) {
      PayloadTable changed;
      for (size_t k = 0; k < keys; ++k) changed.Set("k" + std::to_string(round) + "_" + std::to_string(k), 1);
      PayloadTable params;
      params.Set(room::key::kData, std::move(changed));
      params.Set(room::key::kTargetActor, target);
      loud.client.SendOperation(room::op::kSetProperties, std::move(params), true);
    };
    for (size_t i = 0; i < kHugeUpdates; ++i) update(kHugeKeys, i, i % 2 ? loudActor : 0);
    // Then updates as large as allowed, new keys and the same keys, as long as the other room is measured.
    for (size_t i = 0; flooding; ++i) {
      update(kSmallKeys, i % 8, i % 2 ? loudActor : 0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  for (size_t i = 0; i < kSamples; ++i) {
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
    sender.client.RaiseEvent(kStampEvent, static_cast<int64_t>(ns), {room::Receivers::Others, true, false});
    std::this_thread::sleep_for(kEvery);
  }
  auto waitEnd = Clock::now() + std::chrono::seconds(5);
  while (Clock::now() < waitEnd) {
    {
      std::lock_guard lock(mutex);
      if (delaysMs.size() >= kSamples) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  flooding = false;
  flood.join();
  std::lock_guard lock(mutex);
  // What never arrived counts as late as the wait.
  delaysMs.resize(kSamples, 5000);
  // The median, so that a loaded machine's odd late wake-up does not decide.
  std::nth_element(delaysMs.begin(), delaysMs.begin() + kSamples / 2, delaysMs.end());
  EXPECT_LT(delaysMs[kSamples / 2], kMaxMedianMs);
  EXPECT_TRUE(loud.client.InRoom());
}

}  // namespace
}  // namespace sw
