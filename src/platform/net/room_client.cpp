/*
 * Keeps one ENet link to a room server and mirrors the state of the joined room for a listener.
 * Public calls encode operations into a queue; the service thread sends them, receives packets and
 * posts what concerns rooms to the main thread, where HandleResponse and HandleRoomEvent update
 * room_ and call the listener. Service's mutex guards the queue, requests and handlers, while the
 * ENet objects belong to the service thread until Close has joined it. Two counters discard late
 * arrivals: generation for an earlier link, leaves_ for a room request that was overtaken.
 */
#include "platform/net/room_client.hpp"

#include <enet/enet.h>

#include <algorithm>

#include "platform/core/main_thread_dispatcher.hpp"

namespace sw {

namespace {

using namespace room;

// How long the service thread waits for traffic at a time, in milliseconds.
constexpr uint32_t kServiceWaitMs = 1;
// A peer that answers nothing for this long is given up, in milliseconds.
constexpr uint32_t kPeerTimeoutMinMs = 2000;
constexpr uint32_t kPeerTimeoutMaxMs = 5000;

// Chooses the route of an answer: these codes go to HandleResponse on the main thread, because it
// works on room state and listener calls, while others may go straight to the response handler on
// the service thread.
bool IsRoomOperation(uint8_t code) {
  switch (code) {
    case op::kAuthenticate:
    case op::kJoinLobby:
    case op::kCreateRoom:
    case op::kJoinRoom:
    case op::kJoinRandomRoom:
    case op::kLeaveRoom:
    case op::kSetProperties:
    case op::kFindFriends:
      return true;
    default:
      return false;
  }
}

std::string TextOf(const PayloadTable& t, uint8_t key) {
  const Payload* p = t.Find(key);
  return p && p->AsText() ? *p->AsText() : std::string();
}

// A missing key, a value that is not an integer and a real 0 all come out as 0, which callers
// cannot tell apart.
int32_t IntOf(const PayloadTable& t, uint8_t key) {
  const Payload* p = t.Find(key);
  return p ? static_cast<int32_t>(p->AsInteger().value_or(0)) : 0;
}

RoomPlayer ReadPlayer(int32_t actor, const Payload& record) {
  RoomPlayer player;
  player.actor = actor;
  if (const PayloadTable* t = record.AsTable()) {
    player.userId = TextOf(*t, key::kUserId);
    player.nick = TextOf(*t, key::kNick);
    if (const Payload* props = t->Find(key::kPlayerProperties); props && props->AsTable())
      player.properties = *props->AsTable();
  }
  return player;
}

PayloadArray Texts(const std::vector<std::string>& texts) {
  PayloadArray out;
  for (const std::string& t : texts) out.emplace_back(t);
  return out;
}

}  // namespace

const RoomPlayer* RoomInfo::Find(int32_t actor) const {
  for (const RoomPlayer& p : players)
    if (p.actor == actor) return &p;
  return nullptr;
}

// The service thread and what it shares with the main thread, behind one mutex.
struct RoomClient::Service {
  // One packet waiting to go out.
  struct Outgoing {
    PayloadBytes bytes;
    bool reliable;
  };

  std::mutex mutex;
  std::deque<Outgoing> outgoing;
  // Requests are flags, not queue entries: Disconnect followed by Connect leaves both set, and the
  // service thread then closes the old link before opening the new one.
  bool connectRequested = false;
  bool disconnectRequested = false;
  ENetAddress address{};
  RoomConnection identity;
  // True from a connect request until the link is down again.
  std::atomic<bool> linked{false};
  // Counts connects and disconnects; what the service thread hands over carries the count it was received
  // under, and the main thread drops what belongs to an earlier link.
  std::atomic<uint64_t> generation{0};
  uint64_t peerGeneration = 0;  // service thread only: the count the current link was made under
  EventHandler onEvent;
  ResponseHandler onResponse;

  // A copy of identity taken with the connect request, so authentication does not read a field
  // that a later Connect may be writing.
  RoomConnection connecting;  // service thread only, like what follows
  ENetHost* host = nullptr;
  ENetPeer* peer = nullptr;  // owned by the host
  bool peerUp = false;
  std::atomic<bool> running{true};
  std::thread thread;
};

RoomClient::RoomClient(MainThreadDispatcher& dispatcher)
    : dispatcher_(dispatcher), service_(std::make_unique<Service>()) {
  // A function-local static runs ENet's set-up once per process, even if several clients are built
  // at the same time.
  static const bool initialised = enet_initialize() == 0;
  (void)initialised;
  Service& s = *service_;
  s.host = enet_host_create(nullptr, 1, kChannelCount, 0, 0);
  if (s.host) s.host->maximumPacketSize = kMaxPacketBytes;
  s.thread = std::thread([this] {
    Service& s = *service_;
    auto send = [&s](const Message& m) {
      PayloadBytes bytes = Encode(m);
      ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
      // ENet takes ownership of a packet only when the send succeeds; a refused one must be
      // destroyed here.
      if (enet_peer_send(s.peer, kReliableChannel, packet) != 0) enet_packet_destroy(packet);
    };
    while (s.running && s.host) {
      std::deque<Service::Outgoing> out;
      bool connect = false, disconnect = false;
      ENetAddress address;
      {
        std::lock_guard lock(s.mutex);
        out.swap(s.outgoing);
        std::swap(connect, s.connectRequested);
        std::swap(disconnect, s.disconnectRequested);
        address = s.address;
        if (connect) {
          s.connecting = s.identity;
          // Taken under the same lock as the connect request, so the new link's packets are tagged
          // with the count of the latest request.
          s.peerGeneration = s.generation;
        }
      }
      if (disconnect && s.peer) {
        // Closes without raising a disconnect event, so the state is reset by hand and a requested
        // disconnect is not reported to the listener.
        enet_peer_disconnect_now(s.peer, 0);
        s.peer = nullptr;
        s.peerUp = false;
        connected_ = false;
        inRoom_ = false;
      }
      if (connect && !s.peer) {
        s.peer = enet_host_connect(s.host, &address, kChannelCount, 0);
        if (s.peer) {
          enet_peer_timeout(s.peer, 0, kPeerTimeoutMinMs, kPeerTimeoutMaxMs);
        } else {
          s.linked = false;
          Post([this] {
            if (listener_) listener_->OnDisconnected();
          });
        }
      }
      if (!s.peerUp && s.linked && !out.empty()) {
        // Operations asked for while the link comes up wait for it.
        std::lock_guard lock(s.mutex);
        // Put back at the front, ahead of operations queued since the swap, so the sending order
        // holds. With no link coming up, the batch is dropped instead.
        s.outgoing.insert(s.outgoing.begin(), std::make_move_iterator(out.begin()), std::make_move_iterator(out.end()));
      } else if (s.peerUp) {
        for (auto& o : out) {
          ENetPacket* packet =
              enet_packet_create(o.bytes.data(), o.bytes.size(), o.reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
          if (enet_peer_send(s.peer, o.reliable ? kReliableChannel : kUnreliableChannel, packet) != 0)
            enet_packet_destroy(packet);
        }
      }
      ENetEvent e;
      int got = enet_host_service(s.host, &e, kServiceWaitMs);
      while (got > 0) {
        if (e.type == ENET_EVENT_TYPE_CONNECT) {
          s.peerUp = true;
          PayloadTable auth;
          auth.Set(key::kAppId, s.connecting.appId);
          auth.Set(key::kAppVersion, s.connecting.appVersion);
          auth.Set(key::kUserId, s.connecting.userId);
          auth.Set(key::kNick, s.connecting.nick);
          auth.Set(key::kTicket, s.connecting.ticket);
          // Sent directly rather than queued: waiting operations go out on a later pass, so
          // authentication precedes them on the reliable channel.
          send(Message{Kind::Operation, op::kAuthenticate, 0, {}, std::move(auth)});
        } else if (e.type == ENET_EVENT_TYPE_DISCONNECT) {
          s.peer = nullptr;
          s.peerUp = false;
          s.linked = false;
          connected_ = false;
          inRoom_ = false;
          Post([this, gen = s.peerGeneration] {
            // A Disconnect or Connect since then has raised the count, and clearing now would wipe
            // the state of the newer link.
            if (gen != service_->generation) return;
            ClearRoom();
            pendingRoomRequests_.clear();
            if (listener_) listener_->OnDisconnected();
          });
        } else if (e.type == ENET_EVENT_TYPE_RECEIVE) {
          // Decoding reads the packet's memory, so the packet is destroyed only afterwards.
          auto m = Decode({e.packet->data, e.packet->dataLength});
          enet_packet_destroy(e.packet);
          if (m && m->kind == Kind::Response) {
            if (m->code == op::kAuthenticate && m->returnCode == rc::kOk) connected_ = true;
            if (IsRoomOperation(m->code)) {
              Post([this, msg = std::move(*m), gen = s.peerGeneration] {
                if (gen == service_->generation) HandleResponse(msg);
              });
            } else {
              ResponseHandler handler;
              {
                // The handler is copied under the lock and called outside it, so it may call
                // SendOperation, which takes the same mutex. It runs on the service thread.
                std::lock_guard lock(s.mutex);
                handler = s.onResponse;
              }
              if (handler) {
                handler(m->code, m->returnCode, m->parameters);
              } else {
                Post([this, msg = std::move(*m)] {
                  if (listener_) listener_->OnOperationResponse(msg.code, msg.returnCode, msg.parameters);
                });
              }
            }
          } else if (m && m->kind == Kind::Event) {
            // These go to the main thread even when an event handler is set, because
            // HandleRoomEvent applies them to room_ and the listener. Other codes reach that
            // method only when no handler is set.
            bool roomEvent = m->code == ev::kJoin || m->code == ev::kLeave || m->code == ev::kPropertiesChanged ||
                             m->code == ev::kRemoteCall;
            EventHandler handler;
            if (!roomEvent) {
              std::lock_guard lock(s.mutex);
              handler = s.onEvent;
            }
            if (handler) {
              handler(m->code, m->parameters);
            } else {
              Post([this, msg = std::move(*m), gen = s.peerGeneration] {
                if (gen == service_->generation) HandleRoomEvent(msg);
              });
            }
          }
        }
        got = enet_host_check_events(s.host, &e);
      }
      enet_host_flush(s.host);
    }
  });
}

RoomClient::~RoomClient() { Close(); }

// Stops and joins the thread before touching the host, which ENet does not make for use from two
// threads at once. A repeated call finds nothing left to join or destroy. It must not run from a
// handler on the service thread, which cannot join itself.
void RoomClient::Close() {
  service_->running = false;
  if (service_->thread.joinable()) service_->thread.join();
  if (service_->host) {
    if (service_->peer) enet_peer_disconnect_now(service_->peer, 0);
    enet_host_destroy(service_->host);
    service_->host = nullptr;
    service_->peer = nullptr;
  }
  connected_ = false;
  inRoom_ = false;
}

void RoomClient::Post(std::function<void()> action) { dispatcher_.Post(std::move(action), OwnerToken(*this)); }

void RoomClient::SetEventHandler(EventHandler handler) {
  std::lock_guard lock(service_->mutex);
  service_->onEvent = std::move(handler);
}

void RoomClient::SetResponseHandler(ResponseHandler handler) {
  std::lock_guard lock(service_->mutex);
  service_->onResponse = std::move(handler);
}

// Does nothing while a link is up or coming up. Raising the count makes room messages still posted
// from an earlier link stale.
void RoomClient::Connect(const RoomConnection& connection) {
  std::lock_guard lock(service_->mutex);
  if (service_->linked) return;
  connection_ = connection;
  service_->identity = connection;
  ++service_->generation;
  ENetAddress address{};
  // A numeric address is tried first, so only host names need a lookup. If both fail, linked stays
  // false and the caller may connect again.
  if (enet_address_set_host_ip(&address, connection.host.c_str()) != 0 &&
      enet_address_set_host(&address, connection.host.c_str()) != 0) {
    Post([this] {
      if (listener_) listener_->OnDisconnected();
    });
    return;
  }
  address.port = connection.port;
  service_->address = address;
  service_->connectRequested = true;
  // Set here, not by the service thread, so operations sent right after Connect are held for the
  // link instead of dropped.
  service_->linked = true;
}

void RoomClient::Reconnect() { Connect(connection_); }

// Disconnect must come first, since Connect returns early while linked. lastRoom_ survives it, and
// the join itself waits for the authentication answer in HandleResponse.
void RoomClient::ReconnectAndRejoin() {
  rejoin_ = !lastRoom_.empty();
  Disconnect();
  Connect(connection_);
}

void RoomClient::Disconnect() {
  std::lock_guard lock(service_->mutex);
  service_->disconnectRequested = true;
  service_->connectRequested = false;
  service_->linked = false;
  ++service_->generation;
  service_->outgoing.clear();
  connected_ = false;
  inRoom_ = false;
  room_.reset();
  pendingRoomRequests_.clear();
}

void RoomClient::SendOperation(uint8_t code, PayloadTable parameters, bool reliable) {
  PayloadBytes bytes = Encode(Message{Kind::Operation, code, 0, {}, std::move(parameters)});
  std::lock_guard lock(service_->mutex);
  service_->outgoing.push_back({std::move(bytes), reliable});
}

void RoomClient::JoinLobby() { SendOperation(op::kJoinLobby, {}, true); }

void RoomClient::CreateRoom(const RoomOptions& options) {
  // A new room request replaces the current room or any unanswered request; with neither, this
  // call does nothing.
  LeaveRoom(false);
  PayloadTable p;
  if (!options.name.empty()) p.Set(key::kRoomName, options.name);
  p.Set(key::kRoomProperties, options.properties);
  p.Set(key::kLobbyProperties, Texts(options.lobbyProperties));
  p.Set(key::kExpectedUsers, Texts(options.expectedUsers));
  p.Set(key::kMaxPlayers, static_cast<int32_t>(options.maxPlayers));
  p.Set(key::kVisible, options.visible);
  p.Set(key::kPublishUserId, options.publishUserId);
  p.Set(key::kPlayerProperties, localProperties_);
  // Remembers the leave count this request was made under, one entry per request. From a count of
  // 0, joining A stores 0; joining B before the answer raises the count to 1 and stores 1. A's
  // answer then meets 0 against 1 and is ignored, while B's matches.
  pendingRoomRequests_.push_back(leaves_);
  SendOperation(op::kCreateRoom, std::move(p), true);
}

void RoomClient::JoinRoom(const std::string& name) {
  LeaveRoom(false);
  PayloadTable p;
  p.Set(key::kRoomName, name);
  p.Set(key::kPlayerProperties, localProperties_);
  pendingRoomRequests_.push_back(leaves_);
  SendOperation(op::kJoinRoom, std::move(p), true);
}

void RoomClient::JoinRandomRoom(const PayloadTable& expectedProperties, int maxPlayers) {
  LeaveRoom(false);
  PayloadTable p;
  p.Set(key::kRoomProperties, expectedProperties);
  p.Set(key::kMaxPlayers, static_cast<int32_t>(maxPlayers));
  p.Set(key::kPlayerProperties, localProperties_);
  pendingRoomRequests_.push_back(leaves_);
  SendOperation(op::kJoinRandomRoom, std::move(p), true);
}

void RoomClient::LeaveRoom(bool becomeInactive) {
  // An unanswered request counts as well, because the server may already have put the player in
  // that room.
  if (!room_ && pendingRoomRequests_.empty()) return;
  ClearRoom();
  ++leaves_;
  PayloadTable p;
  p.Set(key::kBecomeInactive, becomeInactive);
  SendOperation(op::kLeaveRoom, std::move(p), true);
}

void RoomClient::SetLocalPlayerProperties(const PayloadTable& properties) {
  // Kept even outside a room, since each create or join request sends the merged set. In a room
  // the local copy changes at once and only the changes are sent, nulls included, so removals
  // reach the server.
  localProperties_.Merge(properties);
  if (!room_) return;
  for (RoomPlayer& p : room_->players)
    if (p.actor == room_->localActor) p.properties.Merge(properties);
  PayloadTable params;
  params.Set(key::kTargetActor, room_->localActor);
  params.Set(key::kData, properties);
  SendOperation(op::kSetProperties, std::move(params), true);
}

void RoomClient::SetRoomProperties(const PayloadTable& properties) {
  if (!room_) return;
  room_->properties.Merge(properties);
  PayloadTable params;
  // Target actor 0 stands for the room itself, as HandleRoomEvent also reads it.
  params.Set(key::kTargetActor, 0);
  params.Set(key::kData, properties);
  SendOperation(op::kSetProperties, std::move(params), true);
}

void RoomClient::FindFriends(const std::vector<std::string>& userIds) {
  PayloadTable p;
  p.Set(key::kFriends, Texts(userIds));
  SendOperation(op::kFindFriends, std::move(p), true);
}

void RoomClient::RaiseEvent(uint8_t code, Payload content, const EventOptions& options) {
  PayloadTable p;
  p.Set(key::kCode, code);
  p.Set(key::kData, std::move(content));
  p.Set(key::kReceivers, static_cast<uint8_t>(options.receivers));
  if (options.keptForLateJoiners) p.Set(key::kCache, true);
  SendOperation(op::kRaiseEvent, std::move(p), options.reliable);
}

void RoomClient::RemoteCall(int32_t viewId, const std::string& method, PayloadArray args, const EventOptions& options) {
  // The call travels as a table in the data of an ordinary event; HandleRoomEvent unpacks the same
  // three keys.
  PayloadTable call;
  call.Set(key::kViewId, viewId);
  call.Set(key::kMethod, method);
  call.Set(key::kArguments, std::move(args));
  RaiseEvent(ev::kRemoteCall, std::move(call), options);
}

void RoomClient::ClearRoom() {
  room_.reset();
  inRoom_ = false;
}

void RoomClient::EnterRoom(const PayloadTable& state) {
  RoomInfo info;
  info.name = TextOf(state, key::kRoomName);
  info.localActor = IntOf(state, key::kActor);
  info.masterActor = IntOf(state, key::kMasterActor);
  if (const Payload* props = state.Find(key::kRoomProperties); props && props->AsTable())
    info.properties = *props->AsTable();
  if (const Payload* players = state.Find(key::kPlayers); players && players->AsTable()) {
    const PayloadTable& t = *players->AsTable();
    for (size_t i = 0; i < t.size(); ++i)
      if (auto actor = t.KeyAt(i).AsInteger())
        info.players.push_back(ReadPlayer(static_cast<int32_t>(*actor), t.ValueAt(i)));
  }
  // Actor order at entry; players who join later are appended in order of arrival.
  std::sort(info.players.begin(), info.players.end(), [](auto& a, auto& b) { return a.actor < b.actor; });
  lastRoom_ = info.name;
  room_ = std::move(info);
  inRoom_ = true;
}

void RoomClient::HandleResponse(const Message& m) {
  bool ok = m.returnCode == rc::kOk;
  switch (m.code) {
    case op::kAuthenticate:
      if (!ok) return;  // the server closes the connection, which brings OnDisconnected
      if (rejoin_) {
        rejoin_ = false;
        // Queued before the listener hears of the connection, so a room request made in that
        // callback overtakes this one.
        JoinRoom(lastRoom_);
      }
      if (listener_) listener_->OnConnectedToMaster();
      return;
    case op::kJoinLobby:
      if (ok && listener_) listener_->OnJoinedLobby();
      return;
    case op::kCreateRoom:
    case op::kJoinRoom:
    case op::kJoinRandomRoom:
      if (!pendingRoomRequests_.empty()) {
        // Answers are matched to requests by order, so each one takes an entry, failures included.
        // An overtaken answer ends here without touching room_ or the listener.
        bool overtaken = pendingRoomRequests_.front() != leaves_;
        pendingRoomRequests_.pop_front();
        if (overtaken) return;
      }
      break;
    default:
      break;
  }
  switch (m.code) {
    case op::kCreateRoom:
      if (!ok) {
        if (listener_) listener_->OnCreateRoomFailed(m.returnCode, m.debugMessage);
        return;
      }
      EnterRoom(m.parameters);
      if (listener_) listener_->OnCreatedRoom();
      // Checked again, because the listener may leave the room from within OnCreatedRoom.
      if (listener_ && room_) listener_->OnJoinedRoom();
      return;
    case op::kJoinRoom:
    case op::kJoinRandomRoom:
      if (!ok) {
        if (!listener_) return;
        if (m.code == op::kJoinRoom)
          listener_->OnJoinRoomFailed(m.returnCode, m.debugMessage);
        else
          listener_->OnJoinRandomFailed(m.returnCode, m.debugMessage);
        return;
      }
      EnterRoom(m.parameters);
      if (listener_) listener_->OnJoinedRoom();
      return;
    case op::kLeaveRoom:
      // Silent if another room has been entered in the meantime.
      if (!room_ && listener_) listener_->OnLeftRoom();
      return;
    case op::kFindFriends: {
      std::vector<FriendInfo> friends;
      if (const Payload* list = m.parameters.Find(key::kFriends); list && list->AsArray()) {
        for (const Payload& f : *list->AsArray()) {
          const PayloadTable* t = f.AsTable();
          if (!t) continue;
          FriendInfo info;
          info.userId = TextOf(*t, key::kUserId);
          const Payload* online = t->Find(key::kFriendOnline);
          const Payload* inRoom = t->Find(key::kFriendInRoom);
          info.online = online && online->AsBool() && *online->AsBool();
          info.inRoom = inRoom && inRoom->AsBool() && *inRoom->AsBool();
          info.room = TextOf(*t, key::kRoomName);
          friends.push_back(std::move(info));
        }
      }
      if (ok && listener_) listener_->OnFriendList(friends);
      return;
    }
    default:
      return;
  }
}

void RoomClient::HandleRoomEvent(const Message& m) {
  const PayloadTable& p = m.parameters;
  int32_t actor = IntOf(p, key::kActor);
  switch (m.code) {
    case ev::kJoin: {
      // Skips the local player and players already listed, so a repeated join event adds nobody
      // twice.
      if (!room_ || actor == room_->localActor || room_->Find(actor)) return;
      const Payload* record = p.Find(key::kPlayers);
      room_->players.push_back(ReadPlayer(actor, record ? *record : Payload()));
      if (listener_) listener_->OnPlayerEntered(room_->players.back());
      return;
    }
    case ev::kLeave: {
      if (!room_) return;
      auto it = std::find_if(room_->players.begin(), room_->players.end(), [&](auto& pl) { return pl.actor == actor; });
      if (it == room_->players.end()) return;
      // Moved out before the erase, so the listener sees the list without the player but still
      // gets the full record.
      RoomPlayer gone = std::move(*it);
      room_->players.erase(it);
      // The leave event names the current master, who may have changed with the departure; a
      // missing value reads as 0.
      room_->masterActor = IntOf(p, key::kMasterActor);
      const Payload* inactive = p.Find(key::kBecomeInactive);
      if (listener_) listener_->OnPlayerLeft(gone, inactive && inactive->AsBool() && *inactive->AsBool());
      return;
    }
    case ev::kPropertiesChanged: {
      if (!room_) return;
      const Payload* data = p.Find(key::kData);
      if (!data || !data->AsTable()) return;
      int32_t target = IntOf(p, key::kTargetActor);
      if (target == 0) {
        room_->properties.Merge(*data->AsTable());
        // The listener gets the changes as sent, nulls included, not the merged properties.
        if (listener_) listener_->OnRoomPropertiesChanged(*data->AsTable());
        return;
      }
      for (RoomPlayer& pl : room_->players) {
        if (pl.actor != target) continue;
        pl.properties.Merge(*data->AsTable());
        if (listener_) listener_->OnPlayerPropertiesChanged(pl, *data->AsTable());
      }
      return;
    }
    case ev::kRemoteCall: {
      const Payload* data = p.Find(key::kData);
      const PayloadTable* call = data ? data->AsTable() : nullptr;
      if (!call) return;
      const Payload* args = call->Find(key::kArguments);
      static const PayloadArray kNoArgs;
      if (listener_)
        listener_->OnRemoteCall(IntOf(*call, key::kViewId), TextOf(*call, key::kMethod),
                                args && args->AsArray() ? *args->AsArray() : kNoArgs, actor);
      return;
    }
    default:
      // Reached by codes with no case above, when no event handler took them on the service
      // thread.
      if (listener_) listener_->OnEvent(m.code, p);
      return;
  }
}

}  // namespace sw
