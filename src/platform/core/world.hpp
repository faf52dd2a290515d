// The world runs the frame: it owns every object, calls the hooks of their components in a fixed order, resumes
// routines, and hands each phase to the engine's systems.
//
// One frame: input, queued main-thread actions and network notices; pending start hooks; physics steps and
// contacts; frame hooks; start hooks of what was just activated; due routines; tweens, animators, particles;
// late hooks; end-of-frame waits; deferred destruction; one save transaction. Tweens, animators and particles
// each have a phase of their own, so they step in that order whichever of them was used first.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"

namespace sw {

enum class Phase { Input, Tweens, Animators, Particles, EndOfFrame, Commit, SceneUnload, Count };

class World {
 public:
  static World& Get();

  // A new, active object: a root of the active scene, or a child of `parent` (in the parent's scene).
  Object& Create(std::string name, Transform* parent = nullptr);
  // A new object in a given scene, with its own active flag; nothing wakes until that scene is live.
  Object& CreateIn(Scene& scene, std::string name, Transform* parent, bool activeSelf);

  // Runs one logic frame.
  void Frame();
  // Ends the run: disables and destroys everything, then the quit hooks have run. The world is then empty and
  // ready for another run.
  void Shutdown();

  // Changes whenever an object is made or destroyed, gains or loses a component, changes parent or moves among
  // its siblings, so lookups up or down the hierarchy can be cached until it moves on.
  static uint64_t structureVersion() { return structureVersion_; }
  static void StructureChanged() { ++structureVersion_; }

  // How far the game stands between the last physics step and the next, 0 to 1, for drawing bodies smoothly.
  float physicsAlpha() const;

  // Systems take part in the frame through these; registration allocates, steps do not.
  void OnPhase(Phase phase, std::function<void()> step);
  void OnPhysicsStep(std::function<void(float)> step);

  Scene& activeScene() { return *active_; }
  // Objects that live across scene changes, and the object pool's own.
  Scene& persistentScene() { return *persistent_; }
  Scene& poolScene() { return *pool_; }
  // Scenes being prepared: their objects exist but nothing wakes until ActivateScene.
  Scene& CreateScene(std::string name);
  // Disables and destroys every object of the active scene and makes `scene` the active one, waking and
  // enabling its objects in document order.
  void ActivateScene(Scene& scene);
  // Drops a prepared scene that never went live; no hooks run.
  void DiscardScene(Scene& scene);
  // Moves a root object into the persistent scene.
  void MarkPersistent(Object& object) { MoveToScene(object, *persistent_); }
  // Moves an object, with its subtree, to the root of another scene; it activates or deactivates as that
  // scene is live or not.
  void MoveToScene(Object& object, Scene& scene);
  // The first active root object of any scene with this name, or null.
  Object* FindRoot(std::string_view name) const;

  // Hooks that go to every active and enabled component.
  void BroadcastApplicationPause(bool paused);
  void BroadcastApplicationFocus(bool focused);

  size_t objectCount() const { return objects_.size(); }
  size_t liveObjectCount() const;
  template <class F>
  void ForEachObject(F&& f) const {
    for (auto& o : objects_) f(*o);
  }

  // Runs a hook of a component, containing and reporting anything it throws.
  template <class F>
  static void Guard(Component& c, const char* hook, F&& f) noexcept;
  static void ReportHookError(Component& c, const char* hook, const char* what) noexcept;

 private:
  World();
  // Components and objects call these as their state changes; contacts run a start hook still owed, since
  // start comes before a component's first contact.
  void RunStartIfNeeded(Component& c);
  void ComponentLive(Component& c);
  void ComponentDead(Component& c);
  void QueueStart(Component& c);
  void QueueDestroy(Object& o);
  void QueueDestroy(Component& c);
  void RunStarts();
  void RunPhase(Phase phase);
  void JoinPendingSteps();
  void RunFrameHooks(std::vector<Component*>& list, bool late);
  void DestroyQueued();
  void DestroyNow(Object& o);
  void DetachFromScene(Object& o);
  void ShutdownScene(Scene& scene);
  template <class F>
  void Broadcast(const char* hook, F&& call);

  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;
  Scene* pool_ = nullptr;
  std::vector<Component*> frameList_, lateList_, startQueue_, startWork_;
  std::vector<Object*> destroyObjects_;
  std::vector<Component*> destroyComponents_;
  std::vector<std::function<void()>> phases_[static_cast<int>(Phase::Count)];
  std::vector<std::pair<Phase, std::function<void()>>> pendingSteps_;
  int runningPhases_ = 0;
  static inline uint64_t structureVersion_ = 1;
  std::vector<std::function<void(float)>> physics_;
  double physicsAccumulator_ = 0;
  bool inFrameHooks_ = false;

  friend class Component;
  friend class Object;
  friend class PhysicsSystem;
  friend class Transform;
  friend class Time;
};

template <class F>
void World::Guard(Component& c, const char* hook, F&& f) noexcept {
  try {
    f();
  } catch (const std::exception& e) {
    ReportHookError(c, hook, e.what());
  } catch (...) {
    ReportHookError(c, hook, "unknown exception");
  }
}

}  // namespace sw
