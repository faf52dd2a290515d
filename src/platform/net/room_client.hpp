// The client of the room server: connects with an application id, version and user id, joins the lobby,
// creates, finds, joins and leaves rooms, keeps player and room properties, raises events, calls remote
// methods on network views and sends custom operations.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/ref.hpp"
#include "platform/net/payload.hpp"
#include "platform/net/room_protocol.hpp"

namespace sw {

class MainThreadDispatcher;

// Where to connect and as whom; the ticket proves the user id.
struct RoomConnection {
  std::string host = "127.0.0.1";
  uint16_t port = room::kDefaultPort;
  std::string appId, appVersion, userId, nick, ticket;
};

// One player of the joined room as this client last heard of it.
struct RoomPlayer {
  int32_t actor = 0;
  std::string userId, nick;
  PayloadTable properties;
};

// The joined room as this client last heard of it; players in order of their actor numbers.
struct RoomInfo {
  std::string name;
  PayloadTable properties;
  std::vector<RoomPlayer> players;
  int32_t masterActor = 0;
  int32_t localActor = 0;
  const RoomPlayer* Find(int32_t actor) const;
};

// A room to create. An empty name lets the server name it; expected users, when given, are the only players
// who may join it.
struct RoomOptions {
  std::string name;
  PayloadTable properties;
  std::vector<std::string> lobbyProperties;
  std::vector<std::string> expectedUsers;
  int maxPlayers = 0;
  bool visible = true;
  bool publishUserId = true;
};

// How a raised event travels: to the other players or to all, reliably or not, and whether the room keeps it
// for players who join later.
struct EventOptions {
  room::Receivers receivers = room::Receivers::Others;
  bool reliable = true;
  bool keptForLateJoiners = false;
};

// The online state of one user, as the server reports it.
struct FriendInfo {
  std::string userId;
  bool online = false;
  bool inRoom = false;
  std::string room;
};

// Connection, lobby and room notices, called on the main thread.
class RoomListener {
 public:
  virtual ~RoomListener() = default;
  virtual void OnConnectedToMaster() {}
  // The connection failed, was refused or was lost.
  virtual void OnDisconnected() {}
  virtual void OnJoinedLobby() {}
  virtual void OnCreatedRoom() {}
  virtual void OnCreateRoomFailed(int16_t /*code*/, const std::string& /*message*/) {}
  // Also after creating a room.
  virtual void OnJoinedRoom() {}
  virtual void OnJoinRoomFailed(int16_t /*code*/, const std::string& /*message*/) {}
  virtual void OnJoinRandomFailed(int16_t /*code*/, const std::string& /*message*/) {}
  virtual void OnLeftRoom() {}
  virtual void OnPlayerEntered(const RoomPlayer& /*player*/) {}
  virtual void OnPlayerLeft(const RoomPlayer& /*player*/, bool /*inactive*/) {}
  virtual void OnRoomPropertiesChanged(const PayloadTable& /*changed*/) {}
  virtual void OnPlayerPropertiesChanged(const RoomPlayer& /*player*/, const PayloadTable& /*changed*/) {}
  virtual void OnFriendList(const std::vector<FriendInfo>& /*friends*/) {}
  virtual void OnRemoteCall(int32_t /*viewId*/, const std::string& /*method*/, const PayloadArray& /*args*/,
                            int32_t /*senderActor*/) {}
  // Events and custom operation answers when no network-thread handler takes them.
  virtual void OnEvent(uint8_t /*code*/, const PayloadTable& /*parameters*/) {}
  virtual void OnOperationResponse(uint8_t /*code*/, int16_t /*returnCode*/, const PayloadTable& /*parameters*/) {}
};

// Runs the connection on a service thread of its own; notices reach the listener on the main thread through
// the dispatcher, so they arrive whatever the time scale. Destruction closes the connection without waiting.
class RoomClient : public Anchored {
 public:
  // Called on the service thread: received events, and answers to custom operations.
  using EventHandler = std::function<void(uint8_t code, const PayloadTable& parameters)>;
  using ResponseHandler = std::function<void(uint8_t code, int16_t returnCode, const PayloadTable& parameters)>;

  explicit RoomClient(MainThreadDispatcher& dispatcher);
  ~RoomClient();
  // Stops the service thread and drops the connection without waiting; no handler runs after it returns.
  void Close();

  // Main thread. The listener is not owned and must outlive the client or be cleared.
  void SetListener(RoomListener* listener) { listener_ = listener; }
  // Set before connecting; they run on the service thread.
  void SetEventHandler(EventHandler handler);
  void SetResponseHandler(ResponseHandler handler);

  // Main thread. Starts connecting unless connected or connecting; the outcome arrives as a notice.
  void Connect(const RoomConnection& connection);
  // Connects again with the last connection's settings.
  void Reconnect();
  // Connects again and, once through, joins the last room this client was in, whatever the state.
  void ReconnectAndRejoin();
  void Disconnect();

  // Any thread.
  bool IsConnected() const { return connected_.load(); }
  bool InRoom() const { return inRoom_.load(); }

  // Main thread; each sends one operation and its answer arrives as a notice.
  void JoinLobby();
  void CreateRoom(const RoomOptions& options);
  void JoinRoom(const std::string& name);
  // Any visible, open room with room for one more whose properties include every expected one.
  void JoinRandomRoom(const PayloadTable& expectedProperties, int maxPlayers);
  // Leaves at once on this side; the next join may follow in the same frame.
  void LeaveRoom(bool becomeInactive);
  // Kept on this side, brought into every room joined later, and sent to the room when in one.
  void SetLocalPlayerProperties(const PayloadTable& properties);
  void SetRoomProperties(const PayloadTable& properties);
  void FindFriends(const std::vector<std::string>& userIds);
  void RemoteCall(int32_t viewId, const std::string& method, PayloadArray args, const EventOptions& options);

  // Any thread.
  void RaiseEvent(uint8_t code, Payload content, const EventOptions& options);
  void SendOperation(uint8_t code, PayloadTable parameters, bool reliable);

  // Main thread.
  const std::optional<RoomInfo>& room() const { return room_; }
  const PayloadTable& localPlayerProperties() const { return localProperties_; }
  const RoomConnection& connection() const { return connection_; }
  bool IsMasterClient() const { return room_ && room_->masterActor == room_->localActor; }

  struct Service;

 private:
  void Post(std::function<void()> action);
  void HandleResponse(const room::Message& m);
  void HandleRoomEvent(const room::Message& m);
  void EnterRoom(const PayloadTable& state);
  void ClearRoom();

  MainThreadDispatcher& dispatcher_;
  RoomListener* listener_ = nullptr;  // not owned
  std::unique_ptr<Service> service_;
  std::atomic<bool> connected_{false}, inRoom_{false};
  RoomConnection connection_;
  std::optional<RoomInfo> room_;
  PayloadTable localProperties_;
  // Room requests awaiting their answer, each with the leave count it was made under: an answer to a request
  // that a later leave overtook is dropped. The server answers in order.
  std::deque<uint64_t> pendingRoomRequests_;
  uint64_t leaves_ = 0;
  std::string lastRoom_;
  bool rejoin_ = false;
};

}  // namespace sw
