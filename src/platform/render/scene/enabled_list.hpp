#pragma once

#include <algorithm>
#include <vector>

namespace sw {

// The enabled components of one kind, in the order they were enabled, for the few that the draw pass looks up
// (cameras and masks). Components join it from OnEnable and leave it from OnDisable.
template <class T>
class EnabledList {
 public:
  static const std::vector<T*>& Items() { return items(); }
  static void Join(T* c) { items().push_back(c); }
  static void Leave(T* c) {
    auto& list = items();
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
  }

 private:
  static std::vector<T*>& items() {
    static std::vector<T*> list;
    return list;
  }
};

}  // namespace sw
