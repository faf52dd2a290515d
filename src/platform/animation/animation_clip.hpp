// A clip: keyed properties of an object and its children over a length of time, and events at set times.
// Written in assets/animations/ (a file "enemies/tank/recoil.xml" is the clip "enemies/tank/recoil"):
//
//   <clip length="0.5" loop="false">
//     <curve path="Barrel" property="position.y"><key time="0" value="0"/><key time="0.25" value="-0.1"/></curve>
//     <step path="Flash" property="active"><key time="0" value="true"/><key time="0.1" value="false"/></step>
//     <event time="0.2" action="Fire" argument="2"/>
//   </clip>
//
// A curve keys a number or one channel of a registered property (see AnimatableProperties) and is evaluated as
// Hermite segments; a step holds each key's value (a sprite name, a switch) until the next key. The path is a
// child by path from the animated object; empty for the object itself. An event calls the named action on the
// first component of the animated object that has it.
#pragma once

#include <string>
#include <vector>

#include "platform/content/fields.hpp"
#include "platform/core/curve.hpp"

namespace sw {

struct AnimatableProperty;

// A number keyed over the clip's time, on the animated object or a child.
struct ClipCurve {
  std::string path;
  std::string property;
  AnimationCurve curve;
  void Describe(Fields& f) {
    f("path", path)("property", property);
    curve.Describe(f);
  }
  // Set on load.
  const AnimatableProperty* target = nullptr;
  int channel = 0;
  int line = 0;
};

// A value that holds from its time until the next key.
struct SteppedKey {
  float time = 0;  // seconds
  std::string value;
  void Describe(Fields& f) { f("time", time)("value", value); }
  bool on = false;  // a switch's value, set on load
};

// A text or switch keyed over the clip's time.
struct ClipSteps {
  std::string path;
  std::string property;
  std::vector<SteppedKey> keys;  // sorted by time on load
  void Describe(Fields& f) { f("path", path)("property", property)("key", keys, kChild); }
  const AnimatableProperty* target = nullptr;
  int line = 0;
  // The key in force at a clip time: the last one at or before it, or the first.
  const SteppedKey& At(float time) const;
};

// A call of a registered action at a time of the clip.
struct ClipEvent {
  float time = 0;  // seconds
  std::string action;
  std::string argument;
  void Describe(Fields& f) { f("time", time)("action", action)("argument", argument); }
  int line = 0;
};

// One clip: what it keys, for how long, and whether it repeats.
struct AnimationClip {
  float length = 0;  // seconds
  bool loop = false;
  std::vector<ClipCurve> curves;
  std::vector<ClipSteps> steps;
  std::vector<ClipEvent> events;  // sorted by time on load
  void Describe(Fields& f) {
    f("length", length)("loop", loop)("curve", curves, kChild)("step", steps, kChild)("event", events, kChild);
  }
  std::string name;
  std::string file;  // for messages
};

}  // namespace sw
