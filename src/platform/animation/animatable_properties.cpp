// The property registry, with the transform and activation properties that every object has.
#include "platform/animation/animatable_properties.hpp"

#include <deque>

namespace sw {
namespace {

// Keeps one process-wide list of animatable properties and turns a clip's key into an entry and a
// channel number. Registering and resolving both go through Registered(), which adds the transform
// and activation properties on first use, whatever order static initialisers run in. Resolve
// searches in order of registration, so the first match wins.
void AddBuiltIns() {
  AnimatableProperties::Register<Transform>(
      "position", [](Transform& t) { return t.localPosition(); }, [](Transform& t, Vec2 v) { t.SetLocalPosition(v); });
  AnimatableProperties::Register<Transform>(
      "rotation", [](Transform& t) { return t.localRotation(); },
      [](Transform& t, float degrees) { t.SetLocalRotation(degrees); });
  AnimatableProperties::Register<Transform>(
      "scale", [](Transform& t) { return t.localScale(); }, [](Transform& t, Vec2 v) { t.SetLocalScale(v); });
  AnimatableProperties::Register<Object>(
      "active", [](Object& o) { return o.activeSelf(); },
      [](Object& o, bool on) {
        // Sampling writes the held value step after step, so SetActive is called on a change
        // alone.
        if (o.activeSelf() != on) o.SetActive(on);
      });
}

// A deque, so the properties that loaded clips point at stay put as more register.
std::deque<AnimatableProperty>& Storage() {
  static std::deque<AnimatableProperty> list;
  return list;
}

std::deque<AnimatableProperty>& Registered() {
  static bool builtIns = false;
  // The flag is set before AddBuiltIns runs, because each registration comes back here through Add
  // and would otherwise recurse without end.
  if (!builtIns) builtIns = true, AddBuiltIns();
  return Storage();
}

}  // namespace

int AnimatableProperty::channels() const {
  switch (kind) {
    case PropertyKind::Pair:
      return 2;
    case PropertyKind::Colour:
      return 4;
    default:
      return 1;
  }
}

int AnimatableProperty::ChannelOf(std::string_view suffix) const {
  std::string_view names = kind == PropertyKind::Pair ? "xy" : kind == PropertyKind::Colour ? "rgba" : "";
  if (suffix.size() != 1) return -1;
  size_t at = names.find(suffix[0]);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

void AnimatableProperties::Add(AnimatableProperty property) {
  Registered();
  Storage().push_back(std::move(property));
}

const AnimatableProperty* AnimatableProperties::Resolve(std::string_view key, int& channel) {
  channel = 0;
  for (auto& p : Registered())
    if (p.name == key && p.channels() == 1) return &p;
  // Names may hold dots themselves, so the last one splits off the channel: "Sprite.color.a" gives
  // "Sprite.color" and channel 3. A bare "position" has no dot to split at and resolves to null.
  size_t dot = key.rfind('.');
  if (dot == std::string_view::npos) return nullptr;
  for (auto& p : Registered())
    if (p.name == key.substr(0, dot) && p.channels() > 1) {
      channel = p.ChannelOf(key.substr(dot + 1));
      return channel < 0 ? nullptr : &p;
    }
  return nullptr;
}

}  // namespace sw
