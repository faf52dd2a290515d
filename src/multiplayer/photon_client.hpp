// The game's one realtime client: connects to the room server, finds and joins rooms, invites by lobby
// broadcast, sends battle events through a queue and a worker thread, hands received events to the main thread,
// pings while in a room, and fans every notice out to the registered listeners.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "multiplayer/event_message.hpp"
#include "multiplayer/kzv_player.hpp"
#include "multiplayer/pvp_callbacks.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"
#include "platform/net/room_client.hpp"

namespace sw {

class MainThreadDispatcher;

// Constants of the client.
struct PhotonConfig {
  // The period of the connection checker, in milliseconds.
  static constexpr int SEND_PING_THRESHOLD = 3000;
  // Every outgoing battle event goes through the send queue.
  static constexpr bool USE_EventMessageQueue = true;
  static constexpr const char* AppId = "Master";
  static constexpr const char* AppVersion = "2.5";
  // The version every room and invitation carries.
  static constexpr int GameVersion = 105;
};

// A remote call's handler on one network view: the method name, its int arguments and the sender's actor.
using ViewCall = std::function<void(const std::string& method, const std::vector<int>& args)>;

// See the top of the file. Main thread, except where an operation says otherwise.
class PhotonClient : public Anchored, private RoomListener {
 public:
  // The process-wide client, made on first use with what Configure gave.
  static PhotonClient& PhotonClientApi();
  // Gives the session ticket of the player record's id, read at each connect; empty when none was issued.
  using TicketSource = std::function<std::string()>;
  // Before the first PhotonClientApi: the dispatcher, where the room server is, and the player's ticket.
  static void Configure(MainThreadDispatcher& dispatcher, std::string host, uint16_t port, TicketSource ticket = {});
  // At quit, before the dispatcher goes: ends the process-wide client, its three threads and its connection.
  static void Shutdown();

  // A client of its own records (tests run two players in one process). `pingPeriodMs` is the checker's period.
  PhotonClient(MainThreadDispatcher& dispatcher, std::string host, uint16_t port, KZVPlayer& playerData,
               KZVPlayer& opponent, int pingPeriodMs = PhotonConfig::SEND_PING_THRESHOLD);
  // Stops the three threads and closes the connection.
  ~PhotonClient() override;

  template <class T>
  void AddCallbackTarget(T& target) {
    if constexpr (std::is_base_of_v<IPvPCallbacks, T>) PvPCallbackTargets.Add(&target);
    if constexpr (std::is_base_of_v<IPvPFriends, T>) PvPFriendsTargets.Add(&target);
  }
  template <class T>
  void RemoveCallbackTarget(T& target) {
    if constexpr (std::is_base_of_v<IPvPCallbacks, T>) PvPCallbackTargets.Remove(&target);
    if constexpr (std::is_base_of_v<IPvPFriends, T>) PvPFriendsTargets.Remove(&target);
  }

  // Where the session ticket comes from (tests run two players in one process).
  void SetTicketSource(TicketSource ticket) { ticket_ = std::move(ticket); }

  // Connection. The identity of the player record and its ticket are read again at each connect.
  bool IsConnected() const { return room_.IsConnected(); }
  bool IsMasterClient() const { return room_.IsMasterClient(); }
  bool InRoom() const { return room_.InRoom(); }
  void Connect();
  void Reconnect();
  void ReconnectAndRejoin() { room_.ReconnectAndRejoin(); }

  // Rooms, matchmaking and invitations.
  void QuickBattle();
  void CreateGameOnGameServer(const std::string& oppId = {});
  void JoinGameOnGameServer(const std::string& roomName = {});
  void LeaveGameOnGameServer();
  void UpdateLocalPlayer();
  void UpdateGameProperties();
  void SendBroadCastInvitationEvent();
  void SendBroadCastEvent(const PayloadTable& customEventContent, uint8_t operationCode);
  void FindFriends(const std::vector<std::string>& friendsToFind);
  // A player record from a room player's properties; nothing when a key is missing or a number out of range.
  static std::optional<KZVPlayer> ParsePlayerProperties(const PayloadTable& properties);

  // Battle events.
  void SendBattlePvPLevel();
  void SendBattleCustomDataPlayer();
  void SendBattlePlayerDied();
  void SendBattleReplay();
  void SendBattleAcceptReplay();
  void SendInfoArena();
  void SendBattleLoadingInfo(int loadingPercent);
  void SendBattleFinished();
  void SendBattleFinishedConfirmation();

  // Remote calls on network views with fixed ids, to the other player and kept for later joiners.
  void RPC(int viewId, const std::string& method, const std::vector<int>& args);
  // The handler lives until the owner goes.
  void SetViewHandler(int viewId, ViewCall handler, OwnerToken owner = {});

  // Next sequence number of the live update, for the life of the process.
  static int seqNo() { return seqNo_.load(); }
  bool replaySent() const { return _replaySent; }

  PvPCallbacksContainer PvPCallbackTargets;
  PvPFriendsContainer PvPFriendsTargets;

 private:
  // One received event: its code and parameters.
  struct EventData {
    uint8_t code;
    PayloadTable parameters;
  };

  void DoEventDataDequeueThread();
  void DoEventMessageDequeueThread();
  void DoConnectionThreadChecker();
  void Enqueue(EventMessage message);
  void HandleEventDataOnMainThread(const EventData& event);
  void _SendBattleFinished(uint8_t code);
  void SetPlayerProperty();
  PayloadTable PlayerProperties(bool withNick) const;
  PayloadTable LiveFigures(const PvPInfo& info) const;
  // Room notices.
  void JoinedRoomSteps();
  void PlayerEnteredSteps();
  void HandleGameBroadCastEvent(const PayloadTable& parameters);
  // Battle events.
  bool _parseDataPlayer(KZVPlayer& player, PayloadTable data);
  void HandleEventLevelPvPReceived(const PayloadTable* payload);
  void HandleEventDataReceived(const PayloadTable* payload);
  void HandleEventPlayerReplay(const PayloadTable* payload);
  void HandleEventArenaInfoRecieved(const PayloadTable* payload);
  void HandleEventLoadingReceived(const PayloadTable* payload);
  bool HandleEventPvPBattleFinished(const PayloadTable* payload, bool fanOut);
  // Beside the handlers, used by none of them: the other side's acceptance of a rematch, and a delayed run of an
  // action (0.1 s of game time) for a finished battle, as a routine for a component to start.
  void HandleEventPlayerReplayConfirmation();

 public:
  static Routine DoDelay_HandleEventPvPBattleFinished(std::function<void()> a);

 private:
  void OnConnectedToMaster() override;
  void OnJoinedLobby() override;
  void OnCreatedRoom() override;
  void OnCreateRoomFailed(int16_t code, const std::string& message) override;
  void OnJoinedRoom() override;
  void OnJoinRoomFailed(int16_t code, const std::string& message) override;
  void OnJoinRandomFailed(int16_t code, const std::string& message) override;
  void OnPlayerEntered(const RoomPlayer& player) override;
  void OnPlayerLeft(const RoomPlayer& player, bool inactive) override;
  void OnFriendList(const std::vector<FriendInfo>& friends) override;
  void OnRemoteCall(int32_t viewId, const std::string& method, const PayloadArray& args, int32_t sender) override;

  MainThreadDispatcher& dispatcher_;
  std::string host_;
  uint16_t port_;
  KZVPlayer& playerData_;
  KZVPlayer& opponent_;
  int pingPeriodMs_;
  TicketSource ticket_;
  RoomClient room_;

  // The one monitor of both queues and the three threads.
  std::mutex _queueEventDataLock;
  std::condition_variable monitor_;
  std::deque<EventData> EventDataQueue;
  std::deque<EventMessage> EventMessageQueue;
  std::atomic<bool> _dequeueThreadRunning{false}, _eventMessageThreadRunning{false}, _connectionRunning{false};
  std::thread EventDataDequeueThread, EventMessageDequeueThread, ConnectionThreadChecker;
  std::atomic<int64_t> connectionCheckTimeSend{0}, connectionCheckTimeGot{0};

  bool _replaySent = false;
  // This player asked for the rematch, so an acceptance may be honoured.
  bool replayAsked_ = false;
  // Bets agreed to before a join: a room whose bets differ is a failed join.
  std::optional<std::pair<int, int>> agreedStake_;
  // The users the last created room expects, named in its invitation.
  std::vector<std::string> expectedUsers_;
  std::map<int, std::pair<ViewCall, OwnerToken>> views_;
  static std::atomic<int> seqNo_;
};

}  // namespace sw
