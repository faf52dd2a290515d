/*
 * Tests the room server and its client together, over real loopback connections within one
 * process. Each Player pairs a RoomClient with a Recorder that writes down what the client
 * reports, and tests pump the dispatcher until the notice they wait for has been written. The
 * fixture's helpers build on one another: Join starts a connection, InLobby waits for the lobby,
 * and Host goes on to create a two-seat room. Two tests speak ENet directly, sending damaged
 * packets to the server and to the client.
 */
#include "server/room_server.hpp"

#include <enet/enet.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <random>

#include "loopback.hpp"
#include "platform/net/room_client.hpp"

namespace sw {
namespace {

using test::PumpUntil;

// Writes down every notice a client hears.
struct Recorder : RoomListener {
  // Kept in the order heard and matched as whole strings, so the wording here and in the tests
  // must agree, as in "entered bob".
  std::vector<std::string> notices;
  std::vector<std::pair<uint8_t, PayloadTable>> events;
  std::vector<std::pair<std::string, PayloadArray>> calls;
  std::vector<FriendInfo> friends;
  std::vector<size_t> roomChanges;  // keys of each room property change heard
  bool lastLeftInactive = false;
  // Looks through everything heard so far. To wait for a second notice of the same text, clear the
  // list first or count the matches.
  bool Heard(const std::string& n) const { return std::find(notices.begin(), notices.end(), n) != notices.end(); }
  void OnConnectedToMaster() override { notices.push_back("connected"); }
  void OnDisconnected() override { notices.push_back("disconnected"); }
  void OnJoinedLobby() override { notices.push_back("lobby"); }
  void OnCreatedRoom() override { notices.push_back("created"); }
  void OnCreateRoomFailed(int16_t, const std::string&) override { notices.push_back("create failed"); }
  void OnJoinedRoom() override { notices.push_back("joined"); }
  void OnJoinRoomFailed(int16_t, const std::string&) override { notices.push_back("join failed"); }
  void OnJoinRandomFailed(int16_t, const std::string&) override { notices.push_back("random failed"); }
  void OnPlayerEntered(const RoomPlayer& p) override { notices.push_back("entered " + p.userId); }
  void OnPlayerLeft(const RoomPlayer& p, bool inactive) override {
    notices.push_back("left " + p.userId);
    lastLeftInactive = inactive;
  }
  void OnRoomPropertiesChanged(const PayloadTable& changed) override {
    notices.push_back("room properties");
    roomChanges.push_back(changed.size());
  }
  void OnFriendList(const std::vector<FriendInfo>& f) override {
    friends = f;
    notices.push_back("friends");
  }
  void OnRemoteCall(int32_t viewId, const std::string& method, const PayloadArray& args, int32_t) override {
    // The view and the method become one string, so view 3 calling UpdatePosition reads
    // "3:UpdatePosition".
    calls.emplace_back(std::to_string(viewId) + ":" + method, args);
  }
  void OnEvent(uint8_t code, const PayloadTable& p) override { events.emplace_back(code, p); }
};

// One player: a client, its listener, and a name.
struct Player {
  // The client is given the address of `heard`, so a Player has to stay where it was built; the
  // fixture holds each through a pointer.
  Player(MainThreadDispatcher& d, std::string id) : client(d), userId(std::move(id)) { client.SetListener(&heard); }
  RoomClient client;
  Recorder heard;
  std::string userId;
};

class RoomServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server = test::LoopbackRoomServer();
    ASSERT_TRUE(server);
  }

  // Only starts connecting and does not wait, so a test can also watch a refusal. The reference
  // stays good as more players are added, since the vector holds pointers.
  Player& Join(const std::string& id, const std::string& version = "2.5") {
    players.push_back(std::make_unique<Player>(dispatcher, id));
    Player& p = *players.back();
    p.client.Connect({"127.0.0.1", server->port(), "Master", version, id, "nick-" + id, test::TicketFor(id)});
    return p;
  }
  // Connects and enters the lobby.
  Player& InLobby(const std::string& id) {
    Player& p = Join(id);
    EXPECT_TRUE(PumpUntil(dispatcher, [&] { return p.heard.Heard("connected"); }));
    p.client.JoinLobby();
    EXPECT_TRUE(PumpUntil(dispatcher, [&] { return p.heard.Heard("lobby"); }));
    return p;
  }
  static PayloadTable MatchProperties(int game) {
    PayloadTable t;
    t.Set("game", game);
    t.Set("play", 0);
    return t;
  }
  // Returns once the host is inside its room. Naming expected users also hides the room.
  Player& Host(const std::string& id, int game, std::vector<std::string> expected = {}) {
    Player& p = InLobby(id);
    RoomOptions o;
    o.properties = MatchProperties(game);
    o.lobbyProperties = {"game", "play"};
    o.maxPlayers = 2;
    // Has to come before the next line, which moves `expected` away; read afterwards, the list
    // could be empty and the room visible.
    o.visible = expected.empty();
    o.expectedUsers = std::move(expected);
    p.client.CreateRoom(o);
    EXPECT_TRUE(PumpUntil(dispatcher, [&] { return p.heard.Heard("joined"); }));
    return p;
  }

  MainThreadDispatcher dispatcher;
  std::unique_ptr<RoomServer> server;
  // Declared last and so destroyed first: the clients go while the server and the dispatcher they
  // use still exist.
  std::vector<std::unique_ptr<Player>> players;
};

TEST_F(RoomServerTest, RandomJoinMeetsOnlyMatchingRoomsAndFillsThem) {
  Player& host = Host("alice", 100);
  EXPECT_TRUE(host.heard.Heard("created"));
  EXPECT_TRUE(host.client.IsMasterClient());

  Player& other = InLobby("bob");
  // The only room has game 100, so asking for 103 finds nothing even though a seat is free.
  other.client.JoinRandomRoom(MatchProperties(103), 2);
  ASSERT_TRUE(PumpUntil(dispatcher, [&] { return other.heard.Heard("random failed"); }));

  other.client.JoinRandomRoom(MatchProperties(100), 2);
  // Each client hears on its own connection, so one having heard says nothing about the other;
  // wait for both.
  ASSERT_TRUE(PumpUntil(dispatcher, [&] { return other.heard.Heard("joined") && host.heard.Heard("entered bob"); }));
  ASSERT_TRUE(other.client.room());
  EXPECT_EQ(other.client.room()->name, host.client.room()->name);
  EXPECT_EQ(other.client.room()->players.size(), 2u);
  EXPECT_FALSE(other.client.IsMasterClient());

  // Two players fill it: a third is refused by name.
  Player& third = InLobby("carol");
  third.client.JoinRoom(host.client.room()->name);
  EXPECT_TRUE(PumpUntil(dispatcher, [&] { return third.heard.Heard("join failed"); }));
}

TEST_F(RoomServerTest, ForeignApplicationOrVersionIsRefused) {
  // The ticket is right and only the version differs from the other players', so the refusal is
  // due to the version.
  Player& p = Join("mallory", "9.9");
  EXPECT_TRUE(PumpUntil(dispatcher, [&] { return p.heard.Heard("disconnected"); }));
  EXPECT_FALSE(p.heard.Heard("connected"));
  EXPECT_FALSE(p.client.IsConnected());
}

TEST_F(RoomServerTest, PlayerPropertiesComeIntoTheRoomAndChangesReachTheOther) {
  Player& host = InLobby("alice");
  PayloadTable props;
  props.Set("nick", "Alice");
  props.Set("main_ship", 3);
  // Set before the room is created, so the properties are there when the guest joins and no later
  // change is needed to bring them.
  host.client.SetLocalPlayerProperties(props);
  RoomOptions o;
  o.maxPlayers = 2;
  host.client.CreateRoom(o);
  ASSERT_TRUE(PumpUntil(dispatcher, [&] { return host.heard.Heard("joined"); }));

  Player& guest = InLobby("bob");
  guest.client.JoinRoom(host.client.room()->name);
  ASSERT_TRUE(PumpUntil(dispatcher, [&] { return guest.heard.Heard("joined"); }));
  // Looks up the host's actor number in the guest's own copy of the room, which shows what
  // travelled through the server.
  const RoomPlayer* seen = guest.client.room()->Find(host.client.room()->localActor);
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->userId, "alice");
  EXPECT_EQ(*seen->properties.Find("main_ship"), Payload(3));

  PayloadTable play;
  play.Set("play", 1);
  host.client.SetRoomProperties(play);
  ASSERT_TRUE(PumpUntil(dispatcher, [&] { return guest.heard.Heard("room properties"); }));
  EXPECT_EQ(*guest.client.room()->properties.Find("play"), Payload(1));
}

// Keys `from` to `to` (excluded), each set to 1.
PayloadTable Keys(int from, int to) {
  PayloadTable t;
  for (int i = from; i < to; ++i) t.Set("k" + std::to_string(i), 1);
  return t;
}

TEST_F(RoomServerTest, PlayerCountsOutOfRangeAndTooManyPropertiesAreRefused) {
  Player& p = InLobby("alice");
  // The values on either side of what one byte can hold. Cut down to a byte they would pass as 255
  // and 0.
  for (int maxPlayers : {-1, 256}) {
    RoomOptions o;
    o.maxPlayers = maxPlayers;
    p.client.CreateRoom(o);
    EXPECT_TRUE(PumpUntil(dispatcher, [&] { return p.heard.Heard("create failed"); })) << maxPlayers;
    // Without this the next wait would be met by the notice just heard.
    p.heard.notices.clear();
  }
  RoomOptions o;
  o.maxPlayers = 2;
  o.properties = Keys(1000, 1000 + 65);  // one more than an update may carry
  p.client.CreateRoom(o);
  EXPECT_TRUE(PumpUntil(dispatcher, [&] { return p.heard.Heard("create failed"); }));

  Player& host = Host("bob", 100);
  Player& guest = InLobby("carol");
  guest.client.JoinRoom(host.client.room()->name);
  ASSERT_TRUE(PumpUntil(dispatcher, [&] { return guest.heard.Heard("joined"); }));
  // The room holds two keys. The guest hears the updates that were taken: neither one too large nor one past the
  // 256 keys a room may hold.
  host.client.SetRoomProperties(Keys(0, 65));
  // Three full updates, k0 to k63, k64 to k127 and k128 to k191. With the two keys from Host the
  // room then holds 194.
  for (int i = 0; i < 3; ++i) host.client.SetRoomProperties(Keys(64 * i, 64 * i + 64));
  host.client.SetRoomProperties(Keys(192, 192 + 62));  // 2 + 254 keys: full
  // A single new key, well within an update's size, but it would be the 257th.
  host.client.SetRoomProperties(Keys(300, 301));
  host.client.SetRoomProperties(Keys(0, 64));  // changes only keys held
  // Seven updates were sent and five count: the one of 65 keys and the one past the limit are
  // missing. The last one, of 64, is taken although the room is full, as it adds no key.
  ASSERT_TRUE(PumpUntil(dispatcher, [&] { return guest.heard.roomChanges.size() == 5; }));
  EXPECT_EQ(guest.heard.roomChanges, (std::vector<size_t>{64, 64, 64, 62, 64}));
  Player& late = InLobby("dave");
  // Frees one of the two seats for the late player, whose fresh copy of the room shows how many
  // keys the server itself holds.
  host.client.LeaveRoom(false);
  ASSERT_TRUE(PumpUntil(dispatcher, [&] { return guest.heard.Heard("left bob"); }));
  late.client.JoinRoom(guest.client.room()->name);
  ASSERT_TRUE(PumpUntil(dispatcher, [&] { return late.heard.Heard("joined"); }));
  EXPECT_EQ(late.client.room()->properties.size(), 256u);
}

TEST_F(RoomServerTest, EventsGoToOthersOrAllAndKeptCallsReachLateJoiners) {
  Player& host = Host("alice", 100);
  PayloadArray args{Payload(7), Payload(-3)};
  // Sent while the host is alone. The second flag asks for reliable sending and the third for
  // keeping the call, which is how the guest hears it after joining.
  host.client.RemoteCall(3, "UpdatePosition", args, {room::Receivers::Others, true, true});

  Player& guest = InLobby("bob");
  guest.client.JoinRoom(host.client.room()->name);
  ASSERT_TRUE(PumpUntil(dispatcher, [&] { return !guest.heard.calls.empty(); }));
  EXPECT_EQ(guest.heard.calls[0].first, "3:UpdatePosition");
  EXPECT_EQ(guest.heard.calls[0].second, args);

  PayloadTable content;
  content.Set(uint8_t{16}, 55);
  guest.client.RaiseEvent(120, content, {room::Receivers::Others, true, false});
  // Addressed to all, so it comes back to the guest who raised it; code 120, for the others, does
  // not.
  guest.client.RaiseEvent(113, content, {room::Receivers::All, true, false});
  auto heardCode = [&](uint8_t code) {
    for (auto& [c, p] : host.heard.events)
      if (c == code) return true;
    return false;
  };
  ASSERT_TRUE(PumpUntil(dispatcher, [&] { return heardCode(120) && heardCode(113) && !guest.heard.events.empty(); }));
  // An unreliable event may be dropped on the way, so it is sent until one arrives.
  EXPECT_TRUE(PumpUntil(dispatcher, [&] {
    // The condition itself sends, once in each round of the pump, so a lost packet is made up for
    // by the next.
    guest.client.RaiseEvent(111, content, {room::Receivers::Others, false, false});
    return heardCode(111);
  }));
  // Just the 113: neither 120 nor any of the repeated 111 events came back to their sender.
  EXPECT_EQ(guest.heard.events.size(), 1u);
  EXPECT_EQ(guest.heard.events[0].first, 113);
  // An event's content arrives as a table nested under the data key, so it takes two lookups to
  // reach the value.
  EXPECT_EQ(*guest.heard.events[0].second.Find(room::key::kData)->AsTable()->Find(uint8_t{16}), Payload(55));
}

TEST_F(RoomServerTest, ExpectedUsersAloneMayJoinAHiddenRoom) {
  // The named user makes Host create the room hidden.
  Player& host = Host("alice", 102, {"bob"});
  Player& stranger = InLobby("carol");
  stranger.client.JoinRandomRoom(MatchProperties(102), 2);
  EXPECT_TRUE(PumpUntil(dispatcher, [&] { return stranger.heard.Heard("random failed"); }));
  // Knowing the name does not help, and the room has a free seat, so the refusal is not for being
  // full.
  stranger.client.JoinRoom(host.client.room()->name);
  EXPECT_TRUE(PumpUntil(dispatcher, [&] { return stranger.heard.Heard("join failed"); }));

  Player& invited = InLobby("bob");
  invited.client.JoinRoom(host.client.room()->name);
  EXPECT_TRUE(PumpUntil(dispatcher, [&] { return invited.heard.Heard("joined"); }));
}

TEST_F(RoomServerTest, InactiveLeaveIsHeardAndALeaveThenJoinInOneFrameLands) {
  Player& host = Host("alice", 100);
  Player& second = Host("dave", 101);
  Player& guest = InLobby("bob");
  guest.client.JoinRoom(host.client.room()->name);
  ASSERT_TRUE(PumpUntil(dispatcher, [&] { return host.heard.Heard("entered bob"); }));

  // Both calls are made without pumping in between, so the join is asked for before the client has
  // reported the leave.
  guest.client.LeaveRoom(true);
  guest.client.JoinRoom(second.client.room()->name);
  // Three views have to agree: the old host saw the guest go, the new one saw it come, and the
  // guest's own client has a room.
  ASSERT_TRUE(PumpUntil(dispatcher, [&] {
    return host.heard.Heard("left bob") && second.heard.Heard("entered bob") && guest.client.room();
  }));
  EXPECT_TRUE(host.heard.lastLeftInactive);
  // A player who left as inactive is no longer among the old host's players.
  EXPECT_EQ(host.client.room()->players.size(), 1u);
  EXPECT_EQ(guest.client.room()->name, second.client.room()->name);
}

TEST_F(RoomServerTest, ALeaveOvertakesAnUnansweredJoin) {
  Player& first = Host("alice", 100);
  Player& second = Host("dave", 101);
  Player& guest = InLobby("bob");
  // No pumping between these three calls, so the first join is still unanswered when the leave and
  // the second join are sent.
  guest.client.JoinRoom(first.client.room()->name);
  guest.client.LeaveRoom(false);
  guest.client.JoinRoom(second.client.room()->name);
  ASSERT_TRUE(PumpUntil(dispatcher, [&] { return guest.heard.Heard("joined") && first.heard.Heard("left bob"); }));
  // The first host did hear the guest leave, yet the guest is told of just one join, the one that
  // lasts.
  EXPECT_EQ(std::count(guest.heard.notices.begin(), guest.heard.notices.end(), "joined"), 1);
  EXPECT_EQ(guest.client.room()->name, second.client.room()->name);
}

TEST_F(RoomServerTest, ReconnectAndRejoinReturnsToTheLastRoom) {
  Player& host = Host("alice", 100);
  Player& guest = InLobby("bob");
  guest.client.JoinRoom(host.client.room()->name);
  ASSERT_TRUE(PumpUntil(dispatcher, [&] { return host.heard.Heard("entered bob") && guest.client.InRoom(); }));
  guest.client.ReconnectAndRejoin();
  ASSERT_TRUE(PumpUntil(dispatcher, [&] {
    // The first "entered bob" is still in the list, so the return shows as a second one.
    return std::count(host.heard.notices.begin(), host.heard.notices.end(), "entered bob") == 2;
  }));
  // The host may hear of the return before the guest's client has taken in its own answer, so this
  // is a separate wait.
  ASSERT_TRUE(PumpUntil(dispatcher, [&] { return guest.client.InRoom(); }));
  EXPECT_EQ(guest.client.room()->name, host.client.room()->name);
}

TEST_F(RoomServerTest, LobbyBroadcastReachesPlayersWaitingInRoomsButNotInAnothersName) {
  Player& waiting = Host("alice", 100);
  Player& sender = InLobby("bob");
  // Changed in a handler and read by the test, so it is atomic whichever thread the handler runs
  // on.
  std::atomic<int> relayed{0};
  waiting.client.SetEventHandler([&](uint8_t code, const PayloadTable&) {
    if (code == 192) ++relayed;
  });
  PayloadTable content;
  // Names the sender itself, which the server accepts: operation 191 then reaches the waiting
  // player as event 192.
  content.Set(uint8_t{3}, "bob");
  PayloadTable params;
  params.Set(uint8_t{213}, "");
  params.Set(uint8_t{212}, uint8_t{0});
  params.Set(uint8_t{245}, content);
  sender.client.SendOperation(191, params, true);
  EXPECT_TRUE(PumpUntil(dispatcher, [&] { return relayed == 1; }));

  PayloadTable forged = params;
  PayloadTable lie;
  lie.Set(uint8_t{3}, "alice");
  // Replaces only the content of the copy. Everything else matches the accepted message, so the
  // refusal can come only from the name.
  forged.Set(uint8_t{245}, lie);
  // Starts at 1 to mean that no answer has come yet; a return code of 0 would mean success.
  std::atomic<int16_t> answer{1};
  sender.client.SetResponseHandler([&](uint8_t code, int16_t rc, const PayloadTable&) {
    if (code == 191) answer = rc;
  });
  sender.client.SendOperation(191, forged, true);
  EXPECT_TRUE(PumpUntil(dispatcher, [&] { return answer != 1; }));
  EXPECT_NE(answer, 0);
  // Still the one from the honest message, so the forged one was not passed on.
  EXPECT_EQ(relayed, 1);
}

TEST_F(RoomServerTest, PingIsAnsweredAndFriendsAreLookedUp) {
  Player& host = Host("alice", 100);
  Player& asker = InLobby("bob");
  std::atomic<bool> pong{false};
  asker.client.SetResponseHandler([&](uint8_t code, int16_t rc, const PayloadTable&) {
    if (code == 249 && rc == 0) pong = true;
  });
  PayloadTable ping;
  ping.Set(uint8_t{100}, 1);
  asker.client.SendOperation(249, ping, true);
  asker.client.FindFriends({"alice", "nobody"});
  ASSERT_TRUE(PumpUntil(dispatcher, [&] { return pong && asker.heard.Heard("friends"); }));
  ASSERT_EQ(asker.heard.friends.size(), 2u);
  // Answers come in the order asked, so the first is alice and the second is the unknown user.
  EXPECT_TRUE(asker.heard.friends[0].online);
  EXPECT_TRUE(asker.heard.friends[0].inRoom);
  EXPECT_EQ(asker.heard.friends[0].room, host.client.room()->name);
  EXPECT_FALSE(asker.heard.friends[1].online);
}

TEST_F(RoomServerTest, GarbagePacketsLeaveTheServerServing) {
  ASSERT_EQ(enet_initialize(), 0);
  // A null address makes this host a client only, with room for one peer and no bandwidth limit.
  ENetHost* host = enet_host_create(nullptr, 1, room::kChannelCount, 0, 0);
  ENetAddress address{};
  enet_address_set_host_ip(&address, "127.0.0.1");
  address.port = server->port();
  ENetPeer* peer = enet_host_connect(host, &address, room::kChannelCount, 0);
  ENetEvent e;
  // ENet does its work only while it is serviced, so the connection is completed here, within at
  // most 2 seconds.
  ASSERT_GT(enet_host_service(host, &e, 2000), 0);
  ASSERT_EQ(e.type, ENET_EVENT_TYPE_CONNECT);
  std::mt19937 random(5);
  // A well-formed operation, cut short at every length, then random bytes.
  PayloadTable params;
  params.Set(room::key::kRoomName, "x");
  PayloadBytes good = room::Encode({room::Kind::Operation, room::op::kCreateRoom, 0, {}, params});
  // Starts with an empty packet and stops one byte short of the whole, so no valid operation is
  // among them. ENet takes over each packet that it accepts for sending.
  for (size_t n = 0; n < good.size(); ++n)
    enet_peer_send(peer, 0, enet_packet_create(good.data(), n, ENET_PACKET_FLAG_RELIABLE));
  for (int i = 0; i < 300; ++i) {
    PayloadBytes junk(random() % 64);
    for (auto& b : junk) b = static_cast<uint8_t>(random());
    enet_peer_send(peer, 0, enet_packet_create(junk.data(), junk.size(), ENET_PACKET_FLAG_RELIABLE));
  }
  // And one packet far above the size limit.
  PayloadBytes huge(4 * room::kMaxPacketBytes, 1);
  enet_peer_send(peer, 0, enet_packet_create(huge.data(), huge.size(), ENET_PACKET_FLAG_RELIABLE));
  enet_host_flush(host);
  // About 250 ms of servicing, in which ENet can resend and take in acknowledgements. The
  // disconnect below drops whatever is still queued.
  for (int i = 0; i < 50; ++i) enet_host_service(host, &e, 5);
  enet_peer_disconnect_now(peer, 0);
  enet_host_destroy(host);

  // An ordinary player can still connect and host a room after all that.
  Player& host2 = Host("alice", 100);
  EXPECT_TRUE(host2.client.InRoom());
  // Shows that damaged packets really reached the server and were counted, so the check above was
  // not passed for want of input.
  EXPECT_GT(server->malformedCount(), 0u);
}

// A hostile server that answers with cut and random messages cannot bring the client down.
TEST(RoomClientInput, GarbageFromTheServerIsDropped) {
  ASSERT_EQ(enet_initialize(), 0);
  ENetAddress address{};
  enet_address_set_host_ip(&address, "127.0.0.1");
  // Port 0 lets the system choose; the real number is read back from the socket below.
  address.port = 0;
  ENetHost* fake = enet_host_create(&address, 4, room::kChannelCount, 0, 0);
  ASSERT_TRUE(fake);
  ENetAddress bound{};
  enet_socket_get_address(fake->socket, &bound);
  MainThreadDispatcher dispatcher;
  Recorder heard;
  RoomClient client(dispatcher);
  client.SetListener(&heard);
  std::atomic<int> events{0};
  client.SetEventHandler([&](uint8_t, const PayloadTable&) { ++events; });
  client.Connect({"127.0.0.1", bound.port, "Master", "2.5", "u", "n", ""});
  ENetPeer* peer = nullptr;
  std::mt19937 random(9);
  PayloadTable state;
  state.Set(room::key::kRoomName, "r");
  state.Set(room::key::kPlayers, PayloadTable{});
  // Well-formed samples of what a client expects: an accepted sign-in, a joined room and three
  // kinds of event. The loop below damages copies of them.
  std::vector<PayloadBytes> messages = {
      room::Encode({room::Kind::Response, room::op::kAuthenticate, 0, {}, {}}),
      room::Encode({room::Kind::Response, room::op::kJoinRoom, 0, {}, state}),
      room::Encode({room::Kind::Event, room::ev::kJoin, 0, {}, state}),
      room::Encode({room::Kind::Event, room::ev::kRemoteCall, 0, {}, state}),
      room::Encode({room::Kind::Event, 120, 0, {}, state}),
  };
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  while (std::chrono::steady_clock::now() < end) {
    ENetEvent e;
    // Takes in every waiting ENet event before sending more, waiting up to 1 ms each time. A
    // received packet belongs to the receiver and has to be destroyed.
    while (enet_host_service(fake, &e, 1) > 0) {
      if (e.type == ENET_EVENT_TYPE_CONNECT) peer = e.peer;
      if (e.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(e.packet);
    }
    if (peer) {
      for (int i = 0; i < 20; ++i) {
        PayloadBytes m = messages[random() % messages.size()];
        // Half the copies are cut to a random length, which may be the full one; in the rest each
        // byte has a one in eight chance of being replaced. Some messages therefore arrive whole.
        if (random() % 2)
          m.resize(random() % (m.size() + 1));
        else
          for (auto& b : m)
            if (random() % 8 == 0) b = static_cast<uint8_t>(random());
        enet_peer_send(peer, 0, enet_packet_create(m.data(), m.size(), ENET_PACKET_FLAG_RELIABLE));
      }
      enet_host_flush(fake);
    }
    // Runs the notices that the client has queued for this thread, so that damaged input is
    // followed all the way to the listener.
    dispatcher.RunDue();
  }
  EXPECT_TRUE(peer);
  // At least one sign-in answer came through intact, so the client went on past connecting and met
  // the later messages too.
  EXPECT_TRUE(heard.Heard("connected"));
  enet_host_destroy(fake);
}

TEST_F(RoomServerTest, AStoppedServerIsNoticed) {
  Player& p = Host("alice", 100);
  server->Stop();
  // Allows 8 seconds instead of the default 3 for the client to report the lost server.
  EXPECT_TRUE(PumpUntil(
      dispatcher, [&] { return p.heard.Heard("disconnected"); }, 8.0));
  EXPECT_FALSE(p.client.InRoom());
}

}  // namespace
}  // namespace sw
