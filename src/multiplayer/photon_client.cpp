/*
 * Runs the realtime client around one lock and condition variable. Received events are queued by
 * the network callback, taken off by one worker thread and posted to the main thread, where a
 * switch on the event code picks the handler. Outgoing battle events take the opposite way:
 * `Enqueue` adds them and a second worker raises them in the room. A third thread pings while in a
 * room and reports a missing answer. The constructor starts the three threads and the destructor
 * stops them, closing the room first.
 */
#include "multiplayer/photon_client.hpp"

#include <chrono>
#include <memory>

#include "platform/core/errors.hpp"
#include "platform/core/main_thread_dispatcher.hpp"

namespace sw {

namespace {

// The ping: a custom operation with one parameter, answered by the server.
constexpr uint8_t kOpPing = 249;
constexpr uint8_t kPingKey = 100;
// The relayed lobby broadcast; its content travels in parameter 245.
constexpr uint8_t kEventBroadcast = 192;
constexpr uint8_t kContentKey = 245;
constexpr uint8_t kOpBroadcast = 191;

// Wall-clock milliseconds; the ping's send and answer stamps are both taken here, so they can be
// compared.
int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// What Configure gave the process-wide client.
struct ProcessClient {
  MainThreadDispatcher* dispatcher = nullptr;  // not owned
  std::string host = "127.0.0.1";
  uint16_t port = 5055;
  PhotonClient::TicketSource ticket;
  std::unique_ptr<PhotonClient> client;
};

// Built on the first call, so callers don't depend on the order in which static objects are
// initialized.
ProcessClient& Process() {
  static ProcessClient p;
  return p;
}

}  // namespace

// One counter for all clients in the process. Two clients sharing it each see gaps, but their
// numbers still rise, which is what the receiver's check relies on.
std::atomic<int> PhotonClient::seqNo_{1};

// Stores the values for the first `PhotonClientApi` call. A process-wide client that already
// exists keeps the host, port and ticket source it was made with.
void PhotonClient::Configure(MainThreadDispatcher& dispatcher, std::string host, uint16_t port, TicketSource ticket) {
  Process().dispatcher = &dispatcher;
  Process().host = std::move(host);
  Process().port = port;
  Process().ticket = std::move(ticket);
}

// Runs the destructor, which joins the threads. The configuration stays, so a later
// `PhotonClientApi` would make a new client from it.
void PhotonClient::Shutdown() { Process().client.reset(); }

PhotonClient& PhotonClient::PhotonClientApi() {
  ProcessClient& p = Process();
  if (!p.client) {
    if (!p.dispatcher) throw EngineError("the realtime client was used before it was configured");
    p.client =
        std::make_unique<PhotonClient>(*p.dispatcher, p.host, p.port, KZVPlayer::PlayerData(), KZVPlayer::Opponent());
    p.client->SetTicketSource(p.ticket);
  }
  return *p.client;
}

PhotonClient::PhotonClient(MainThreadDispatcher& dispatcher, std::string host, uint16_t port, KZVPlayer& playerData,
                           KZVPlayer& opponent, int pingPeriodMs)
    : dispatcher_(dispatcher),
      host_(std::move(host)),
      port_(port),
      playerData_(playerData),
      opponent_(opponent),
      pingPeriodMs_(pingPeriodMs),
      room_(dispatcher) {
  room_.SetListener(this);
  // Received events arrive on the network thread and go straight into the receive queue.
  room_.SetEventHandler([this](uint8_t code, const PayloadTable& parameters) {
    {
      std::lock_guard lock(_queueEventDataLock);
      EventDataQueue.push_back({code, parameters});
    }
    // All three threads wait on this one condition variable, so waking a single one could pick a
    // thread with nothing to do.
    monitor_.notify_all();
  });
  room_.SetResponseHandler([this](uint8_t code, int16_t returnCode, const PayloadTable&) {
    // A refused ping leaves the answer time alone and so counts as unanswered.
    if (returnCode != 0) return;
    if (code == kOpPing) {
      DebugLog("it's PING response");
      connectionCheckTimeGot = NowMs();
    }
  });
  DebugLog("Connect as " + playerData_.Nick + " with ID = " + playerData_.PlayerId);
  // Each running flag is set before its thread starts; otherwise the loop could read false and end
  // at once.
  _dequeueThreadRunning = true;
  EventDataDequeueThread = std::thread([this] { DoEventDataDequeueThread(); });
  _eventMessageThreadRunning = true;
  EventMessageDequeueThread = std::thread([this] { DoEventMessageDequeueThread(); });
  _connectionRunning = true;
  ConnectionThreadChecker = std::thread([this] { DoConnectionThreadChecker(); });
}

PhotonClient::~PhotonClient() {
  // The network thread goes first, so nothing is queued while the queues go.
  room_.Close();
  {
    // The flags change under the lock, so a worker can't check its flag, miss the change and then
    // wait after the notification has passed. Messages still queued at this point are dropped.
    std::lock_guard lock(_queueEventDataLock);
    _dequeueThreadRunning = false;
    _eventMessageThreadRunning = false;
    _connectionRunning = false;
  }
  monitor_.notify_all();
  EventDataDequeueThread.join();
  EventMessageDequeueThread.join();
  ConnectionThreadChecker.join();
  room_.SetListener(nullptr);
}

void PhotonClient::Connect() {
  if (IsConnected()) return;
  // The identity is read at every connect, so a player who signed in after the client was made is not left
  // with the record's defaults.
  room_.Connect({host_, port_, PhotonConfig::AppId, PhotonConfig::AppVersion, playerData_.PlayerId, playerData_.Nick,
                 ticket_ ? ticket_() : std::string()});
}

void PhotonClient::Reconnect() { Connect(); }

// Callable from any thread: the lock covers the push, and the notification wakes the sending
// worker.
void PhotonClient::Enqueue(EventMessage message) {
  {
    std::lock_guard lock(_queueEventDataLock);
    EventMessageQueue.push_back(std::move(message));
  }
  monitor_.notify_all();
}

void PhotonClient::DoEventMessageDequeueThread() {
  std::unique_lock lock(_queueEventDataLock);
  while (_eventMessageThreadRunning) {
    // A wakeup may be spurious or meant for the other queue, so emptiness is tested again and the
    // loop returns to its running flag.
    if (EventMessageQueue.empty()) monitor_.wait(lock);
    if (EventMessageQueue.empty()) continue;
    EventMessage m = std::move(EventMessageQueue.front());
    EventMessageQueue.pop_front();
    DebugLog("send event message: " + std::to_string(m.eventCode));
    // Raised in queue order with the lock held, so nothing this call runs on the same thread may
    // take the lock again.
    room_.RaiseEvent(m.eventCode, std::move(m.eventContent), m.raiseEventOptions);
  }
}

void PhotonClient::DoEventDataDequeueThread() {
  std::unique_lock lock(_queueEventDataLock);
  while (_dequeueThreadRunning) {
    if (EventDataQueue.empty()) monitor_.wait(lock);
    if (EventDataQueue.empty()) continue;
    auto event = std::make_shared<EventData>(std::move(EventDataQueue.front()));
    EventDataQueue.pop_front();
    // The shared pointer lets the closure be copied without copying the event.
    dispatcher_.Post([this, event] { HandleEventDataOnMainThread(*event); }, OwnerToken(*this));
  }
}

void PhotonClient::DoConnectionThreadChecker() {
  std::unique_lock lock(_queueEventDataLock);
  while (_connectionRunning) {
    if (room_.IsConnected() && room_.InRoom()) {
      PayloadTable ping;
      ping.Set(kPingKey, 1);
      // Stamped before sending, so an answer can't carry an earlier time than its ping.
      connectionCheckTimeSend = NowMs();
      room_.SendOperation(kOpPing, std::move(ping), true);
    }
    // The predicate ignores wakeups caused by queue traffic, so only shutdown cuts the period
    // short. The lock is free during the wait.
    monitor_.wait_for(lock, std::chrono::milliseconds(pingPeriodMs_), [this] { return !_connectionRunning; });
    if (!_connectionRunning) break;
    // With a ping sent at 1000 and the last answer at 900, 900 < 1000 reports a loss; an answer at
    // 1040 doesn't. Zeroing both makes them equal, so the loss isn't reported again unless another
    // ping goes unanswered.
    if (connectionCheckTimeGot < connectionCheckTimeSend) {
      connectionCheckTimeSend = 0;
      connectionCheckTimeGot = 0;
      DebugLog("Connection lost...");
      dispatcher_.Post([this] { PvPFriendsTargets.OnConnectionNetwork(false); }, OwnerToken(*this));
    }
  }
}

// Content that is missing or not a table reaches the battle handlers as null, which they must
// accept. The broadcast handler gets the whole parameter table instead.
void PhotonClient::HandleEventDataOnMainThread(const EventData& event) {
  const Payload* content = event.parameters.Find(kContentKey);
  const PayloadTable* payload = content ? content->AsTable() : nullptr;
  switch (event.code) {
    case KZVPlayer::PvPEventCode_LevelPvP:
      return HandleEventLevelPvPReceived(payload);
    case KZVPlayer::PvPEventCode_CustomData:
      return HandleEventDataReceived(payload);
    case KZVPlayer::PvPEventCode_PlayerReplay:
      // The same flag is set by sending a request, so a request arriving after this player's own,
      // or a repeated one, is ignored until the flag is cleared.
      if (_replaySent) return;
      _replaySent = true;
      return HandleEventPlayerReplay(payload);
    case KZVPlayer::ArenaEventCode_DataArena:
      return HandleEventArenaInfoRecieved(payload);
    case KZVPlayer::PvPEventCode_Loading:
      return HandleEventLoadingReceived(payload);
    case KZVPlayer::PvPEventCode_Finished:
      DebugLog("Got battle finished event...");
      HandleEventPvPBattleFinished(payload, true);
      return;
    case KZVPlayer::PvPEventCode_Finished_Confirmation:
      DebugLog("Got battle finished confirmation event...");
      // Passes false because listeners are told below, once the state is already finished.
      HandleEventPvPBattleFinished(payload, false);
      playerData_.Battle.state = Battle::BATTLE_FINISHED;
      PvPCallbackTargets.OnBattleFinished();
      return;
    case KZVPlayer::PvPEventCode_PlayerReplay_Confirmation:
      // An acceptance counts only when this player asked for the rematch.
      if (!replayAsked_) return;
      replayAsked_ = false;
      _replaySent = false;
      PvPCallbackTargets.OnWillStartBattle();
      return;
    case kEventBroadcast:
      return HandleGameBroadCastEvent(event.parameters);
    default:
      return;
  }
}

void PhotonClient::OnConnectedToMaster() {
  PvPCallbackTargets.OnConnected();
  room_.JoinLobby();
}

void PhotonClient::OnJoinedLobby() {
  // Properties are set before listeners hear of the lobby, so a listener that starts matchmaking
  // comes after them.
  SetPlayerProperty();
  PvPCallbackTargets.OnJoinedLobby();
}

// Goes straight to the room, not through the send queue, so its order relative to queued battle
// events isn't fixed.
void PhotonClient::RPC(int viewId, const std::string& method, const std::vector<int>& args) {
  PayloadArray values;
  for (int a : args) values.emplace_back(static_cast<int32_t>(a));
  room_.RemoteCall(viewId, method, std::move(values), {room::Receivers::Others, true, true});
}

void PhotonClient::SetViewHandler(int viewId, ViewCall handler, OwnerToken owner) {
  // A second registration for the same view replaces the first.
  views_[viewId] = {std::move(handler), std::move(owner)};
}

void PhotonClient::OnRemoteCall(int32_t viewId, const std::string& method, const PayloadArray& args, int32_t) {
  auto it = views_.find(viewId);
  if (it == views_.end() || !it->second.second.Alive()) return;
  // Arguments are converted in full before the call, so one bad argument drops the call instead of
  // passing a shortened list.
  std::vector<int> values;
  for (const Payload& a : args) {
    auto v = a.DecimalInt();
    if (!v) return;  // integer arguments only
    values.push_back(*v);
  }
  it->second.first(method, values);
}

}  // namespace sw
