// Weak handles: every stored pointer to an object or component is a Ref, which reads as empty once its target
// is destroyed, and throws when used empty.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/errors.hpp"

namespace sw {

// The shared life flag of one object or component. Refs and owner-tied callbacks hold it.
struct Anchor {
  bool alive = true;
};
using AnchorPtr = std::shared_ptr<Anchor>;

// Base of everything that Refs may point at; marks its anchor dead when it goes.
class Anchored {
 public:
  Anchored() : anchor_(std::make_shared<Anchor>()) {}
  Anchored(const Anchored&) = delete;
  Anchored& operator=(const Anchored&) = delete;
  ~Anchored() { anchor_->alive = false; }

  const AnchorPtr& anchor() const { return anchor_; }

 private:
  AnchorPtr anchor_;
};

inline const AnchorPtr& AnchorOf(const Anchored& a) { return a.anchor(); }

// A weak, checked handle. Copying is cheap and allocates nothing.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : anchor_(AnchorOf(target)), ptr_(&target) {}
  Ref(T* target) {
    if (target) anchor_ = AnchorOf(*target), ptr_ = target;
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : anchor_(other.anchor_), ptr_(other.ptr_) {}

  bool alive() const { return anchor_ && anchor_->alive; }
  explicit operator bool() const { return alive(); }
  // The target, or null when empty. Never throws.
  T* get() const { return alive() ? ptr_ : nullptr; }
  T& operator*() const { return *checked(); }
  T* operator->() const { return checked(); }
  void reset() { anchor_.reset(), ptr_ = nullptr; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a.alive(); }

  // Checked downcast; empty when the target is not a U.
  template <class U>
  Ref<U> As() const {
    Ref<U> r;
    if (U* u = dynamic_cast<U*>(get())) r.anchor_ = anchor_, r.ptr_ = u;
    return r;
  }

 private:
  template <class>
  friend class Ref;
  T* checked() const {
    if (!alive()) ThrowEmptyRef(typeid(T).name());
    return ptr_;
  }
  AnchorPtr anchor_;
  T* ptr_ = nullptr;
};

// Ties a callback's life to an owner: Alive() turns false once the owner is destroyed. A token made without an
// owner stays alive for ever.
class OwnerToken {
 public:
  OwnerToken() = default;
  template <class T>
  OwnerToken(const T& owner) : anchor_(AnchorOf(owner)), owned_(true), owner_(&owner), path_(&PathOf<T>) {}
  bool Alive() const {
    if (!owned_) return true;
    auto a = anchor_.lock();
    return a && a->alive;
  }
  bool Unowned() const { return !owned_; }
  // The owner's object path, for reporting an error of the callback; empty when it has none or has gone.
  std::string Path() const { return owned_ && Alive() ? path_(owner_) : std::string(); }

 private:
  template <class T>
  static std::string PathOf(const void* owner) {
    const T& o = *static_cast<const T*>(owner);
    if constexpr (requires { o.Path(); })
      return o.Path();
    else if constexpr (requires { o.object().Path(); })
      return o.object().Path();
    else
      return {};
  }
  std::weak_ptr<Anchor> anchor_;
  bool owned_ = false;
  const void* owner_ = nullptr;
  std::string (*path_)(const void*) = nullptr;
};

}  // namespace sw
