// Base of every behaviour attached to an object. The engine calls its hooks in a fixed order each frame (see
// World), owns its routines, and reports and contains any error that a hook throws.
#pragma once

#include <string>

#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"

namespace sw {

class Fields;
class Collider;
struct ComponentType;

class Component : public Anchored {
 public:
  virtual ~Component() = default;

  Object& object() const { return *object_; }
  Transform& transform() const { return object_->transform(); }
  const std::string& name() const { return object_->name(); }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }
  // The registered type name, or the C++ name of an unregistered type.
  std::string typeName() const;
  const ComponentType* type() const { return type_; }

  // Its fields, for content, cloning, JSON and XML. Chained: f("speed", speed)("target", target).
  virtual void Describe(Fields&) {}

  // Routines: started at once to their first wait, owned by this component, stopped when its object deactivates.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

  template <class T>
  T* Get() const {
    return object_->Get<T>();
  }
  template <class T>
  T& Require() const {
    return object_->Require<T>();
  }

 protected:
  Component() = default;

  // Hooks. Each default does nothing; the frame hooks' defaults also take the component off the frame lists.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnFrame();
  virtual void OnLateFrame();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnParticleTrigger() {}
  virtual void OnParticleCollision(Object&) {}
  virtual void OnParticleStopped() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnSceneLoaded(const std::string& /*sceneName*/) {}

 private:
  friend class Object;
  friend class World;
  friend class Content;
  friend struct HookCaller;
  friend class RoutineScheduler;
  void Sync();

  Object* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool woken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered without its OnDisable yet
  bool destroying_ = false;
  bool wantsFrame_ = true;  // cleared when the default OnFrame runs once
  bool wantsLate_ = true;
  bool startQueued_ = false;
  int routineCount_ = 0;
  int frameSlot_ = -1;
  int lateSlot_ = -1;
};

// Delivers contact and particle hooks to every enabled component of an object, for the systems that detect them.
struct HookCaller {
  static void TriggerEnter(Object& to, Collider& other);
  static void TriggerStay(Object& to, Collider& other);
  static void TriggerExit(Object& to, Collider& other);
  static void ParticleTrigger(Object& to);
  static void ParticleCollision(Object& to, Object& other);
  static void ParticleStopped(Object& to);
  static void SceneLoaded(Object& to, const std::string& sceneName);
};

template <class T>
T& Object::Require() const {
  if (T* t = Get<T>()) return *t;
  throw EngineError(Path() + " has no " + typeid(T).name());
}

}  // namespace sw
