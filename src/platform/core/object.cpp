// Activation, paths and components of an object.
#include "platform/core/object.hpp"

#include "platform/content/registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/world.hpp"

namespace sw {

Object::~Object() = default;

Object* Object::parent() const { return transform_.parent_ ? &transform_.parent_->object() : nullptr; }

void Object::SetLayer(int layer) { layer_ = layer; }

Object::Object() : transform_(*this) {}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Refresh();
}

void Object::Destroy() { World::Get().QueueDestroy(*this); }

std::vector<const Transform*>& Object::SearchQueue() {
  thread_local std::vector<const Transform*> queue;
  return queue;
}

std::string Object::Path() const {
  std::string path = name_;
  for (const Transform* t = transform_.parent_; t; t = t->parent_) path = t->object().name_ + "/" + path;
  return path;
}

// Brings this object and its subtree in line with their active flags. Every hook may activate, deactivate or
// destroy anything, this object included, so each step re-reads the state instead of trusting a snapshot.
void Object::Refresh() {
  bool want = activeSelf_ && (transform_.parent_ ? transform_.parent_->owner_->live_ : scene_ && scene_->live());
  if (want == live_) return;
  live_ = want;
  if (want) ++activations_;
  if (!want)
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->StopAllRoutines();
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->Sync();
  for (size_t i = 0; i < transform_.children_.size(); ++i) transform_.children_[i]->owner_->Refresh();
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.object_ = this;
  if (!c.type_) c.type_ = ComponentRegistry::Find(typeid(c));
  World::StructureChanged();
  components_.push_back(std::move(component));
  c.Sync();
  return c;
}

}  // namespace sw
