// Callback lists: the handlers that components of one object add to another's moments (a hit, entering the
// screen, a break), each tied to the component that added it and dropped with it.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine.hpp"

namespace sw {

// Several listeners of one moment, called in the order in which they were added. A listener added while the
// list runs is first called the next time.
template <class... Args>
class CallbackList {
 public:
  template <class Owner>
  void Add(const Owner& owner, std::function<void(Args...)> call) {
    listeners_.push_back({OwnerToken(owner), std::move(call)});
  }
  void Invoke(Args... args) {
    size_t count = listeners_.size();
    for (size_t i = 0; i < count && i < listeners_.size(); ++i)
      if (listeners_[i].owner.Alive()) listeners_[i].call(args...);
  }
  bool empty() const { return listeners_.empty(); }
  size_t size() const { return listeners_.size(); }
  void Clear() { listeners_.clear(); }

 private:
  struct Listener {
    OwnerToken owner;
    std::function<void(Args...)> call;
  };
  std::vector<Listener> listeners_;
};

}  // namespace sw
