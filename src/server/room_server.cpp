#include "server/room_server.hpp"

#include <enet/enet.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <random>
#include <unordered_map>
#include <vector>

#include "platform/net/room_protocol.hpp"

namespace sw {

namespace {

using namespace room;

// How long one service call may wait for traffic, in milliseconds; Stop is noticed within it.
constexpr uint32_t kServiceWaitMs = 2;
// A peer that answers nothing for this long is given up, in milliseconds.
constexpr uint32_t kPeerTimeoutMinMs = 2000;
constexpr uint32_t kPeerTimeoutMaxMs = 5000;
// Limits on what a client may send: id and name lengths, friends asked for at once, kept events per room.
constexpr size_t kMaxIdLength = 128;
constexpr size_t kMaxFriendsAsked = 256;
constexpr size_t kMaxCachedEvents = 4096;
// Kept events of one room may take this much memory in all, in bytes of their wire form.
constexpr size_t kMaxCachedBytes = 1024 * 1024;
// The lobby broadcast and its relayed event, and the ping.
constexpr uint8_t kOpLobbyBroadcast = 191;
constexpr uint8_t kEventLobbyBroadcast = 192;
constexpr uint8_t kOpPing = 249;
constexpr uint8_t kBroadcastContent = 245;
// Key of the sender's user id inside a broadcast's content.
constexpr uint8_t kBroadcastSenderId = 3;
// Connections not yet admitted: how many one address may hold at once, and how long one may take from its first
// datagram to an accepted authentication, in milliseconds. A flood of connects from many addresses is met by
// giving the oldest pending connection's place to the newest when every place is taken.
constexpr size_t kMaxPendingPerAddress = 8;
constexpr uint32_t kHandshakeTimeoutMs = 3000;
// How often pending connections are looked over for ones too slow, in milliseconds.
constexpr uint32_t kHandshakeSweepMs = 50;
// Keys one room or one player may hold, and keys one update may carry.
constexpr size_t kMaxPropertiesPerTable = 256;
constexpr size_t kMaxPropertiesPerUpdate = 64;
// The most players a room may be made for.
constexpr int64_t kMaxRoomPlayers = 255;

struct Client;

// The properties of a room or a player, indexed by the wire form of their keys, so that an update costs what it
// changes rather than what is held.
class Properties {
 public:
  // How many keys merging `update` would leave.
  size_t SizeAfter(const PayloadTable& update) const {
    size_t n = entries_.size();
    std::unordered_map<std::string, bool> touched;  // key: whether it is held after the update
    for (size_t i = 0; i < update.size(); ++i) {
      std::string k = Wire(update.KeyAt(i));
      bool held = index_.count(k) != 0;
      auto at = touched.try_emplace(std::move(k), held).first;
      bool after = !update.ValueAt(i).IsNull();
      if (at->second != after) n = after ? n + 1 : n - 1;
      at->second = after;
    }
    return n;
  }
  // A null value removes its key.
  void Merge(const PayloadTable& update) {
    for (size_t i = 0; i < update.size(); ++i) {
      std::string k = Wire(update.KeyAt(i));
      auto it = index_.find(k);
      if (!update.ValueAt(i).IsNull()) {
        if (it != index_.end()) {
          entries_[it->second].value = update.ValueAt(i);
        } else {
          index_.emplace(k, entries_.size());
          entries_.push_back({update.KeyAt(i), update.ValueAt(i), std::move(k)});
        }
      } else if (it != index_.end()) {
        // The last entry takes the removed one's place.
        size_t at = it->second;
        index_.erase(it);
        if (at + 1 != entries_.size()) {
          entries_[at] = std::move(entries_.back());
          index_[entries_[at].wire] = at;
        }
        entries_.pop_back();
      }
    }
  }
  const Payload* Find(const Payload& key) const {
    auto it = index_.find(Wire(key));
    return it == index_.end() ? nullptr : &entries_[it->second].value;
  }
  PayloadTable Table() const {
    PayloadTable t;
    for (const Entry& e : entries_) t.Append(e.key, e.value);
    return t;
  }

 private:
  struct Entry {
    Payload key, value;
    std::string wire;
  };
  static std::string Wire(const Payload& key) {
    PayloadBytes bytes = EncodePayload(key);
    return std::string(bytes.begin(), bytes.end());
  }
  std::vector<Entry> entries_;
  std::unordered_map<std::string, size_t> index_;
};

// Whether `update` may be merged into `held`: few enough keys in it and after it.
bool WithinLimits(const Properties& held, const PayloadTable& update) {
  return update.size() <= kMaxPropertiesPerUpdate && held.SizeAfter(update) <= kMaxPropertiesPerTable;
}

// One kept event, replayed to every player who joins later.
struct CachedEvent {
  int32_t sender;
  uint8_t code;
  Payload data;
};

// One room: its properties, its players in joining order, and the events kept for later joiners.
struct Room {
  std::string name;
  Properties properties;
  PayloadArray lobbyProperties;
  std::vector<std::string> expectedUsers;
  bool visible = true;
  bool open = true;
  size_t maxPlayers = 0;         // 0: no limit
  std::vector<Client*> players;  // in joining order; not owned
  int32_t master = 0;
  int32_t nextActor = 1;
  std::vector<CachedEvent> cache;
  size_t cacheBytes = 0;
};

// One connection and who it is.
struct Client {
  ENetPeer* peer = nullptr;  // owned by the host
  bool authenticated = false;
  std::string userId, nick;
  bool inLobby = false;
  Room* room = nullptr;  // not owned
  int32_t actor = 0;
  Properties properties;
};

// A peer place that is taken but whose connection has not been admitted yet.
bool Pending(const ENetPeer& p) {
  if (p.state == ENET_PEER_STATE_DISCONNECTED) return false;
  const auto* c = static_cast<const Client*>(p.data);
  return !c || !c->authenticated;
}

std::string Text(const PayloadTable& t, uint8_t key) {
  const Payload* p = t.Find(key);
  return p && p->AsText() ? *p->AsText() : std::string();
}

uint32_t NowMs() {
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

// Whether a datagram asks for a new connection: its first command is a connect.
bool IsConnectDatagram(const uint8_t* data, size_t length) {
  if (length < sizeof(uint16_t)) return false;
  uint16_t peerId = static_cast<uint16_t>(data[0] << 8 | data[1]);
  size_t header = (peerId & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? 2 * sizeof(uint16_t) : sizeof(uint16_t);
  return length > header && (data[header] & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_CONNECT;
}

}  // namespace

// Everything the service thread owns: the host, the connections and the rooms.
struct RoomServer::State {
  ENetHost* host = nullptr;
  std::map<ENetPeer*, std::unique_ptr<Client>> clients;
  std::map<std::string, std::unique_ptr<Room>> rooms;
  std::mt19937_64 random{std::random_device{}()};
  RoomServer* owner = nullptr;
  // For each peer place, by index: the connection it last held and when that one was first seen (ms).
  struct Since {
    uint32_t connectId = 0;
    uint32_t at = 0;
  };
  std::vector<Since> since;
  uint32_t lastSweep = 0;

  // Notes when the connection in each taken place began, as far as this side has seen.
  Since& Track(ENetPeer& p, uint32_t now) {
    Since& s = since[static_cast<size_t>(&p - host->peers)];
    if (s.connectId != p.connectID) s = {p.connectID, now};
    return s;
  }

  // Frees a place whose connection was never admitted; nobody hears of it.
  void Drop(ENetPeer& p) {
    clients.erase(&p);
    p.data = nullptr;
    enet_peer_reset(&p);
    owner->clients_ = clients.size();
  }

  // Before the network library reads a datagram: a connect is let through only while its address holds few
  // pending connections, and takes the place of the oldest pending one when every place is taken.
  bool RefuseConnect(const ENetAddress& from) {
    uint32_t now = NowMs();
    size_t fromAddress = 0;
    bool freePlace = false;
    ENetPeer* oldest = nullptr;
    uint32_t oldestAge = 0;
    for (ENetPeer* p = host->peers; p < host->peers + host->peerCount; ++p) {
      if (p->state == ENET_PEER_STATE_DISCONNECTED) {
        freePlace = true;
        continue;
      }
      if (!Pending(*p)) continue;
      if (p->address.host == from.host) ++fromAddress;
      uint32_t age = now - Track(*p, now).at;
      if (!oldest || age > oldestAge) oldest = p, oldestAge = age;
    }
    if (fromAddress >= kMaxPendingPerAddress) return true;
    if (!freePlace && oldest) Drop(*oldest);
    return false;
  }

  // Gives up connections that took too long to be admitted.
  void SweepPending() {
    uint32_t now = NowMs();
    if (now - lastSweep < kHandshakeSweepMs) return;
    lastSweep = now;
    for (ENetPeer* p = host->peers; p < host->peers + host->peerCount; ++p)
      if (Pending(*p) && now - Track(*p, now).at > kHandshakeTimeoutMs) Drop(*p);
  }

  void Send(Client& c, const Message& m, bool reliable = true) {
    PayloadBytes bytes = Encode(m);
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (enet_peer_send(c.peer, reliable ? kReliableChannel : kUnreliableChannel, packet) != 0)
      enet_packet_destroy(packet);
  }
  void Respond(Client& c, uint8_t code, int16_t rc, std::string message = {}, PayloadTable params = {}) {
    Send(c, Message{Kind::Response, code, rc, std::move(message), std::move(params)});
  }
  // Sends one event to several clients through one shared packet.
  void SendToAll(const std::vector<Client*>& to, const Message& m, bool reliable) {
    if (to.empty()) return;
    PayloadBytes bytes = Encode(m);
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    for (Client* c : to) enet_peer_send(c->peer, reliable ? kReliableChannel : kUnreliableChannel, packet);
    if (packet->referenceCount == 0) enet_packet_destroy(packet);
  }

  Payload PlayerRecord(const Client& c) {
    PayloadTable t;
    t.Set(key::kUserId, c.userId);
    t.Set(key::kNick, c.nick);
    t.Set(key::kPlayerProperties, c.properties.Table());
    return t;
  }

  PayloadTable RoomState(const Room& r, const Client& self) {
    PayloadTable players;
    for (const Client* p : r.players) players.Set(p->actor, PlayerRecord(*p));
    PayloadTable t;
    t.Set(key::kRoomName, r.name);
    t.Set(key::kActor, self.actor);
    t.Set(key::kMasterActor, r.master);
    t.Set(key::kRoomProperties, r.properties.Table());
    t.Set(key::kPlayers, std::move(players));
    return t;
  }

  std::vector<Client*> Others(const Room& r, const Client* except) {
    std::vector<Client*> out;
    for (Client* p : r.players)
      if (p != except) out.push_back(p);
    return out;
  }

  void LeaveRoom(Client& c, bool inactive) {
    Room* r = c.room;
    if (!r) return;
    r->players.erase(std::remove(r->players.begin(), r->players.end(), &c), r->players.end());
    c.room = nullptr;
    if (r->players.empty()) {
      rooms.erase(r->name);
      owner->rooms_ = rooms.size();
      return;
    }
    if (r->master == c.actor) r->master = r->players.front()->actor;
    PayloadTable params;
    params.Set(key::kActor, c.actor);
    params.Set(key::kBecomeInactive, inactive);
    params.Set(key::kMasterActor, r->master);
    SendToAll(r->players, Message{Kind::Event, ev::kLeave, 0, {}, std::move(params)}, true);
  }

  // Puts a client into a room and tells everyone; the room has been checked already.
  void Enter(Client& c, Room& r, const PayloadTable& params, uint8_t opCode) {
    if (const Payload* props = params.Find(key::kPlayerProperties); props && props->AsTable()) {
      c.properties = {};
      c.properties.Merge(*props->AsTable());
    }
    c.actor = r.nextActor++;
    c.room = &r;
    if (r.players.empty()) r.master = c.actor;
    std::vector<Client*> others = r.players;
    r.players.push_back(&c);
    Respond(c, opCode, rc::kOk, {}, RoomState(r, c));
    PayloadTable joined;
    joined.Set(key::kActor, c.actor);
    joined.Set(key::kPlayers, PlayerRecord(c));
    SendToAll(others, Message{Kind::Event, ev::kJoin, 0, {}, std::move(joined)}, true);
    for (const CachedEvent& e : r.cache) {
      PayloadTable p;
      p.Set(key::kData, e.data);
      p.Set(key::kActor, e.sender);
      Send(c, Message{Kind::Event, e.code, 0, {}, std::move(p)});
    }
  }

  std::string NewRoomName() {
    for (;;) {
      std::string name = "room-" + std::to_string(random() % 1000000000000ull);
      if (!rooms.count(name)) return name;
    }
  }

  void CreateRoom(Client& c, const PayloadTable& params) {
    LeaveRoom(c, false);
    std::string name = Text(params, key::kRoomName);
    if (name.size() > kMaxIdLength) return Respond(c, op::kCreateRoom, rc::kNotAllowed, "room name too long");
    if (name.empty()) name = NewRoomName();
    if (rooms.count(name)) return Respond(c, op::kCreateRoom, rc::kGameIdAlreadyExists, "A game with this name exists");
    if (!PropertiesAllowed(params, key::kRoomProperties) || !PropertiesAllowed(params, key::kPlayerProperties))
      return Respond(c, op::kCreateRoom, rc::kInvalidOperation, "too many properties");
    std::optional<size_t> maxPlayers = MaxPlayers(params);
    if (!maxPlayers) return Respond(c, op::kCreateRoom, rc::kInvalidOperation, "max players out of range");
    auto r = std::make_unique<Room>();
    r->name = name;
    if (const Payload* p = params.Find(key::kRoomProperties); p && p->AsTable()) r->properties.Merge(*p->AsTable());
    if (const Payload* p = params.Find(key::kLobbyProperties); p && p->AsArray()) r->lobbyProperties = *p->AsArray();
    if (const Payload* p = params.Find(key::kExpectedUsers); p && p->AsArray())
      for (const Payload& u : *p->AsArray())
        if (u.AsText()) r->expectedUsers.push_back(*u.AsText());
    if (const Payload* p = params.Find(key::kVisible); p && p->AsBool()) r->visible = *p->AsBool();
    r->maxPlayers = *maxPlayers;
    Room& room = *r;
    rooms.emplace(name, std::move(r));
    owner->rooms_ = rooms.size();
    Enter(c, room, params, op::kCreateRoom);
  }

  // Why a client may not enter a room, or 0.
  int16_t Refusal(const Client& c, const Room& r, std::string& why) {
    if (!r.open) return why = "Game closed", rc::kGameClosed;
    if (r.maxPlayers && r.players.size() >= r.maxPlayers) return why = "Game full", rc::kGameFull;
    if (!r.expectedUsers.empty() &&
        std::find(r.expectedUsers.begin(), r.expectedUsers.end(), c.userId) == r.expectedUsers.end())
      return why = "Game full", rc::kGameFull;
    return rc::kOk;
  }

  // Whether the properties under `key` of a create or join are few enough to be taken whole.
  static bool PropertiesAllowed(const PayloadTable& params, uint8_t key) {
    const Payload* p = params.Find(key);
    return !p || !p->AsTable() || WithinLimits(Properties{}, *p->AsTable());
  }

  void JoinRoom(Client& c, const PayloadTable& params) {
    LeaveRoom(c, false);
    if (!PropertiesAllowed(params, key::kPlayerProperties))
      return Respond(c, op::kJoinRoom, rc::kInvalidOperation, "too many properties");
    auto it = rooms.find(Text(params, key::kRoomName));
    if (it == rooms.end()) return Respond(c, op::kJoinRoom, rc::kGameDoesNotExist, "Game does not exist");
    // A player coming back on a new connection takes the place its old one still holds.
    const std::string name = it->first;
    for (Client* p : it->second->players) {
      if (p != &c && p->userId == c.userId) {
        LeaveRoom(*p, false);
        break;
      }
    }
    it = rooms.find(name);
    if (it == rooms.end()) return Respond(c, op::kJoinRoom, rc::kGameDoesNotExist, "Game does not exist");
    std::string why;
    if (int16_t refusal = Refusal(c, *it->second, why)) return Respond(c, op::kJoinRoom, refusal, why);
    Enter(c, *it->second, params, op::kJoinRoom);
  }

  // The player count a create or random join asks for, 0 (no limit) when it names none; nothing when it is not a
  // whole number from 0 to kMaxRoomPlayers.
  static std::optional<size_t> MaxPlayers(const PayloadTable& params) {
    const Payload* p = params.Find(key::kMaxPlayers);
    if (!p) return 0;
    std::optional<int64_t> v = p->AsInteger();
    if (!v || *v < 0 || *v > kMaxRoomPlayers) return std::nullopt;
    return static_cast<size_t>(*v);
  }

  void JoinRandomRoom(Client& c, const PayloadTable& params) {
    LeaveRoom(c, false);
    PayloadTable expected;
    if (const Payload* p = params.Find(key::kRoomProperties); p && p->AsTable()) expected = *p->AsTable();
    if (expected.size() > kMaxPropertiesPerUpdate || !PropertiesAllowed(params, key::kPlayerProperties))
      return Respond(c, op::kJoinRandomRoom, rc::kInvalidOperation, "too many properties");
    std::optional<size_t> maxPlayers = MaxPlayers(params);
    if (!maxPlayers) return Respond(c, op::kJoinRandomRoom, rc::kInvalidOperation, "max players out of range");
    for (auto& [name, r] : rooms) {
      std::string why;
      if (!r->visible || !r->expectedUsers.empty() || Refusal(c, *r, why)) continue;
      if (*maxPlayers && r->maxPlayers != *maxPlayers) continue;
      bool matches = true;
      for (size_t i = 0; i < expected.size() && matches; ++i) {
        const Payload* have = r->properties.Find(expected.KeyAt(i));
        matches = have && *have == expected.ValueAt(i);
      }
      if (matches) return Enter(c, *r, params, op::kJoinRandomRoom);
    }
    Respond(c, op::kJoinRandomRoom, rc::kNoRandomMatchFound, "No match found");
  }

  void SetProperties(Client& c, const PayloadTable& params) {
    const Payload* data = params.Find(key::kData);
    if (!data || !data->AsTable()) return Respond(c, op::kSetProperties, rc::kInvalidOperation, "no properties");
    if (!c.room) return Respond(c, op::kSetProperties, rc::kNotInRoom, "Not in a room");
    std::optional<int64_t> target = 0;
    if (const Payload* t = params.Find(key::kTargetActor)) target = t->AsInteger();
    if (!target || *target < INT32_MIN || *target > INT32_MAX)
      return Respond(c, op::kSetProperties, rc::kInvalidOperation, "target actor out of range");
    if (*target != 0 && *target != c.actor)
      return Respond(c, op::kSetProperties, rc::kNotAllowed, "Only one's own properties may be set");
    Properties& held = *target == 0 ? c.room->properties : c.properties;
    if (!WithinLimits(held, *data->AsTable()))
      return Respond(c, op::kSetProperties, rc::kInvalidOperation, "too many properties");
    held.Merge(*data->AsTable());
    PayloadTable changed;
    changed.Set(key::kTargetActor, static_cast<int32_t>(*target));
    changed.Set(key::kData, *data);
    SendToAll(Others(*c.room, &c), Message{Kind::Event, ev::kPropertiesChanged, 0, {}, std::move(changed)}, true);
  }

  void RaiseEvent(Client& c, const PayloadTable& params, bool reliable) {
    if (!c.room) return;
    const Payload* code = params.Find(key::kCode);
    auto value = code ? code->AsInteger() : std::nullopt;
    if (!value || *value < 0 || *value > ev::kRemoteCall) return;
    Payload data;
    if (const Payload* d = params.Find(key::kData)) data = *d;
    bool toAll = false;
    if (const Payload* r = params.Find(key::kReceivers))
      toAll = r->AsInteger().value_or(0) == static_cast<int>(Receivers::All);
    bool cache = false;
    if (const Payload* k = params.Find(key::kCache); k && k->AsBool()) cache = *k->AsBool();
    if (cache) {
      size_t bytes = EncodePayload(data).size();
      if (c.room->cache.size() < kMaxCachedEvents && c.room->cacheBytes + bytes <= kMaxCachedBytes) {
        c.room->cache.push_back({c.actor, static_cast<uint8_t>(*value), data});
        c.room->cacheBytes += bytes;
      }
    }
    PayloadTable out;
    out.Set(key::kData, std::move(data));
    out.Set(key::kActor, c.actor);
    SendToAll(toAll ? c.room->players : Others(*c.room, &c),
              Message{Kind::Event, static_cast<uint8_t>(*value), 0, {}, std::move(out)}, reliable);
  }

  void LobbyBroadcast(Client& c, const PayloadTable& params) {
    const Payload* content = params.Find(kBroadcastContent);
    const PayloadTable* table = content ? content->AsTable() : nullptr;
    // The sender named inside must be the connection's own user, so nobody can invite in another's name.
    if (!table || Text(*table, kBroadcastSenderId) != c.userId)
      return Respond(c, kOpLobbyBroadcast, rc::kNotAllowed, "The sender must be this player");
    std::vector<Client*> lobby;
    for (auto& [peer, other] : clients)
      if (other->inLobby) lobby.push_back(other.get());
    PayloadTable out;
    out.Set(kBroadcastContent, *content);
    SendToAll(lobby, Message{Kind::Event, kEventLobbyBroadcast, 0, {}, std::move(out)}, true);
    Respond(c, kOpLobbyBroadcast, rc::kOk);
  }

  void FindFriends(Client& c, const PayloadTable& params) {
    const Payload* ids = params.Find(key::kFriends);
    if (!ids || !ids->AsArray() || ids->AsArray()->size() > kMaxFriendsAsked)
      return Respond(c, op::kFindFriends, rc::kInvalidOperation, "bad friend list");
    PayloadArray answer;
    for (const Payload& id : *ids->AsArray()) {
      if (!id.AsText()) continue;
      const Client* found = nullptr;
      for (auto& [peer, other] : clients)
        if (other->authenticated && other->userId == *id.AsText()) found = other.get();
      PayloadTable f;
      f.Set(key::kUserId, id);
      f.Set(key::kFriendOnline, found != nullptr);
      f.Set(key::kFriendInRoom, found && found->room);
      f.Set(key::kRoomName, found && found->room ? found->room->name : std::string());
      answer.push_back(std::move(f));
    }
    PayloadTable out;
    out.Set(key::kFriends, std::move(answer));
    Respond(c, op::kFindFriends, rc::kOk, {}, std::move(out));
  }

  void Authenticate(Client& c, const PayloadTable& params, const RoomServerSettings& s) {
    std::string userId = Text(params, key::kUserId);
    if (c.authenticated) return Respond(c, op::kAuthenticate, rc::kNotAllowed, "Authenticated already");
    // The id is taken only with the ticket issued to it, so nobody can join, displace or hear a player as them.
    if (Text(params, key::kAppId) != s.appId || Text(params, key::kAppVersion) != s.appVersion || userId.empty() ||
        userId.size() > kMaxIdLength || !s.checkTicket || !s.checkTicket(userId, Text(params, key::kTicket))) {
      Respond(c, op::kAuthenticate, rc::kInvalidAuthentication, "Invalid application, version, user or ticket");
      enet_peer_disconnect_later(c.peer, 0);
      return;
    }
    c.authenticated = true;
    c.userId = userId;
    c.nick = Text(params, key::kNick).substr(0, kMaxIdLength);
    Respond(c, op::kAuthenticate, rc::kOk);
  }

  void Handle(Client& c, const Message& m, bool reliable, const RoomServerSettings& s) {
    if (m.kind != Kind::Operation) return;
    if (m.code == op::kAuthenticate) return Authenticate(c, m.parameters, s);
    if (!c.authenticated) return Respond(c, m.code, rc::kNotAllowed, "Not authenticated");
    switch (m.code) {
      case op::kJoinLobby:
        c.inLobby = true;
        return Respond(c, m.code, rc::kOk);
      case op::kCreateRoom:
        return CreateRoom(c, m.parameters);
      case op::kJoinRoom:
        return JoinRoom(c, m.parameters);
      case op::kJoinRandomRoom:
        return JoinRandomRoom(c, m.parameters);
      case op::kLeaveRoom: {
        const Payload* inactive = m.parameters.Find(key::kBecomeInactive);
        LeaveRoom(c, inactive && inactive->AsBool() && *inactive->AsBool());
        return Respond(c, m.code, rc::kOk);
      }
      case op::kSetProperties:
        return SetProperties(c, m.parameters);
      case op::kRaiseEvent:
        return RaiseEvent(c, m.parameters, reliable);
      case op::kFindFriends:
        return FindFriends(c, m.parameters);
      case kOpPing:
        return Respond(c, m.code, rc::kOk, {}, m.parameters);
      case kOpLobbyBroadcast:
        return LobbyBroadcast(c, m.parameters);
      default:
        return Respond(c, m.code, rc::kInvalidOperation, "Unknown operation");
    }
  }
};

RoomServer::RoomServer(RoomServerSettings settings) : settings_(std::move(settings)) {}
RoomServer::~RoomServer() { Stop(); }

bool RoomServer::Start(std::string* error) {
  static const bool initialised = enet_initialize() == 0;
  if (!initialised) {
    if (error) *error = "the network library did not start";
    return false;
  }
  ENetAddress address{};
  if (enet_address_set_host_ip(&address, settings_.listen.c_str()) != 0 &&
      enet_address_set_host(&address, settings_.listen.c_str()) != 0) {
    if (error) *error = "cannot listen on " + settings_.listen;
    return false;
  }
  address.port = settings_.port;
  state_ = std::make_unique<State>();
  state_->owner = this;
  state_->host = enet_host_create(&address, settings_.maxClients, kChannelCount, 0, 0);
  if (!state_->host) {
    if (error) *error = "cannot bind " + settings_.listen + ":" + std::to_string(settings_.port);
    state_.reset();
    return false;
  }
  state_->host->maximumPacketSize = kMaxPacketBytes;
  ENetAddress bound{};
  enet_socket_get_address(state_->host->socket, &bound);
  port_ = bound.port;
  running_ = true;
  thread_ = std::thread([this] { Run(); });
  return true;
}

void RoomServer::Stop() {
  running_ = false;
  if (thread_.joinable()) thread_.join();
  if (state_ && state_->host) {
    for (auto& [peer, client] : state_->clients) enet_peer_reset(peer);
    enet_host_destroy(state_->host);
  }
  state_.reset();
}

namespace {

// The state whose host is being serviced on this thread, for the datagram check, which has no other way in.
thread_local RoomServer::State* servicing = nullptr;

int CheckDatagram(ENetHost* host, ENetEvent*) {
  if (!servicing || !IsConnectDatagram(host->receivedData, host->receivedDataLength)) return 0;
  return servicing->RefuseConnect(host->receivedAddress) ? 1 : 0;
}

}  // namespace

void RoomServer::Run() {
  State& s = *state_;
  servicing = &s;
  s.since.assign(s.host->peerCount, {});
  s.host->intercept = &CheckDatagram;
  while (running_) {
    s.SweepPending();
    ENetEvent e;
    int got = enet_host_service(s.host, &e, kServiceWaitMs);
    while (got > 0) {
      switch (e.type) {
        case ENET_EVENT_TYPE_CONNECT: {
          // A player whose game died is given up within seconds, so its partner hears of it soon.
          enet_peer_timeout(e.peer, 0, kPeerTimeoutMinMs, kPeerTimeoutMaxMs);
          auto c = std::make_unique<Client>();
          c->peer = e.peer;
          e.peer->data = c.get();
          s.clients[e.peer] = std::move(c);
          clients_ = s.clients.size();
          break;
        }
        case ENET_EVENT_TYPE_RECEIVE: {
          auto it = s.clients.find(e.peer);
          auto m = Decode({e.packet->data, e.packet->dataLength});
          if (!m) ++malformed_;
          if (it != s.clients.end() && m)
            s.Handle(*it->second, *m, (e.packet->flags & ENET_PACKET_FLAG_RELIABLE) != 0, settings_);
          enet_packet_destroy(e.packet);
          break;
        }
        case ENET_EVENT_TYPE_DISCONNECT: {
          auto it = s.clients.find(e.peer);
          if (it != s.clients.end()) {
            s.LeaveRoom(*it->second, false);
            s.clients.erase(it);
          }
          e.peer->data = nullptr;
          clients_ = s.clients.size();
          break;
        }
        default:
          break;
      }
      got = enet_host_check_events(s.host, &e);
    }
    enet_host_flush(s.host);
  }
  servicing = nullptr;
}

}  // namespace sw
