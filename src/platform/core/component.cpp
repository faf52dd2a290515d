// Component state changes: wake, enable, disable, and their bookkeeping in the world's lists.
#include "platform/core/component.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/content/registry.hpp"
#include "platform/core/world.hpp"

namespace sw {

void Component::OnFrame() { wantsFrame_ = false; }
void Component::OnLateFrame() { wantsLate_ = false; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Sync();
}

std::string Component::typeName() const {
  if (type_) return type_->name;
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status),
                                             std::free);
  return status == 0 && out ? out.get() : typeid(*this).name();
}

// Delivers whatever wake, enable or disable the component's state now calls for. Re-entrant: a hook may change
// the state again, and the next step reads it afresh.
void Component::Sync() {
  World& world = World::Get();
  if (object_->live_ && !woken_) {
    woken_ = true;
    World::Guard(*this, "wake", [&] { OnWake(); });
  }
  bool want = object_->live_ && enabled_ && !destroying_;
  if (want && !enabledCalled_) {
    enabledCalled_ = true;
    world.ComponentLive(*this);
    World::Guard(*this, "enable", [&] { OnEnable(); });
    if (!started_ && enabledCalled_) world.QueueStart(*this);
  } else if (!want && enabledCalled_) {
    enabledCalled_ = false;
    world.ComponentDead(*this);
    World::Guard(*this, "disable", [&] { OnDisable(); });
  }
}

namespace {
// Hooks may deactivate or destroy the object; each component is checked again just before its call.
template <class F>
void Deliver(Object& to, const char* hook, F&& call) {
  auto& list = to.components();
  for (size_t i = 0; i < list.size(); ++i) {
    Component& c = *list[i];
    if (c.isActiveAndEnabled()) World::Guard(c, hook, [&] { call(c); });
  }
}
}  // namespace

void HookCaller::TriggerEnter(Object& to, Collider& other) {
  Deliver(to, "trigger enter", [&](Component& c) { c.OnTriggerEnter(other); });
}
void HookCaller::TriggerStay(Object& to, Collider& other) {
  Deliver(to, "trigger stay", [&](Component& c) { c.OnTriggerStay(other); });
}
void HookCaller::TriggerExit(Object& to, Collider& other) {
  Deliver(to, "trigger exit", [&](Component& c) { c.OnTriggerExit(other); });
}
void HookCaller::ParticleTrigger(Object& to) {
  Deliver(to, "particle trigger", [&](Component& c) { c.OnParticleTrigger(); });
}
void HookCaller::ParticleCollision(Object& to, Object& other) {
  Deliver(to, "particle collision", [&](Component& c) { c.OnParticleCollision(other); });
}
void HookCaller::ParticleStopped(Object& to) {
  Deliver(to, "particle stopped", [&](Component& c) { c.OnParticleStopped(); });
}
void HookCaller::SceneLoaded(Object& to, const std::string& sceneName) {
  Deliver(to, "scene loaded", [&](Component& c) { c.OnSceneLoaded(sceneName); });
}

}  // namespace sw
