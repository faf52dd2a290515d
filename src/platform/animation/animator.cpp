// Stepping animators: time, sampling, events, transitions and state hooks.
#include "platform/animation/animator.hpp"

#include <cmath>

#include "platform/animation/animatable_properties.hpp"
#include "platform/animation/animation_clip.hpp"
#include "platform/animation/animations.hpp"
#include "platform/content/event.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/errors.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"

namespace sw {

// Plays controllers on objects: one phase callback steps the enabled animators in turn. A step
// moves the time on, writes the sampled values, fires the events passed, runs the update hooks and
// then takes at most one transition. Setters, actions and hooks can call back into the animator,
// so each change of state raises the counter changes_, and the step compares it after such calls
// and stops if it moved. Parameters, bindings and hooks are held by index into the current
// controller and must be rebuilt or dropped when it changes.
SW_COMPONENT(Animator);

namespace {

// A step that spans many cycles of a short looping clip fires each event at most this many times.
constexpr int kMaxCyclesPerStep = 8;

// The enabled animators in no fixed order. Each one's slot_ is its index here, or -1 while
// disabled.
std::vector<Animator*>& Live() {
  static std::vector<Animator*> live;
  return live;
}

std::string Where(const std::string& file, int line) { return file + ":" + std::to_string(line) + ": "; }

// Seconds within one cycle of a clip.
float ClipTime(const AnimationClip& clip, bool loops, float seconds) {
  // A clip without length is a still pose sampled at 0; leaving early also keeps a zero out of
  // fmod.
  if (clip.length <= 0) return 0;
  if (!loops) return Clamp(seconds, 0.f, clip.length);
  // fmod keeps the sign of the time, so backward play needs the shift: -0.1 in a clip of 0.5
  // becomes 0.4.
  float t = std::fmod(seconds, clip.length);
  return t < 0 ? t + clip.length : t;
}

}  // namespace

// ---- Set-up ----

void Animator::OnWake() {
  // Shared by all animators, so the phase callback is added once, by the first to wake.
  static bool stepping = false;
  if (!stepping) {
    stepping = true;
    World::Get().OnPhase(Phase::Animators, &Animator::StepAll);
  }
  controller();
}

// Enabling starts over: parameters return to their initial values and the default state is entered
// again.
void Animator::OnEnable() {
  slot_ = static_cast<int>(Live().size());
  Live().push_back(this);
  if (controller_)
    Reset();
  else
    controller();  // loads and resets
}

void Animator::OnDisable() {
  auto& live = Live();
  if (slot_ < 0) return;
  // Removes in constant time by moving the last entry into the gap: taking A from A, B, C leaves
  // C, B, with C's slot now 0. slot_ is cleared last because, when this animator is itself the
  // last entry, the line that renumbers the moved one writes to it.
  live[slot_] = live.back();
  live[slot_]->slot_ = slot_;
  live.pop_back();
  slot_ = -1;
}

void Animator::SetController(std::string_view name) {
  // Looked up before anything is changed, so an unknown name throws and leaves the current
  // controller playing.
  auto found = Animations::FindController(name);
  if (!found) throw EngineError("no animation controller \"" + std::string(name) + "\"");
  controllerName_ = std::string(name);
  controller_ = std::move(found);
  // Hooks are tied to state indices of the old controller, which mean nothing in the new one.
  hooks_.clear();
  Reset();
}

// Returns null when no name is set, and throws when the name is set but unknown. controller_ is
// assigned before Reset, so enter hooks that ask for the controller find it and do not load again.
const AnimatorController* Animator::controller() const {
  if (!controller_ && !controllerName_.empty()) {
    auto found = Animations::FindController(controllerName_);
    if (!found) throw EngineError("no animation controller \"" + controllerName_ + "\"");
    auto& self = const_cast<Animator&>(*this);  // loads on first use, also on an object that has not woken
    self.controller_ = std::move(found);
    self.Reset();
  }
  return controller_.get();
}

const AnimatorController& Animator::Need() const {
  if (!controller()) throw EngineError(object().Path() + ": the animator has no controller");
  return *controller_;
}

void Animator::Reset() {
  const AnimatorController& c = *controller_;
  params_.assign(c.parameters.size(), Param{});
  for (size_t i = 0; i < params_.size(); ++i) {
    float v = c.parameters[i].value;
    // The initial value is kept in all three forms and ParamOf's type check decides which is used:
    // 0.5 gives real 0.5, whole 0 and on true.
    params_[i] = {v, static_cast<int>(v), v != 0};
  }
  bindings_.resize(c.states.size());
  for (Binding& b : bindings_) {  // found again on the next step, into the space already held
    b.made = false;
    b.curves.clear();
    b.steps.clear();
  }
  state_ = c.defaultIndex;
  time_ = 0;
  // Marks a state not yet stepped, so that its first step includes events at the exact starting
  // time.
  fresh_ = true;
  ++changes_;
  CallHooks(state_, [this](StateHooks& h) { h.OnStateEnter(*this); });
}

// ---- Playing ----

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  // Called for its error, which can name the state; the overload below has just the hash.
  IndexOf(state);
  Play(AnimationHash(state), layer, normalizedTime);
}

void Animator::Play(int32_t stateHash, int layer, float normalizedTime) {
  const AnimatorController& c = Need();
  if (layer != 0 && layer != -1) throw EngineError("an animator has only layer 0");
  int index = c.StateIndex(stateHash);
  if (index < 0) throw EngineError("no state of that name in animation controller \"" + c.name + "\"");
  // Keeping the time means that playing the current state again does nothing, while any other
  // state starts from 0.
  if (normalizedTime == kKeepTime) {
    if (index == state_) return;
    normalizedTime = 0;
  }
  const ControllerState& s = c.states[index];
  // The state's time is kept in clip seconds: a normalized 0.5 in a clip of 0.4 starts at 0.2.
  ChangeTo(index, s.motion ? normalizedTime * s.motion->length : 0);
}

// Exit hooks run while state_ is still the old state and enter hooks once the new one is in place.
// The counter rises even when a state is re-entered, so a step under way notices that too.
void Animator::ChangeTo(int index, float seconds) {
  CallHooks(state_, [this](StateHooks& h) { h.OnStateExit(*this); });
  state_ = index;
  time_ = seconds;
  fresh_ = true;
  ++changes_;
  CallHooks(state_, [this](StateHooks& h) { h.OnStateEnter(*this); });
}

int Animator::IndexOf(std::string_view state) const {
  int index = Need().StateIndex(AnimationHash(state));
  if (index < 0)
    throw EngineError("no state \"" + std::string(state) + "\" in animation controller \"" + controller_->name + "\"");
  return index;
}

// Needs a loaded controller; callers make sure of that first through controller() or Need().
const ControllerState& Animator::state() const { return controller_->states[state_]; }

const std::string& Animator::stateName() const {
  static const std::string kNone;
  return controller() ? state().name : kNone;
}

int32_t Animator::stateHash() const { return controller() ? state().hash : 0; }

float Animator::stateLength() const {
  if (!controller() || !state().motion) return 0;
  // Playing time at the state's own speed, whatever its direction: a clip of 1 second at speed -2
  // lasts 0.5. At speed 0 it is the clip's plain length. The animator's own speed is not counted.
  float rate = std::fabs(state().speed);
  return rate > 0 ? state().motion->length / rate : state().motion->length;
}

// Without a clip, or with one of no length, the result is 1, so in a state that does not loop an
// exit time up to 1 counts as reached.
float Animator::Normalized(float seconds) const {
  const auto& motion = state().motion;
  return motion && motion->length > 0 ? seconds / motion->length : 1;
}

float Animator::normalizedTime() const { return controller() ? Normalized(time_) : 0; }

// ---- Parameters ----

Animator::Param& Animator::ParamOf(int32_t hash, ParameterType type) {
  // Shares the const overload's lookup and checks. Casting const away is allowed because this
  // animator is itself not const here.
  return const_cast<Param&>(static_cast<const Animator&>(*this).ParamOf(hash, type));
}

const Animator::Param& Animator::ParamOf(int32_t hash, ParameterType type) const {
  // Indexed by the enumerator's value, so the order must follow ParameterType.
  static const char* const kTypeNames[] = {"trigger", "bool", "float", "int"};
  const AnimatorController& c = Need();
  int i = c.ParameterIndex(hash);
  if (i < 0) throw EngineError("no parameter of that name in animation controller \"" + c.name + "\"");
  const ControllerParameter& p = c.parameters[i];
  if (p.kind != type)
    throw EngineError("the parameter \"" + p.name + "\" is a " + p.type + ", not a " +
                      kTypeNames[static_cast<int>(type)]);
  return params_[i];
}

// Stays on across steps until a transition that tests it is taken, or until ResetTrigger or Reset.
void Animator::SetTrigger(int32_t hash) { ParamOf(hash, ParameterType::Trigger).on = true; }
void Animator::ResetTrigger(int32_t hash) { ParamOf(hash, ParameterType::Trigger).on = false; }
void Animator::SetBool(int32_t hash, bool value) { ParamOf(hash, ParameterType::Bool).on = value; }
bool Animator::GetBool(int32_t hash) const { return ParamOf(hash, ParameterType::Bool).on; }
void Animator::SetFloat(int32_t hash, float value) { ParamOf(hash, ParameterType::Float).real = value; }
float Animator::GetFloat(int32_t hash) const { return ParamOf(hash, ParameterType::Float).real; }
void Animator::SetInteger(int32_t hash, int value) { ParamOf(hash, ParameterType::Int).whole = value; }
int Animator::GetInteger(int32_t hash) const { return ParamOf(hash, ParameterType::Int).whole; }

// ---- Hooks ----

StateHooks& Animator::AddHooks(std::string_view state, std::unique_ptr<StateHooks> hooks) {
  // Found first, so an unknown state throws before anything is stored. The reference returned
  // stays valid as the list grows, since the list holds pointers, but ends when SetController
  // clears the hooks.
  int index = IndexOf(state);
  StateHooks& added = *hooks;
  hooks_.push_back({index, std::move(hooks)});
  return added;
}

template <class F>
void Animator::CallHooks(int stateIndex, F&& call) {
  // Goes by index and reads the size anew each time, because a growing vector would invalidate
  // iterators. The state index is a copy, so the pass stays with its state even if a hook changes
  // the current one.
  for (size_t i = 0; i < hooks_.size(); ++i) {
    if (hooks_[i].state != stateIndex) continue;
    StateHooks* h = hooks_[i].hooks.get();  // a hook may add more hooks
    World::Guard(*this, "state hook", [&] { call(*h); });
  }
}

// ---- Stepping ----

void Animator::StepAll() {
  static std::vector<Ref<Animator>> work;  // kept, so a step allocates nothing once warm
  // Works on a copy, since stepping can enable or disable animators and so reorder the live list.
  // One enabled during the pass waits for the next.
  work.assign(Live().begin(), Live().end());
  for (auto& ref : work) {
    Animator* a = ref.get();
    if (!a || a->slot_ < 0) continue;  // disabled by an earlier one this step
    World::Guard(*a, "animator", [a] { a->Step(a->unscaledTime ? Time::unscaledDelta() : Time::delta()); });
  }
  work.clear();
}

// Takes the counter as it stood before a call out; a difference means that the state was entered
// anew, a slot below 0 that the animator was disabled.
bool Animator::Interrupted(unsigned changes) const { return changes != changes_ || slot_ < 0; }

void Animator::Step(float dt) {
  if (!controller()) return;
  auto keep = controller_;  // events and hooks may switch controller under the step
  unsigned changes = changes_;
  const ControllerState& s = state();
  float from = time_;
  time_ += dt * speed * s.speed;
  // Backward play stops at the start, but forward time is not capped at the end, so an exit time
  // above 1 can still be reached.
  if (!s.loops && time_ < 0) time_ = 0;
  bool fresh = fresh_;
  // Cleared before Advance, so that a state entered during the step can set it again.
  fresh_ = false;
  Advance(from, fresh);
  if (Interrupted(changes)) return;
  CallHooks(state_, [this](StateHooks& h) { h.OnStateUpdate(*this); });
  if (Interrupted(changes)) return;
  if (!TakeTransition(Normalized(from), Normalized(time_), fresh)) return;
  // Advance shows the new state and fires its events at time 0 right here; clearing the flag keeps
  // the next step from firing them again.
  fresh_ = false;
  Advance(time_, true);  // the new state shows at once
}

void Animator::Advance(float from, bool fromInclusive) {
  unsigned changes = changes_;
  // Values are written before events fire, so an action sees the object as it is at this time.
  Sample(time_);
  if (!Interrupted(changes)) FireEvents(from, time_, fromInclusive);
}

// Finds the animated objects once per state and keeps them until Reset, so a missing child is
// reported once and not on every step. Missing ones are stored as null to keep the lists in step
// with the clip's curves and steps.
Animator::Binding& Animator::BindingOf(int stateIndex) {
  Binding& b = bindings_[stateIndex];
  if (b.made) return b;
  b.made = true;
  const AnimationClip& clip = *controller_->states[stateIndex].motion;
  auto bind = [&](const std::string& path, const AnimatableProperty& p, int line) -> Ref<Object> {
    Transform* t = path.empty() ? &transform() : transform().Find(path);
    if (!t) {
      ReportError(object().Path(), Where(clip.file, line) + "no child \"" + path + "\" to animate");
      return nullptr;
    }
    if (!p.find(t->object())) {
      ReportError(t->object().Path(), Where(clip.file, line) + "nothing here has the property \"" + p.name + "\"");
      return nullptr;
    }
    return Ref<Object>(t->object());
  };
  for (auto& c : clip.curves) b.curves.push_back(bind(c.path, *c.target, c.line));
  for (auto& s : clip.steps) b.steps.push_back(bind(s.path, *s.target, s.line));
  return b;
}

void Animator::Sample(float seconds) {
  const ControllerState& s = state();
  if (!s.motion) return;
  const AnimationClip& clip = *s.motion;
  float t = ClipTime(clip, s.loops, seconds);
  unsigned changes = changes_;
  Binding& b = BindingOf(state_);
  for (size_t i = 0; i < clip.curves.size(); ++i) {
    Object* o = b.curves[i].get();
    // The owner is asked for again on each sample: the binding holds the object, and its component
    // may have gone since.
    void* owner = o ? clip.curves[i].target->find(*o) : nullptr;
    if (!owner) continue;
    const ClipCurve& c = clip.curves[i];
    float v[4];
    // A curve drives one channel, so the others are read first and written back unchanged. Curves
    // on "position.x" and "position.y" thus add up, the second reading what the first wrote.
    c.target->read(owner, v);
    v[c.channel] = c.curve.Evaluate(t);
    c.target->write(owner, v);
  }
  for (size_t i = 0; i < clip.steps.size(); ++i) {
    Object* o = b.steps[i].get();
    void* owner = o ? clip.steps[i].target->find(*o) : nullptr;
    if (!owner) continue;
    const ClipSteps& st = clip.steps[i];
    const SteppedKey& k = st.At(t);
    if (st.target->kind == PropertyKind::Text)
      st.target->setText(owner, k.value);
    else
      st.target->setSwitch(owner, k.on);
    if (Interrupted(changes)) return;  // switching objects runs their hooks
  }
}

void Animator::FireEvents(float from, float to, bool fromInclusive) {
  const ControllerState& s = state();
  if (!s.motion || s.motion->events.empty()) return;
  const AnimationClip& clip = *s.motion;
  // An event on the boundary between two steps must fire once. Forward play leaves out the start
  // and includes the end: going from 0.1 to 0.2 fires an event at 0.2, and the next step from 0.2
  // does not. Backward play mirrors this, and a fresh state includes its start too.
  bool forward = to >= from;
  float lo = forward ? from : to, hi = forward ? to : from;
  bool loInclusive = forward ? fromInclusive : true, hiInclusive = forward ? true : fromInclusive;
  bool cycles = s.loops && clip.length > 0;
  // Looping time keeps growing, so each event is tried once per cycle touched. With a length of
  // 0.5, a step from 0.4 to 1.2 covers cycles 0 to 2, and an event at 0.1 fires for 0.6 and 1.1.
  float firstCycle = cycles ? std::floor(lo / clip.length) : 0;
  float lastCycle = cycles ? std::min(std::floor(hi / clip.length), firstCycle + kMaxCyclesPerStep - 1) : 0;
  unsigned changes = changes_;
  for (float cycle = firstCycle; cycle <= lastCycle; ++cycle)
    for (const ClipEvent& e : clip.events) {
      float at = cycle * clip.length + e.time;
      if (at < lo || (at == lo && !loInclusive) || at > hi || (at == hi && !hiInclusive)) continue;
      Component* target = nullptr;
      const ActionInfo* action = ActionRegistry::Find(object(), e.action, &target);
      if (!action) {
        ReportError(object().Path(), Where(clip.file, e.line) + "nothing here has the action \"" + e.action + "\"");
        continue;
      }
      World::Guard(*target, "animation event", [&] { action->call(*target, e.argument); });
      // The remaining events belong to a state that has been left, or to an animator now disabled.
      if (Interrupted(changes)) return;
    }
}

bool Animator::Holds(const ControllerTransition& t, float fromN, float toN, bool fresh) const {
  if (t.exitTime >= 0) {
    bool reached;
    // In a looping state an exit time below 1 comes round each cycle and holds just in the step
    // that passes it. For 0.75 and a step from 1.9 to 2.8, ceil(1.15) is 2, so it is due at 2.75
    // and reached.
    if (state().loops && t.exitTime < 1) {
      // The first pass of the exit time at or after where this step began.
      float due = t.exitTime + std::max(0.f, std::ceil(fromN - t.exitTime));
      // A step starting exactly on the exit time has had it counted by the step before, unless the
      // state is fresh, so the next cycle's is awaited.
      if (due == fromN && !fresh) due += 1;
      reached = due <= toN;
    } else {
      // Here time is counted from the state's start and, once reached, stays reached as play goes
      // forward, so conditions may come true later. An exit time of 2.5 in a looping state means
      // two and a half cycles.
      reached = toN >= t.exitTime;
    }
    if (!reached) return false;
  }
  for (const TransitionCondition& k : t.conditions) {
    const Param& p = params_[k.index];
    bool whole = controller_->parameters[k.index].kind == ParameterType::Int;
    float value = whole ? static_cast<float>(p.whole) : p.real;
    bool ok = false;
    switch (k.test) {
      case ConditionTest::Set:
      case ConditionTest::True:
        ok = p.on;
        break;
      case ConditionTest::False:
        ok = !p.on;
        break;
      case ConditionTest::Greater:
        ok = value > k.value;
        break;
      case ConditionTest::Less:
        ok = value < k.value;
        break;
      case ConditionTest::Equals:
        ok = value == k.value;
        break;
      case ConditionTest::NotEqual:
        ok = value != k.value;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

bool Animator::TakeTransition(float fromN, float toN, bool fresh) {
  const AnimatorController& c = *controller_;
  // Transitions from any state go before those of the current one; within each group the first in
  // document order that holds is taken.
  for (bool anyState : {true, false})
    for (const ControllerTransition& t : c.transitions) {
      if (anyState != (t.fromIndex == ControllerTransition::kAnyState)) continue;
      if (!anyState && t.fromIndex != state_) continue;
      // Without this, a condition that stays true, such as a bool left on, would restart the state
      // on every step. A trigger is used up, so it may restart it.
      if (anyState && t.toIndex == state_ && !t.usesTrigger) continue;
      if (!Holds(t, fromN, toN, fresh)) continue;
      // Uses up the triggers of the taken transition alone. It comes before ChangeTo, whose hooks
      // may set a trigger again or replace the parameters.
      for (const TransitionCondition& k : t.conditions)
        if (k.test == ConditionTest::Set) params_[k.index].on = false;
      ChangeTo(t.toIndex, 0);
      return true;
    }
  return false;
}

}  // namespace sw
