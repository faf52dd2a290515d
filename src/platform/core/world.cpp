// The frame loop and the lifetime of objects and components.
#include "platform/core/world.hpp"

#include <algorithm>

#include "platform/core/routine_scheduler.hpp"
#include "platform/core/time.hpp"

namespace sw {

namespace clock {
extern float delta, unscaledDelta, scale, physicsStep;
extern double time, unscaledTime;
extern uint64_t frame;
}  // namespace clock

namespace {
constexpr size_t kReserve = 4096;
}

World& World::Get() {
  static World world;
  return world;
}

World::World() {
  auto make = [&](const char* name, bool live) {
    scenes_.push_back(std::make_unique<Scene>(name));
    scenes_.back()->live_ = live;
    return scenes_.back().get();
  };
  persistent_ = make("Persistent", true);
  pool_ = make("Pool", true);
  active_ = make("Untitled", true);
  for (auto* list : {&frameList_, &lateList_, &startQueue_, &startWork_}) list->reserve(kReserve);
  destroyObjects_.reserve(kReserve);
  objects_.reserve(kReserve);
}

Object& World::Create(std::string name, Transform* parent) {
  return CreateIn(parent ? parent->object().scene() : *active_, std::move(name), parent, true);
}

Object& World::CreateIn(Scene& scene, std::string name, Transform* parent, bool activeSelf) {
  std::unique_ptr<Object> owned(new Object());
  Object& o = *owned;
  o.name_ = std::move(name);
  o.activeSelf_ = activeSelf;
  // A parent's scene wins over the one passed in, so a child begins in its parent's scene.
  o.scene_ = parent ? parent->owner_->scene_ : &scene;
  o.slot_ = objects_.size();
  objects_.push_back(std::move(owned));
  if (parent) {
    o.transform_.parent_ = parent;
    parent->children_.push_back(&o.transform_);
  } else {
    o.scene_->roots_.push_back(&o);
  }
  StructureChanged();
  o.Refresh();
  return o;
}

// A step may register more steps (systems install lazily); they wait aside until the phase is over, so the
// list being run never moves.
void World::RunPhase(Phase phase) {
  auto& steps = phases_[static_cast<int>(phase)];
  // A count, not a flag, since a step that calls ActivateScene runs another phase inside this one;
  // pending steps join only when the outermost phase is over.
  ++runningPhases_;
  for (size_t i = 0; i < steps.size(); ++i) steps[i]();
  --runningPhases_;
  if (runningPhases_ == 0) JoinPendingSteps();
}

void World::JoinPendingSteps() {
  for (auto& [phase, step] : pendingSteps_) phases_[static_cast<int>(phase)].push_back(std::move(step));
  pendingSteps_.clear();
}

float World::physicsAlpha() const {
  // How far physics has got towards its next step: 0.005 seconds held at a step of 0.02 gives
  // 0.25.
  double a = physicsAccumulator_ / clock::physicsStep;
  return static_cast<float>(a < 0 ? 0 : a > 1 ? 1 : a);
}

void World::OnPhase(Phase phase, std::function<void()> step) {
  if (runningPhases_ > 0)
    pendingSteps_.emplace_back(phase, std::move(step));
  else
    phases_[static_cast<int>(phase)].push_back(std::move(step));
}
void World::OnPhysicsStep(std::function<void(float)> step) { physics_.push_back(std::move(step)); }

void World::ReportHookError(Component& c, const char* hook, const char* what) noexcept {
  try {
    ReportError(c.object().Path() + " (" + c.typeName() + ", " + hook + ")", what);
  } catch (...) {
  }
}

void World::ComponentLive(Component& c) {
  if (c.wantsFrame_) {
    // The slot lets ComponentDead clear the entry without a search. An entry added while
    // RunFrameHooks runs this list waits for its next pass.
    c.frameSlot_ = static_cast<int>(frameList_.size());
    frameList_.push_back(&c);
  }
  if (c.wantsLate_) {
    c.lateSlot_ = static_cast<int>(lateList_.size());
    lateList_.push_back(&c);
  }
}

void World::ComponentDead(Component& c) {
  // Cleared rather than erased, as a pass may be running over the list; RunFrameHooks skips the
  // null and closes the gap at its end.
  if (c.frameSlot_ >= 0) frameList_[c.frameSlot_] = nullptr, c.frameSlot_ = -1;
  if (c.lateSlot_ >= 0) lateList_[c.lateSlot_] = nullptr, c.lateSlot_ = -1;
}

void World::QueueStart(Component& c) {
  if (c.startQueued_ || c.started_) return;
  c.startQueued_ = true;
  startQueue_.push_back(&c);
}

void World::RunStartIfNeeded(Component& c) {
  if (c.started_ || !c.enabledCalled_) return;
  // Set before the hook, so a start that leads back here does not run twice.
  c.started_ = true;
  Guard(c, "start", [&] { c.OnStart(); });
}

void World::RunStarts() {
  // Starts may activate more objects; those queue for the next round, not this one.
  startWork_.swap(startQueue_);
  for (size_t i = 0; i < startWork_.size(); ++i) {
    Component* c = startWork_[i];
    c->startQueued_ = false;
    RunStartIfNeeded(*c);
  }
  startWork_.clear();
}

void World::RunFrameHooks(std::vector<Component*>& list, bool late) {
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c) continue;
    RunStartIfNeeded(*c);
    // If the start took the component out of the list, its entry is now null and the frame hook is
    // skipped.
    if (list[i] != c) continue;
    if (late) {
      Guard(*c, "late frame", [&] { c->OnLateFrame(); });
      if (!c->wantsLate_ && c->lateSlot_ >= 0) list[c->lateSlot_] = nullptr, c->lateSlot_ = -1;
    } else {
      Guard(*c, "frame", [&] { c->OnFrame(); });
      if (!c->wantsFrame_ && c->frameSlot_ >= 0) list[c->frameSlot_] = nullptr, c->frameSlot_ = -1;
    }
  }
  // Close the gaps, keeping the order.
  size_t out = 0;
  // Entries added during the pass lie past n and are kept too, so this loop runs to the list's
  // full size; each survivor is told its new slot.
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    if (!c) continue;
    (late ? c->lateSlot_ : c->frameSlot_) = static_cast<int>(out);
    list[out++] = c;
  }
  list.resize(out);
}

void World::Frame() {
  ++clock::frame;
  clock::unscaledDelta = Time::kFrameSeconds;
  clock::delta = Time::kFrameSeconds * clock::scale;
  clock::time += clock::delta;
  clock::unscaledTime += clock::unscaledDelta;
  auto& scheduler = RoutineScheduler::Get();
  // Set before any hook runs, since Suspend works out the end of a timed wait from the scheduler's
  // copy of the clock.
  scheduler.SetClock(clock::frame, clock::time, clock::unscaledTime);

  RunPhase(Phase::Input);
  RunStarts();

  // At time scale 1 a frame adds 1/60 second, about 0.0167. Starting from zero with a step of
  // 0.02, the first frame runs no step and each of the next five runs one: five steps in six
  // frames. The small allowance lets a sum that rounding left just short still count.
  physicsAccumulator_ += clock::delta;
  int steps = 0;
  while (physicsAccumulator_ >= clock::physicsStep - 1e-9 && steps < Time::kMaxPhysicsStepsPerFrame) {
    for (size_t i = 0; i < physics_.size(); ++i) physics_[i](clock::physicsStep);
    physicsAccumulator_ -= clock::physicsStep;
    ++steps;
  }
  // At the limit the backlog is cut to one step at most, or time not yet stepped would pile up
  // from frame to frame. With a step of 0.001, a frame's 0.0167 runs 8 steps and leaves 0.0087,
  // which is cut to 0.001.
  if (steps == Time::kMaxPhysicsStepsPerFrame)
    physicsAccumulator_ = std::min<double>(physicsAccumulator_, clock::physicsStep);

  RunFrameHooks(frameList_, false);
  // Starts what was queued during the frame hooks, before this frame's routines, tweens and late
  // hooks run.
  RunStarts();
  scheduler.ResumeDue();
  RunPhase(Phase::Tweens);
  RunPhase(Phase::Animators);
  RunPhase(Phase::Particles);
  RunFrameHooks(lateList_, true);
  scheduler.ResumeEndOfFrame();
  RunPhase(Phase::EndOfFrame);
  // Queued objects are freed only here, after the hooks and routines above, so code that queued
  // one can go on using it for the rest of its call.
  DestroyQueued();
  RunPhase(Phase::Commit);
}

void World::QueueDestroy(Object& o) {
  if (o.destroying_) return;
  o.destroying_ = true;
  destroyObjects_.push_back(&o);
}

void World::QueueDestroy(Component& c) {
  if (c.destroying_) return;
  c.destroying_ = true;
  destroyComponents_.push_back(&c);
}

void World::DestroyQueued() {
  // Destroy hooks may destroy more; keep going until the queues are empty.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    if (!destroyComponents_.empty()) {
      Component* c = destroyComponents_.back();
      destroyComponents_.pop_back();
      Object& o = c->object();
      if (o.destroying_) continue;  // goes with its object
      c->Sync();
      if (c->woken_) Guard(*c, "destroy", [&] { c->OnDestroy(); });
      c->StopAllRoutines();
      // A start still queued must go too, or RunStarts would reach a freed component.
      if (c->startQueued_) std::erase(startQueue_, c);
      auto& list = o.components_;
      list.erase(std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }));
      StructureChanged();
      continue;
    }
    Object* o = destroyObjects_.back();
    destroyObjects_.pop_back();
    // An object whose ancestor is being destroyed goes with it.
    bool ancestorGoing = false;
    for (Object* p = o->parent(); p; p = p->parent()) ancestorGoing |= p->destroying_;
    if (!ancestorGoing) DestroyNow(*o);
  }
}

void World::DestroyNow(Object& o) {
  o.SetActive(false);
  // Collect the subtree, then run the destroy hooks and free it.
  std::vector<Object*> subtree{&o};
  for (size_t i = 0; i < subtree.size(); ++i)
    for (Transform* c : subtree[i]->transform_.children_) subtree.push_back(c->owner_);
  // The destroy hooks of the subtree run, parents before children, while every object in it still
  // exists; freeing comes in a second pass, so a hook can still read its relatives.
  for (Object* x : subtree) {
    x->destroying_ = true;
    for (size_t i = 0; i < x->components_.size(); ++i) {
      Component& c = *x->components_[i];
      c.destroying_ = true;
      c.StopAllRoutines();
      if (c.woken_) Guard(c, "destroy", [&] { c.OnDestroy(); });
      c.StopAllRoutines();
      ComponentDead(c);
      if (c.startQueued_) std::erase(startQueue_, &c);
    }
  }
  DetachFromScene(o);
  StructureChanged();
  // Remove from the object list: swap with the last, newest first so indexes stay valid.
  std::sort(subtree.begin(), subtree.end(), [](Object* a, Object* b) { return a->slot_ > b->slot_; });
  for (Object* x : subtree) {
    // A descendant may sit in the destroy queue itself; left there, DestroyQueued would follow a
    // pointer to a freed object.
    std::erase(destroyObjects_, x);
    size_t slot = x->slot_;
    // With A B C D E in slots 0 to 4 and D and B going, D leaves first and E takes slot 3, then E
    // moves on to slot 1, giving A E C.
    std::swap(objects_[slot], objects_.back());
    objects_[slot]->slot_ = slot;
    objects_.pop_back();
  }
}

void World::DetachFromScene(Object& o) {
  if (Transform* p = o.transform_.parent_) {
    std::erase(p->children_, &o.transform_);
    o.transform_.parent_ = nullptr;
  } else {
    std::erase(o.scene_->roots_, &o);
  }
}

void World::ShutdownScene(Scene& scene) {
  // Disable everything first, in document order, then destroy.
  scene.live_ = false;
  for (size_t i = 0; i < scene.roots_.size(); ++i) scene.roots_[i]->Refresh();
  while (!scene.roots_.empty()) DestroyNow(*scene.roots_.back());
}

Scene& World::CreateScene(std::string name) {
  scenes_.push_back(std::make_unique<Scene>(std::move(name)));
  return *scenes_.back();
}

void World::ActivateScene(Scene& scene) {
  RunPhase(Phase::SceneUnload);
  Scene* old = active_;
  // The scene passed in must not be the active one, since that one is emptied and freed here. The
  // old scene's objects go before any of the new one's become live, and active_ moves on before
  // the old Scene is freed.
  ShutdownScene(*old);
  active_ = &scene;
  std::erase_if(scenes_, [&](auto& s) { return s.get() == old; });
  scene.live_ = true;
  for (size_t i = 0; i < scene.roots_.size(); ++i) scene.roots_[i]->Refresh();
}

void World::DiscardScene(Scene& scene) {
  // World points at these three directly, so freeing one here would leave its pointer dangling.
  if (&scene == active_ || &scene == persistent_ || &scene == pool_) return;
  ShutdownScene(scene);
  std::erase_if(scenes_, [&](auto& s) { return s.get() == &scene; });
}

void World::MoveToScene(Object& object, Scene& scene) {
  if (object.transform_.parent_ || object.scene_ != &scene) StructureChanged();
  if (object.transform_.parent_) {
    std::erase(object.transform_.parent_->children_, &object.transform_);
    object.transform_.parent_ = nullptr;
    // The local pose is kept and now read as the world pose: a child at (1, 0) under an unturned,
    // unscaled parent at (10, 0) jumps from (11, 0) to (1, 0). The cached world matrix still
    // includes the old parent, so it must be rebuilt.
    object.transform_.MarkDirty();
  } else {
    if (object.scene_ == &scene) return;
    std::erase(object.scene_->roots_, &object);
  }
  std::vector<Object*> stack{&object};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    o->scene_ = &scene;
    for (Transform* c : o->transform_.children_) stack.push_back(c->owner_);
  }
  scene.roots_.push_back(&object);
  object.Refresh();
}

Object* World::FindRoot(std::string_view name) const {
  for (auto& s : scenes_)
    for (Object* o : s->roots_)
      if (o->live_ && o->name_ == name) return o;
  return nullptr;
}

size_t World::liveObjectCount() const {
  return std::count_if(objects_.begin(), objects_.end(), [](auto& o) { return o->live_; });
}

template <class F>
void World::Broadcast(const char* hook, F&& call) {
  // By index, because a hook may create objects and move the list's storage; those appended are
  // reached in the same pass.
  for (size_t i = 0; i < objects_.size(); ++i) {
    Object& o = *objects_[i];
    for (size_t k = 0; k < o.components_.size(); ++k)
      if (Component& c = *o.components_[k]; c.isActiveAndEnabled()) Guard(c, hook, [&] { call(c); });
  }
}

void World::BroadcastApplicationPause(bool paused) {
  Broadcast("application pause", [&](Component& c) { c.OnApplicationPause(paused); });
}

void World::BroadcastApplicationFocus(bool focused) {
  Broadcast("application focus", [&](Component& c) { c.OnApplicationFocus(focused); });
}

void World::Shutdown() {
  // Comes before any scene is shut down, so the quit hooks run while the objects of every scene
  // still exist.
  Broadcast("application quit", [](Component& c) { c.OnApplicationQuit(); });
  RunPhase(Phase::SceneUnload);
  ShutdownScene(*active_);
  ShutdownScene(*persistent_);
  ShutdownScene(*pool_);
  RunPhase(Phase::Commit);
  // Empty and live again, for a later run in the same process (tests start several).
  active_->live_ = persistent_->live_ = pool_->live_ = true;
}

}  // namespace sw
