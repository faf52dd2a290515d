// Two game processes, each with its own process-wide records and client, meet at random, play out the end of
// a duel, and the survivor hears of the other's death.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../server/loopback.hpp"
#include "multiplayer/photon_client.hpp"

namespace sw {
namespace {

constexpr int kStake = 200;

// Counts the notices of one game.
struct Notices : IPvPCallbacks {
  int lobby = 0, joined = 0, updated = 0, finished = 0, left = 0;
  void OnJoinedLobby() override { ++lobby; }
  void OnBattleJoinedRoom() override { ++joined; }
  void OnBattleUpdatedData() override { ++updated; }
  void OnBattleFinished() override { ++finished; }
  void OnPlayerLeftRoom() override { ++left; }
};

// Sets this process's player up for a duel, connects its client and waits for the lobby.
PhotonClient& Start(MainThreadDispatcher& dispatcher, uint16_t port, const char* id, Notices& heard) {
  PhotonClient::Configure(dispatcher, "127.0.0.1", port, [id = std::string(id)] { return test::TicketFor(id); });
  KZVPlayer& me = KZVPlayer::PlayerData();
  me.PlayerId = id;
  me.Nick = std::string("Nick ") + id;
  KZVPlayer::Reset(me);
  KZVPlayer::Reset(KZVPlayer::Opponent());
  me.Battle.golds = kStake;
  me.Battle.level = 2;
  PhotonClient& client = PhotonClient::PhotonClientApi();
  client.AddCallbackTarget(heard);
  client.Connect();
  test::PumpUntil(
      dispatcher, [&] { return heard.lobby > 0; }, 5);
  return client;
}

// The second game: waits for the port and a go, searches, sees the live update, ends first, and waits.
[[noreturn]] void SecondGame(int fromParent, int toParent) {
  uint16_t port = 0;
  if (read(fromParent, &port, sizeof port) != sizeof port) _exit(10);
  MainThreadDispatcher dispatcher;
  Notices heard;
  PhotonClient& client = Start(dispatcher, port, "bob", heard);
  if (heard.lobby == 0) _exit(11);
  char go;
  if (read(fromParent, &go, 1) != 1) _exit(12);
  client.QuickBattle();
  if (!test::PumpUntil(
          dispatcher, [&] { return heard.joined > 0; }, 5))
    _exit(13);
  if (!test::PumpUntil(
          dispatcher, [&] { return heard.updated > 0; }, 5))
    _exit(14);
  if (KZVPlayer::Opponent().PvPInfo.score != 77 || KZVPlayer::Opponent().PlayerId != "alice") _exit(15);
  KZVPlayer::PlayerData().isWin = 1;
  client.SendBattleFinished();
  if (!test::PumpUntil(
          dispatcher, [&] { return heard.finished > 0; }, 5))
    _exit(16);
  if (KZVPlayer::PlayerData().Battle.state != Battle::BATTLE_FINISHED) _exit(17);
  char done = 'd';
  if (write(toParent, &done, 1) != 1) _exit(18);
  for (;;) pause();
}

TEST(TwoGames, MeetPlayOutAnEndAndNoticeADeath) {
  int down[2], up[2];
  ASSERT_EQ(pipe(down), 0);
  ASSERT_EQ(pipe(up), 0);
  pid_t child = fork();  // before any thread of this process exists
  ASSERT_GE(child, 0);
  if (child == 0) SecondGame(down[0], up[1]);
  // Only the child keeps these ends, so its early death reads as an end of input here rather than a hang.
  close(down[0]);
  close(up[1]);

  auto server = test::LoopbackRoomServer();
  ASSERT_TRUE(server);
  uint16_t port = server->port();
  ASSERT_EQ(write(down[1], &port, sizeof port), static_cast<ssize_t>(sizeof port));
  MainThreadDispatcher dispatcher;
  Notices heard;
  PhotonClient& client = Start(dispatcher, port, "alice", heard);
  ASSERT_GT(heard.lobby, 0);
  client.QuickBattle();
  ASSERT_TRUE(test::PumpUntil(
      dispatcher, [&] { return client.InRoom(); }, 5));
  ASSERT_EQ(write(down[1], "g", 1), 1);
  ASSERT_TRUE(test::PumpUntil(
      dispatcher, [&] { return heard.joined > 0; }, 5));
  EXPECT_EQ(KZVPlayer::Opponent().PlayerId, "bob");

  // Live updates are unreliable, so they go out until the other side ends the battle.
  KZVPlayer::PlayerData().PvPInfo.score = 77;
  ASSERT_TRUE(test::PumpUntil(
      dispatcher,
      [&] {
        if (heard.finished == 0) client.SendBattleCustomDataPlayer();
        return heard.finished > 0;
      },
      5));
  EXPECT_EQ(KZVPlayer::Opponent().isWin, 1);
  client.SendBattleFinishedConfirmation();
  char done = 0;
  ASSERT_EQ(read(up[0], &done, 1), 1);
  EXPECT_EQ(done, 'd');

  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(test::PumpUntil(
      dispatcher, [&] { return heard.left > 0; }, 8));
}

}  // namespace
}  // namespace sw
