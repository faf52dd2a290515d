// The two listener contracts of the realtime client, and the lists that fan each notice out to every
// registered listener, with registrations taking effect at the next fan-out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sw {

// Listener of the realtime modes; called on the main thread.
class IPvPCallbacks {
 public:
  virtual ~IPvPCallbacks() = default;
  virtual void OnBattleReplay() {}
  virtual void OnBattleUpdatedData() {}
  virtual void OnBattleGotInvitation() {}
  virtual void OnBattleCreatedRoomFailed(short /*returnCode*/, const std::string& /*message*/) {}
  virtual void OnBattleJoinedRoom() {}
  virtual void OnBattleLoading(int /*percent*/) {}
  virtual void OnConnected() {}
  virtual void OnBattleFinished() {}
  virtual void OnWillStartBattle() {}
  virtual void OnPlayerLeftRoom() {}
  virtual void OnBattleJoinedRoomFailed() {}
  virtual void OnJoinedLobby() {}
  virtual void OnReceiveArenaInfo() {}
};

// One known player's online state, as the server reports it.
struct FriendRecord {
  std::string UserId;
  bool IsOnline = false;
  bool IsInRoom = false;
  std::string Room;
};

// Second listener: friend look-ups, and the lost-connection alarm (raised only with false).
class IPvPFriends {
 public:
  virtual ~IPvPFriends() = default;
  virtual void OnFriendListUpdate(const std::vector<FriendRecord>& /*friends*/) {}
  virtual void OnConnectionNetwork(bool /*tillConnected*/) {}
};

// A list of listeners whose additions and removals wait for the next fan-out. Listeners are not owned: each
// removes itself before it goes. The list may hold one listener twice.
template <class L>
class ListenerList {
 public:
  void Add(L* target) {
    Erase(targetsToRemove, target);
    Insert(targetsToAdd, target);
  }
  void Remove(L* target) {
    Erase(targetsToAdd, target);
    Insert(targetsToRemove, target);
  }
  // Applies the pending changes, then calls `f` on every listener in list order.
  template <class F>
  void FanOut(F&& f) {
    UpdateCallbackTargets();
    for (L* l : list) f(*l);
  }
  void UpdateCallbackTargets() {
    for (L* l : targetsToAdd) list.push_back(l);
    targetsToAdd.clear();
    for (L* l : targetsToRemove) {
      for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] != l) continue;
        list.erase(list.begin() + static_cast<long>(i));
        break;
      }
    }
    targetsToRemove.clear();
  }
  size_t size() const { return list.size(); }

 private:
  static void Insert(std::vector<L*>& set, L* l) {
    for (L* x : set)
      if (x == l) return;
    set.push_back(l);
  }
  static void Erase(std::vector<L*>& set, L* l) {
    for (size_t i = 0; i < set.size(); ++i)
      if (set[i] == l) return void(set.erase(set.begin() + static_cast<long>(i)));
  }
  std::vector<L*> list, targetsToAdd, targetsToRemove;  // not owned
};

// Fans every IPvPCallbacks notice out to its registered listeners.
class PvPCallbacksContainer : public IPvPCallbacks, public ListenerList<IPvPCallbacks> {
 public:
  void OnBattleReplay() override {
    FanOut([](IPvPCallbacks& l) { l.OnBattleReplay(); });
  }
  void OnBattleUpdatedData() override {
    FanOut([](IPvPCallbacks& l) { l.OnBattleUpdatedData(); });
  }
  void OnBattleGotInvitation() override {
    FanOut([](IPvPCallbacks& l) { l.OnBattleGotInvitation(); });
  }
  void OnBattleCreatedRoomFailed(short code, const std::string& message) override {
    FanOut([&](IPvPCallbacks& l) { l.OnBattleCreatedRoomFailed(code, message); });
  }
  void OnBattleJoinedRoom() override {
    FanOut([](IPvPCallbacks& l) { l.OnBattleJoinedRoom(); });
  }
  void OnBattleLoading(int percent) override {
    FanOut([&](IPvPCallbacks& l) { l.OnBattleLoading(percent); });
  }
  void OnConnected() override {
    FanOut([](IPvPCallbacks& l) { l.OnConnected(); });
  }
  void OnBattleFinished() override {
    FanOut([](IPvPCallbacks& l) { l.OnBattleFinished(); });
  }
  void OnWillStartBattle() override {
    FanOut([](IPvPCallbacks& l) { l.OnWillStartBattle(); });
  }
  void OnPlayerLeftRoom() override {
    FanOut([](IPvPCallbacks& l) { l.OnPlayerLeftRoom(); });
  }
  void OnBattleJoinedRoomFailed() override {
    FanOut([](IPvPCallbacks& l) { l.OnBattleJoinedRoomFailed(); });
  }
  void OnJoinedLobby() override {
    FanOut([](IPvPCallbacks& l) { l.OnJoinedLobby(); });
  }
  void OnReceiveArenaInfo() override {
    FanOut([](IPvPCallbacks& l) { l.OnReceiveArenaInfo(); });
  }
};

// Fans every IPvPFriends notice out to its registered listeners.
class PvPFriendsContainer : public IPvPFriends, public ListenerList<IPvPFriends> {
 public:
  void OnFriendListUpdate(const std::vector<FriendRecord>& friends) override {
    FanOut([&](IPvPFriends& l) { l.OnFriendListUpdate(friends); });
  }
  void OnConnectionNetwork(bool tillConnected) override {
    FanOut([&](IPvPFriends& l) { l.OnConnectionNetwork(tillConnected); });
  }
};

}  // namespace sw
