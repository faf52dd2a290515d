// The properties that animation clips may key, by name, so that any module's component can be animated without
// this module knowing its type:
//
//   static const bool kColor = AnimatableProperties::Register<Sprite>(
//       "Sprite.color", [](Sprite& s) { return s.color(); }, [](Sprite& s, Color c) { s.SetColor(c); });
//
// A property's value is a number (float), a pair (Vec2: channels x, y), a colour (Color: r, g, b, a), a text
// (std::string, stepped) or a switch (bool, stepped). A clip keys a number or one channel: "Sprite.color.a".
// The engine's own: "position" and "scale" (local, Vec2), "rotation" (local degrees), "active" (the object's own
// activation).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace sw {

enum class PropertyKind : unsigned char { Real, Pair, Colour, Text, Switch };

// One registered property: how to find its owner on an object and how to read and write its value.
struct AnimatableProperty {
  std::string name;
  PropertyKind kind = PropertyKind::Real;
  std::function<void*(Object&)> find;                      // the owner on an object, or null
  std::function<void(void*, float*)> read;                 // numbers: every channel
  std::function<void(void*, const float*)> write;          // numbers: every channel
  std::function<void(void*, const std::string&)> setText;  // texts
  std::function<void(void*, bool)> setSwitch;              // switches
  int channels() const;
  // The channel named by a suffix ("x", "a"), or -1.
  int ChannelOf(std::string_view suffix) const;
};

// The registry of properties by name; modules register theirs from static initialisers.
class AnimatableProperties {
 public:
  // T is a component type, Transform or Object. Returns true, for use in a static initialiser.
  template <class T, class Get, class Set>
  static bool Register(std::string_view name, Get get, Set set);
  // A property by its full key ("rotation", "position.x", "Sprite.color.a"): null when unknown; `channel`
  // receives the channel index (0 for a plain number, text or switch).
  static const AnimatableProperty* Resolve(std::string_view key, int& channel);

 private:
  static void Add(AnimatableProperty property);
};

template <class T, class Get, class Set>
bool AnimatableProperties::Register(std::string_view name, Get get, Set set) {
  using V = std::decay_t<std::invoke_result_t<Get, T&>>;
  AnimatableProperty p;
  p.name = std::string(name);
  p.find = [](Object& o) -> void* {
    if constexpr (std::is_same_v<T, Object>) {
      return &o;
    } else if constexpr (std::is_same_v<T, Transform>) {
      return &o.transform();
    } else {
      return o.Get<T>();
    }
  };
  auto owner = [](void* t) -> T& { return *static_cast<T*>(t); };
  if constexpr (std::is_same_v<V, float>) {
    p.kind = PropertyKind::Real;
    p.read = [get, owner](void* t, float* v) { v[0] = get(owner(t)); };
    p.write = [set, owner](void* t, const float* v) { set(owner(t), v[0]); };
  } else if constexpr (std::is_same_v<V, Vec2>) {
    p.kind = PropertyKind::Pair;
    p.read = [get, owner](void* t, float* v) {
      Vec2 x = get(owner(t));
      v[0] = x.x, v[1] = x.y;
    };
    p.write = [set, owner](void* t, const float* v) { set(owner(t), Vec2{v[0], v[1]}); };
  } else if constexpr (std::is_same_v<V, Color>) {
    p.kind = PropertyKind::Colour;
    p.read = [get, owner](void* t, float* v) {
      Color c = get(owner(t));
      v[0] = c.r, v[1] = c.g, v[2] = c.b, v[3] = c.a;
    };
    p.write = [set, owner](void* t, const float* v) { set(owner(t), Color{v[0], v[1], v[2], v[3]}); };
  } else if constexpr (std::is_same_v<V, std::string>) {
    p.kind = PropertyKind::Text;
    p.setText = [set, owner](void* t, const std::string& v) { set(owner(t), v); };
  } else {
    static_assert(std::is_same_v<V, bool>, "an animatable property is a float, Vec2, Color, std::string or bool");
    p.kind = PropertyKind::Switch;
    p.setSwitch = [set, owner](void* t, bool v) { set(owner(t), v); };
  }
  Add(std::move(p));
  return true;
}

}  // namespace sw
