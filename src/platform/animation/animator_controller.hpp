// A controller: the states an animator moves between, its parameters and the transitions that they drive.
// Written beside the clips as "<name>.controller.xml":
//
//   <controller default="Idle">
//     <parameter name="Shot" type="trigger"/>
//     <parameter name="protect" type="bool" value="0"/>
//     <state name="Idle" clip="idle" loop="true"/>
//     <state name="Recoil" clip="recoil" speed="2"/>
//     <transition from="Idle" to="Recoil"><when parameter="Shot"/></transition>
//     <transition from="Recoil" to="Idle" exitTime="1"/>
//     <transition from="*" to="Shield"><when parameter="protect" is="true"/></transition>
//   </controller>
//
// Parameters are "trigger", "bool", "float" or "int", with a starting value. A state plays a clip (named from
// the controller's folder, or from the animations folder) at a speed; it loops when its clip or the state says
// so. A transition goes from a state, or from any state ("*"), once its conditions hold and, with an exit time,
// once the state's normalised time reaches it (for a looping state below 1: each time a cycle passes it). A
// condition tests a trigger (set), a bool ("true", "false") or a number ("greater", "less", "equals",
// "notEqual" against `value`); the triggers of a transition taken are used up. Transitions are immediate.
// From any state, a transition to the current state is taken only when it uses up a trigger.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/fields.hpp"

namespace sw {

struct AnimationClip;

// The number that stands for a state or parameter name (FNV-1a, 32 bits): code may keep it and pass it in
// place of the name.
int32_t AnimationHash(std::string_view name);

enum class ParameterType : unsigned char { Trigger, Bool, Float, Int };
enum class ConditionTest : unsigned char { Set, True, False, Greater, Less, Equals, NotEqual };

// A named value that code sets and transitions test.
struct ControllerParameter {
  std::string name;
  std::string type;
  float value = 0;  // starting value; bools and triggers: 0 or 1
  void Describe(Fields& f) { f("name", name)("type", type)("value", value); }
  ParameterType kind = ParameterType::Trigger;
  int32_t hash = 0;
  int line = 0;
};

// One test of a parameter that a transition needs.
struct TransitionCondition {
  std::string parameter;
  std::string is;
  float value = 0;
  void Describe(Fields& f) { f("parameter", parameter)("is", is)("value", value); }
  int index = -1;  // into the parameters
  ConditionTest test = ConditionTest::Set;
};

// A way from one state, or any, to another.
struct ControllerTransition {
  static constexpr float kNoExitTime = -1;
  std::string from;
  std::string to;
  float exitTime = kNoExitTime;  // normalised time of the state it leaves
  std::vector<TransitionCondition> conditions;
  void Describe(Fields& f) { f("from", from)("to", to)("exitTime", exitTime)("when", conditions, kChild); }
  static constexpr int kAnyState = -1;
  int fromIndex = kAnyState;
  int toIndex = 0;
  bool usesTrigger = false;
  int line = 0;
};

// A named state: the clip it plays and how fast.
struct ControllerState {
  std::string name;
  std::string clip;
  float speed = 1;
  bool loop = false;
  void Describe(Fields& f) { f("name", name)("clip", clip)("speed", speed)("loop", loop); }
  std::shared_ptr<const AnimationClip> motion;  // null: a state that writes nothing and lasts no time
  int32_t hash = 0;
  bool loops = false;  // the state's or its clip's loop flag
  int line = 0;
};

// One controller document, with its names resolved on load.
struct AnimatorController {
  std::string defaultState;
  std::vector<ControllerParameter> parameters;
  std::vector<ControllerState> states;
  std::vector<ControllerTransition> transitions;
  void Describe(Fields& f) {
    f("default", defaultState)("parameter", parameters, kChild)("state", states, kChild)("transition", transitions,
                                                                                         kChild);
  }
  std::string name;
  std::string file;
  int defaultIndex = 0;
  // Indices by name hash, or -1.
  int StateIndex(int32_t hash) const;
  int ParameterIndex(int32_t hash) const;
};

}  // namespace sw
