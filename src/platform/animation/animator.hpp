// Plays a controller's states on its object: samples the current state's clip into keyed properties (and
// nothing else), fires the clip's events, and follows transitions as its parameters change. Steps in the
// world's Animators phase (after tweens, before particles), in scaled time or, when asked, unscaled time.
// Disabling it stops it writing; enabling it, as the pool does, starts again from the default state with the
// starting parameter values.
//
//   <Animator controller="enemies/tank/tank" speed="1"/>
//   animator.SetTrigger("Shot");  animator.Play("Recoil", 0, 0);  animator.SetBool(kProtect, true);
//
// States and parameters go by name or by AnimationHash of the name. An unknown one throws EngineError.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animator_controller.hpp"
#include "platform/core/component.hpp"

namespace sw {

class Animator;

// Code bound to one state of an animator: called as the state is entered, on each step while it plays, and as
// it is left. Owned by the animator; components add them and keep what they need on them.
class StateHooks {
 public:
  virtual ~StateHooks() = default;
  virtual void OnStateEnter(Animator&) {}
  virtual void OnStateUpdate(Animator&) {}
  virtual void OnStateExit(Animator&) {}
};

// Steps a controller's states on its object (see the top of this file).
class Animator : public Component {
 public:
  // Play's time that keeps the current state playing as it is, and starts any other state from its beginning.
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  float speed = 1;            // multiplies every state's speed; 0 freezes, negative plays backwards
  bool unscaledTime = false;  // steps in real seconds, unaffected by the time scale

  void Describe(Fields& f) override { f("controller", controllerName_)("speed", speed)("unscaledTime", unscaledTime); }

  const std::string& controllerName() const { return controllerName_; }
  // Switches controller (throws on an unknown name), drops the state hooks and starts again from the default
  // state.
  void SetController(std::string_view name);

  // Goes to a state at a normalised time (0 its start, 1 its end). Only layer 0 exists (-1 means it too).
  void Play(std::string_view state, int layer = 0, float normalizedTime = kKeepTime);
  void Play(int32_t stateHash, int layer = 0, float normalizedTime = kKeepTime);

  void SetTrigger(std::string_view name) { SetTrigger(AnimationHash(name)); }
  void SetTrigger(int32_t hash);
  void ResetTrigger(std::string_view name) { ResetTrigger(AnimationHash(name)); }
  void ResetTrigger(int32_t hash);
  void SetBool(std::string_view name, bool value) { SetBool(AnimationHash(name), value); }
  void SetBool(int32_t hash, bool value);
  bool GetBool(std::string_view name) const { return GetBool(AnimationHash(name)); }
  bool GetBool(int32_t hash) const;
  void SetFloat(std::string_view name, float value) { SetFloat(AnimationHash(name), value); }
  void SetFloat(int32_t hash, float value);
  float GetFloat(std::string_view name) const { return GetFloat(AnimationHash(name)); }
  float GetFloat(int32_t hash) const;
  void SetInteger(std::string_view name, int value) { SetInteger(AnimationHash(name), value); }
  void SetInteger(int32_t hash, int value);
  int GetInteger(std::string_view name) const { return GetInteger(AnimationHash(name)); }
  int GetInteger(int32_t hash) const;

  // The current state: its name and hash, its length in seconds at its own speed, and how far it has played in
  // lengths (past 1 once it has played through; a looping state counts its cycles).
  const std::string& stateName() const;
  int32_t stateHash() const;
  float stateLength() const;
  float normalizedTime() const;
  bool IsName(std::string_view state) const { return controller() && stateHash() == AnimationHash(state); }

  // Binds new hooks to a state and returns them; the first hooks of a type, or null.
  template <class T, class... Args>
  T& AddStateHooks(std::string_view state, Args&&... args);
  template <class T>
  T* FindStateHooks() const;

  // Steps every enabled animator; the Animators phase calls it.
  static void StepAll();

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Param {
    float real = 0;
    int whole = 0;
    bool on = false;
  };
  struct Hooked {
    int state;
    std::unique_ptr<StateHooks> hooks;
  };
  // Objects that a state's curves and steps write to, found on the state's first step after enabling.
  struct Binding {
    bool made = false;
    std::vector<Ref<Object>> curves, steps;
  };

  // The controller, loaded on first use; null when none is named.
  const AnimatorController* controller() const;
  const AnimatorController& Need() const;
  const ControllerState& state() const;
  int IndexOf(std::string_view state) const;  // throws on an unknown name
  float Normalized(float seconds) const;
  Param& ParamOf(int32_t hash, ParameterType type);
  const Param& ParamOf(int32_t hash, ParameterType type) const;
  StateHooks& AddHooks(std::string_view state, std::unique_ptr<StateHooks> hooks);
  void Reset();
  void ChangeTo(int index, float seconds);
  void Step(float dt);
  // Writes the pose at the current time and fires the events passed since `from`.
  void Advance(float from, bool fromInclusive);
  void Sample(float seconds);
  void FireEvents(float from, float to, bool fromInclusive);
  bool TakeTransition(float fromNormalized, float toNormalized, bool fresh);
  bool Holds(const ControllerTransition& t, float fromNormalized, float toNormalized, bool fresh) const;
  // A state changed or the animator stopped since `changes` was read.
  bool Interrupted(unsigned changes) const;
  Binding& BindingOf(int stateIndex);
  template <class F>
  void CallHooks(int stateIndex, F&& call);

  std::string controllerName_;
  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Param> params_;
  std::vector<Binding> bindings_;
  std::vector<Hooked> hooks_;
  int state_ = 0;
  float time_ = 0;        // seconds into the current state, at its speed
  bool fresh_ = true;     // the state has just begun: events at its start time are still due
  unsigned changes_ = 0;  // counts state changes, so a step notices one made by an event or hook
  int slot_ = -1;         // place in the list of stepping animators
};

template <class T, class... Args>
T& Animator::AddStateHooks(std::string_view state, Args&&... args) {
  return static_cast<T&>(AddHooks(state, std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Animator::FindStateHooks() const {
  for (auto& h : hooks_)
    if (auto* t = dynamic_cast<T*>(h.hooks.get())) return t;
  return nullptr;
}

}  // namespace sw
