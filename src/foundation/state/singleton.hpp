// The base of scene managers that allow one live instance of their kind.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace sw {

// The first manager of kind T to wake registers itself; a later one destroys its whole object. Subclasses that
// override OnWake or OnDestroy call these first.
template <class T>
class Singleton : public Component {
 public:
  static T* instance() { return instance_.get(); }
  static void SetInstance(T* value) { instance_ = Ref<T>(value); }
  // Set, and its object not destroyed.
  static bool instanceExists() { return instance_ && !instance_->object().destroying(); }

 protected:
  void OnWake() override {
    if (instanceExists())
      object().Destroy();
    else
      instance_ = Ref<T>(static_cast<T*>(this));
  }
  void OnDestroy() override {
    if (instance_.get() == this) instance_.reset();
  }

 private:
  static inline Ref<T> instance_;
};

}  // namespace sw
