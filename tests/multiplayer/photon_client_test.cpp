/*
 * Runs several PhotonClient instances in one process against a loopback room server and checks
 * what each player's records and listener end up holding. Each game owns its records, which its
 * client fills from the network, and a listener that notes the callbacks by name. Nothing is heard
 * unless the shared dispatcher is pumped, so the tests act, pump until a notice arrives, and then
 * compare. Where a message must have no effect, a later message is sent as a marker and awaited
 * first. The final test exercises the listener container alone, without a server.
 */
#include "multiplayer/photon_client.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "../server/loopback.hpp"
#include "platform/core/main_thread_dispatcher.hpp"

namespace sw {
namespace {

// Writes down every notice, by name.
struct Heard : IPvPCallbacks, IPvPFriends {
  std::vector<std::string> notices;
  std::vector<FriendRecord> friends;
  // Stays at -1 until a loading notice arrives, so it cannot be mistaken for 0 percent.
  int loading = -1;
  int Count(const std::string& n) const { return static_cast<int>(std::count(notices.begin(), notices.end(), n)); }
  void OnBattleReplay() override { notices.push_back("replay"); }
  void OnBattleUpdatedData() override { notices.push_back("updated"); }
  void OnBattleGotInvitation() override { notices.push_back("invitation"); }
  void OnBattleCreatedRoomFailed(short, const std::string&) override { notices.push_back("create failed"); }
  void OnBattleJoinedRoom() override { notices.push_back("joined"); }
  void OnBattleLoading(int percent) override {
    loading = percent;
    notices.push_back("loading");
  }
  void OnConnected() override { notices.push_back("connected"); }
  void OnBattleFinished() override { notices.push_back("finished"); }
  void OnWillStartBattle() override { notices.push_back("will start"); }
  void OnPlayerLeftRoom() override { notices.push_back("left"); }
  void OnBattleJoinedRoomFailed() override { notices.push_back("join failed"); }
  void OnJoinedLobby() override { notices.push_back("lobby"); }
  void OnReceiveArenaInfo() override { notices.push_back("arena info"); }
  void OnFriendListUpdate(const std::vector<FriendRecord>& f) override {
    friends = f;
    notices.push_back("friends");
  }
  void OnConnectionNetwork(bool connected) override { notices.push_back(connected ? "network up" : "network lost"); }
};

// One game: its own player records, client and listener.
struct Game {
  Game(MainThreadDispatcher& d, uint16_t port, const std::string& id, int pingMs) {
    self.PlayerId = id;
    self.Nick = "Nick " + id;
    self.MainShip = 2;
    client = std::make_unique<PhotonClient>(d, "127.0.0.1", port, self, other, pingMs);
    // Copies the id into the ticket source, which the client keeps beyond this constructor.
    client->SetTicketSource([id] { return test::TicketFor(id); });
    client->AddCallbackTarget(heard);
  }
  KZVPlayer self, other;
  Heard heard;
  // Declared last so that it is destroyed first, while the records and the listener it was given
  // still exist.
  std::unique_ptr<PhotonClient> client;
};

class PhotonClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server = test::LoopbackRoomServer();
    ASSERT_TRUE(server);
  }
  template <class F>
  bool Until(F&& done, double seconds = 3.0) {
    // Runs the dispatcher's work between checks of the condition, and gives up after the time
    // limit with false.
    return test::PumpUntil(dispatcher, done, seconds);
  }
  // Connects a new game and waits for the lobby. The games are held by pointer, so the returned
  // reference stays valid when the vector grows.
  Game& Online(const std::string& id, int pingMs = PhotonConfig::SEND_PING_THRESHOLD) {
    games.push_back(std::make_unique<Game>(dispatcher, server->port(), id, pingMs));
    Game& g = *games.back();
    g.client->Connect();
    EXPECT_TRUE(Until([&] { return g.heard.Count("lobby") == 1; }));
    EXPECT_EQ(g.heard.notices.front(), "connected");
    return g;
  }
  // Resets both records before setting the terms, since the reset would wipe them. Nick, id and
  // ship survive it: the other side still learns "Nick alice" afterwards.
  static void Duel(Game& g, int golds, int level) {
    KZVPlayer::Reset(g.self);
    KZVPlayer::Reset(g.other);
    g.self.Battle.gameType = PvPGameType_Normal;
    g.self.Battle.golds = golds;
    g.self.Battle.level = level;
  }
  // Two games in one duel room, met by random join.
  std::pair<Game*, Game*> Met() {
    Game& a = Online("alice");
    Game& b = Online("bob");
    Duel(a, 500, 3);
    Duel(b, 500, 3);
    a.client->QuickBattle();
    // The first searcher must be in its room before the second starts, or both could find nothing
    // and open rooms of their own. This order also makes alice the master client.
    EXPECT_TRUE(Until([&] { return a.client->InRoom(); }));
    b.client->QuickBattle();
    // InRoom() is true for a player waiting alone; the joined notice comes only when both players
    // are there.
    EXPECT_TRUE(Until([&] { return a.heard.Count("joined") == 1 && b.heard.Count("joined") == 1; }));
    return {&a, &b};
  }

  // Members are destroyed in reverse order: first the games, then the server, and last the
  // dispatcher they use.
  MainThreadDispatcher dispatcher;
  std::unique_ptr<RoomServer> server;
  std::vector<std::unique_ptr<Game>> games;
};

TEST_F(PhotonClientTest, TwoSearchersMeetByRandomJoinAndLearnEachOther) {
  auto [a, b] = Met();
  EXPECT_TRUE(a->client->IsMasterClient());
  EXPECT_EQ(a->other.PlayerId, "bob");
  EXPECT_EQ(b->other.PlayerId, "alice");
  EXPECT_EQ(b->other.Nick, "Nick alice");
  EXPECT_EQ(b->other.MainShip, 2);
  EXPECT_EQ(b->self.Battle.golds, 500);
  EXPECT_EQ(b->other.Battle.golds, 500);
  EXPECT_EQ(a->other.Battle.level, 3);

  // Different levels never meet at random: the third searcher makes a room of its own.
  Game& c = Online("carol");
  // The stake equals that of the waiting pair, so only the level keeps carol apart.
  Duel(c, 500, 4);
  c.client->QuickBattle();
  EXPECT_TRUE(Until([&] { return c.client->InRoom(); }));
  // She is alone in her room, so no opponent is announced.
  EXPECT_EQ(c.heard.Count("joined"), 0);
}

TEST_F(PhotonClientTest, InvitationsReachTheLobbyAndRevengeRoomsOnlyTheirGuest) {
  Game& host = Online("alice");
  Game& guest = Online("bob");
  Game& stranger = Online("carol");
  Duel(host, 300, 5);
  host.client->CreateGameOnGameServer();
  // Both lobby players hear of the room, and the invitation fills in their opponent record with
  // the host's id, stake and level.
  ASSERT_TRUE(Until([&] { return guest.heard.Count("invitation") == 1 && stranger.heard.Count("invitation") == 1; }));
  EXPECT_EQ(host.heard.Count("invitation"), 0);  // its own broadcast comes back and is ignored
  EXPECT_TRUE(guest.self.GotInvite);
  EXPECT_EQ(guest.other.PlayerId, "alice");
  EXPECT_EQ(guest.other.Battle.golds, 300);
  EXPECT_EQ(guest.other.Battle.level, 5);
  EXPECT_FALSE(guest.other.IsRevenge);

  guest.client->JoinGameOnGameServer(guest.other.Battle.Room);
  ASSERT_TRUE(Until([&] { return host.heard.Count("joined") == 1 && guest.heard.Count("joined") == 1; }));
  // Joining uses up the invitation.
  EXPECT_FALSE(guest.self.GotInvite);

  // A revenge room names one guest; the others ignore its invitation.
  guest.client->LeaveGameOnGameServer();
  // Clears the flag left by the first room's invitation.
  stranger.self.GotInvite = false;
  Game& avenger = Online("dave");
  Duel(avenger, 0, 2);
  avenger.self.Battle.gameType = PvPGameType_Revenge;
  // The argument names the only player the room is meant for.
  avenger.client->CreateGameOnGameServer("carol");
  // The second notice for carol: the first was alice's open room. Waiting for it also gives bob's
  // client time to receive the same broadcast before his count is checked.
  ASSERT_TRUE(Until([&] { return stranger.heard.Count("invitation") == 2; }));
  EXPECT_TRUE(stranger.other.IsRevenge);
  EXPECT_EQ(guest.heard.Count("invitation"), 1);
}

TEST_F(PhotonClientTest, AJoinWhoseBetsDifferFromTheAgreedOnesFails) {
  Game& host = Online("alice");
  Game& guest = Online("bob");
  Duel(host, 300, 5);
  host.client->CreateGameOnGameServer();
  ASSERT_TRUE(Until([&] { return guest.heard.Count("invitation") == 1; }));
  guest.other.Battle.golds = 100;  // what this player agreed to pay
  // The room was opened for 300 and this side now expects 100, so the join ends in a failure
  // notice and the player is left outside any room.
  guest.client->JoinGameOnGameServer(guest.other.Battle.Room);
  EXPECT_TRUE(Until([&] { return guest.heard.Count("join failed") == 1; }));
  EXPECT_EQ(guest.heard.Count("joined"), 0);
  EXPECT_FALSE(guest.client->InRoom());
}

TEST_F(PhotonClientTest, BattleEventsCarryFiguresAndTheFinishHandshake) {
  auto [a, b] = Met();
  a->self.PvPInfo.health = 70;
  a->self.PvPInfo.score = 1200;
  a->client->SendBattleCustomDataPlayer();
  a->client->SendBattleLoadingInfo(45);
  a->self.Battle.arena_supportitem = 4;
  a->client->SendInfoArena();
  // Three different messages are awaited together; each must arrive exactly once.
  ASSERT_TRUE(Until([&] {
    return b->heard.Count("updated") == 1 && b->heard.Count("loading") == 1 && b->heard.Count("arena info") == 1;
  }));
  EXPECT_EQ(b->other.PvPInfo.health, 70);
  EXPECT_EQ(b->other.PvPInfo.score, 1200);
  EXPECT_EQ(b->other.Battle.arena_supportitem, 4);
  EXPECT_EQ(b->heard.loading, 45);

  // A ship from outside the known range makes the arena message malformed.
  a->self.MainShip = 99;
  a->client->SendInfoArena();
  // Serves as a marker: once 50 arrives, the arena message sent before it has had its turn, so an
  // unchanged count means it was dropped.
  a->client->SendBattleLoadingInfo(50);
  ASSERT_TRUE(Until([&] { return b->heard.loading == 50; }));
  EXPECT_EQ(b->heard.Count("arena info"), 1);
  // The rejected message leaves the earlier ship in place.
  EXPECT_EQ(b->other.MainShip, 2);

  a->self.isDied = 1;
  a->self.PvPInfo.health = 0;
  a->client->SendBattleFinished();
  // The side that ends first only reaches FINISHING; it becomes FINISHED when the other side's
  // confirmation arrives.
  EXPECT_EQ(a->self.Battle.state, Battle::BATTLE_FINISHING);
  a->client->SendBattleCustomDataPlayer();  // nothing goes out once finishing
  ASSERT_TRUE(Until([&] { return b->heard.Count("finished") == 1; }));
  EXPECT_EQ(b->other.isDied, 1);
  // The zero can only have come with the finish message, because the separate update after it was
  // held back and the count below stays at 1.
  EXPECT_EQ(b->other.PvPInfo.health, 0);
  EXPECT_EQ(b->heard.Count("updated"), 1);

  // Set before confirming, because the confirmation carries this result back to the first player.
  b->self.isWin = 1;
  b->client->SendBattleFinishedConfirmation();
  ASSERT_TRUE(Until([&] { return a->heard.Count("finished") == 1; }));
  EXPECT_EQ(a->self.Battle.state, Battle::BATTLE_FINISHED);
  EXPECT_EQ(a->other.isWin, 1);
}

TEST_F(PhotonClientTest, ARematchStartsOnlyForThePlayerWhoAskedForIt) {
  auto [a, b] = Met();
  // An acceptance nobody asked for is ignored.
  b->client->SendBattleAcceptReplay();
  // The accepting side is told at once, without pumping the dispatcher; the other side would have
  // to hear it over the network.
  EXPECT_EQ(b->heard.Count("will start"), 1);
  // Another marker: when the loading notice reaches alice, the unrequested acceptance has already
  // passed her by.
  b->client->SendBattleLoadingInfo(1);
  ASSERT_TRUE(Until([&] { return a->heard.Count("loading") == 1; }));
  EXPECT_EQ(a->heard.Count("will start"), 0);

  a->self.Battle.level = 8;
  a->client->SendBattleReplay();
  a->client->SendBattleReplay();  // a second request while one is pending sends nothing
  ASSERT_TRUE(Until([&] { return b->heard.Count("replay") == 1; }));
  // The request carries the new level, and the receiver takes it over into its own battle.
  EXPECT_EQ(b->self.Battle.level, 8);
  b->client->SendBattleAcceptReplay();
  ASSERT_TRUE(Until([&] { return a->heard.Count("will start") == 1; }));
  // Checked after a full round trip, so a second request would have arrived by now.
  EXPECT_EQ(b->heard.Count("replay"), 1);
}

TEST_F(PhotonClientTest, KeptRemoteCallsReachALateJoinerOnItsView) {
  // The guest waits in the lobby first, so that it hears the invitation for the host's room.
  Game& guest = Online("bob");
  Game& host = Online("alice");
  Duel(host, 0, 1);
  host.self.Battle.gameType = BossEventTeamGameType;
  host.client->QuickBattle();
  ASSERT_TRUE(Until([&] { return host.client->InRoom(); }));
  // Sent while the host is alone, so the guest can get it only if the call is kept for later
  // joiners.
  host.client->RPC(3, "UpdatePosition", {150, -220});
  std::vector<int> got;
  // Registered before joining, because the kept call may arrive as soon as the guest is in. The
  // view number must match the sender's 3.
  guest.client->SetViewHandler(3, [&](const std::string& method, const std::vector<int>& args) {
    if (method == "UpdatePosition") got = args;
  });
  ASSERT_TRUE(Until([&] { return guest.heard.Count("invitation") == 1; }));
  guest.client->JoinGameOnGameServer(guest.other.Battle.Room);
  ASSERT_TRUE(Until([&] { return !got.empty(); }));
  EXPECT_EQ(got, (std::vector<int>{150, -220}));
}

TEST_F(PhotonClientTest, APartnersOrTheServersDeathIsNoticed) {
  auto [a, b] = Met();
  a->client->FindFriends({"bob", "zed"});
  ASSERT_TRUE(Until([&] { return a->heard.Count("friends") == 1; }));
  // Answers come in the order asked: bob is connected, zed never was.
  EXPECT_TRUE(a->heard.friends[0].IsOnline);
  EXPECT_FALSE(a->heard.friends[1].IsOnline);

  // Destroying the client ends bob's connection, which the room partner hears as a departure.
  b->client.reset();
  ASSERT_TRUE(Until([&] { return a->heard.Count("left") == 1; }));

  // A ping threshold of 200 ms makes a silent server noticeable within the test's time limit.
  Game& c = Online("carol", 200);
  Game& d = Online("dave", 200);
  Duel(c, 0, 1);
  Duel(d, 0, 1);
  c.client->QuickBattle();
  ASSERT_TRUE(Until([&] { return c.client->InRoom(); }));
  d.client->QuickBattle();
  ASSERT_TRUE(Until([&] { return c.heard.Count("joined") == 1; }));
  // Pings are answered while the server lives.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  // The 500 ms sleep covers more than two ping intervals. Running the dispatcher now delivers any
  // loss reported meanwhile, so the zero count means something.
  dispatcher.RunDue();
  EXPECT_EQ(c.heard.Count("network lost"), 0);
  server->Stop();
  // At least one, since the loss may be reported more than once.
  EXPECT_TRUE(Until([&] { return c.heard.Count("network lost") >= 1; }));
}

TEST(PvPListeners, ChangesTakeEffectAtTheNextFanOut) {
  PvPCallbacksContainer list;
  Heard a, b;
  list.Add(&a);
  // Added and removed before any fan-out: the later call wins, so nothing is heard.
  list.Remove(&a);
  list.OnConnected();
  EXPECT_EQ(a.Count("connected"), 0);
  list.Remove(&a);
  // The opposite order leaves it registered. Together the two cases show that pending changes
  // apply in the order they were made, not all additions or all removals first.
  list.Add(&a);
  list.OnConnected();
  EXPECT_EQ(a.Count("connected"), 1);
  list.Add(&a);  // a second registration hears everything twice
  list.OnConnected();
  // One earlier call plus two from the double registration.
  EXPECT_EQ(a.Count("connected"), 3);
  // Takes away a single registration, so the next fan-out adds one: 3 + 1 = 4.
  list.Remove(&a);
  list.OnConnected();
  EXPECT_EQ(a.Count("connected"), 4);

  // Removing during a fan-out still lets the walk in progress call it.
  struct Remover : IPvPCallbacks {
    PvPCallbacksContainer* list;
    IPvPCallbacks* other;
    void OnJoinedLobby() override { list->Remove(other); }
  } remover;
  remover.list = &list;
  remover.other = &a;
  list.Add(&remover);
  list.OnConnected();
  list.OnJoinedLobby();
  EXPECT_EQ(a.Count("lobby"), 1);
  // The removal made during the previous walk has now taken effect, so the count stays at 1.
  list.OnJoinedLobby();
  EXPECT_EQ(a.Count("lobby"), 1);
}

}  // namespace
}  // namespace sw
