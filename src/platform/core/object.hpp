// A thing in the world: a name, tag and layer, a transform, a list of components, and whether it is active.
// Objects are owned by the world; everything else holds them through Ref.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/code_uses.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/transform.hpp"

namespace sw {

class Component;
class Scene;
struct ComponentType;

class Object : public Anchored {
 public:
  ~Object();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Object* parent() const;
  Scene& scene() const { return *scene_; }

  bool activeSelf() const { return activeSelf_; }
  // How many times it has become active in the hierarchy: a new value means it may have jumped.
  uint32_t activations() const { return activations_; }
  bool activeInHierarchy() const { return live_; }
  // Activation wakes and enables before it returns; deactivation disables at once, children included.
  void SetActive(bool active);
  // Marks the object to be disabled and destroyed at the end of the frame.
  void Destroy();
  bool destroying() const { return destroying_; }
  // The path from the root, "Root/Child/Leaf", for messages.
  std::string Path() const;

  // Components, in their order.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T>
  T* Get() const {
    MarkUsed<T>();
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T& Require() const;
  template <class T>
  void GetAll(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  // The first T on this object or below it, breadth-first.
  template <class T>
  T* GetInChildren(bool includeInactive = false) const;
  template <class T>
  void GetAllInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  // Adds a component of a registered or plain type; wakes and enables it at once on an active object.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    MarkUsed<T>();
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& c = *owned;
    Attach(std::move(owned));
    return c;
  }
  Component& Attach(std::unique_ptr<Component> component);

 private:
  // Code that names a component type uses it, for the content check's list of unused components.
  template <class T>
  static void MarkUsed();
  friend class World;
  friend class Transform;
  friend class Component;
  friend class Pool;
  Object();
  void Refresh();
  template <class T>
  static void Search(const Object& root, bool includeInactive, bool all, std::vector<T*>* out, T** first);
  // Search's breadth-first queue, kept from call to call so that a warm search allocates nothing.
  static std::vector<const Transform*>& SearchQueue();

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool live_ = false;  // active in the hierarchy of a live scene
  uint32_t activations_ = 0;
  bool destroying_ = false;
  Scene* scene_ = nullptr;
  size_t slot_ = 0;    // index in the world's object list
  int poolSlot_ = -1;  // its record in the pool, for members of the pool
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
void Object::MarkUsed() {
  (void)kUsedByCode<T>;
}

template <class T>
void Object::Search(const Object& root, bool includeInactive, bool all, std::vector<T*>* out, T** first) {
  // Breadth-first over the hierarchy, in the shared queue, past whatever an enclosing search has left in it.
  std::vector<const Transform*>& queue = SearchQueue();
  const size_t base = queue.size();
  queue.push_back(&root.transform());
  for (size_t i = base; i < queue.size(); ++i) {
    const Object& o = queue[i]->object();
    if (!includeInactive && !o.activeInHierarchy()) continue;
    for (auto& c : o.components_)
      if (auto* t = dynamic_cast<T*>(c.get())) {
        if (!all) {
          *first = t;
          queue.resize(base);
          return;
        }
        out->push_back(t);
      }
    for (const Transform* ch : queue[i]->children()) queue.push_back(ch);
  }
  queue.resize(base);
}

template <class T>
T* Object::GetInChildren(bool includeInactive) const {
  T* first = nullptr;
  Search<T>(*this, includeInactive, false, nullptr, &first);
  return first;
}

template <class T>
void Object::GetAllInChildren(std::vector<T*>& out, bool includeInactive) const {
  Search<T>(*this, includeInactive, true, &out, nullptr);
}

}  // namespace sw
