// Object templates: named object hierarchies written in assets/templates/, instantiated at run time. A template
// extends a `base` and may nest other templates, so shared things are written once:
//
//   <object name="Wasp" base="Enemies/Small">
//     <Sprite image="enemies/wasp"/>
//     <BurstGunner bullet="Bullets/Orb" firePoints="Left Right"/>
//     <object name="Left" position="-0.2 -0.3"/>
//   </object>
//
// A template's name is its folder below templates/ and its object's name: "Enemies/Wasp". Names match without
// regard to case. A template field may also hold a live object, which is then copied as it is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/fields.hpp"
#include "platform/core/math.hpp"
#include "platform/core/ref.hpp"

namespace sw {

class Object;
class Transform;

class Template {
 public:
  Template() = default;
  // Checks the name against the loaded templates; an unknown one throws.
  explicit Template(std::string_view name);
  explicit Template(Object& live);

  explicit operator bool() const { return !name_.empty() || live_; }
  const std::string& name() const { return name_; }
  // The object that instantiating copies: the live object, or the template's prototype, built on first use.
  Object& prototype() const;

  // A new active copy at a world position and rotation, under `parent` or at the root of the active scene.
  Object& Instantiate(Vec2 position, float rotation, Transform* parent = nullptr) const;
  // A new active copy with the template's own local pose.
  Object& Instantiate(Transform* parent = nullptr) const;

  friend bool operator==(const Template& a, const Template& b) {
    return a.name_ == b.name_ && a.live_.get() == b.live_.get();
  }

 private:
  friend struct FieldTraits<Template>;
  std::string name_;
  Ref<Object> live_;
};

template <>
struct FieldTraits<Template> {
  static const FieldType& Type();
};

class Templates {
 public:
  // Indexes every template file below `folder`; malformed files and duplicate names throw ContentError.
  static void LoadFolder(const std::string& folder);
  static bool Has(std::string_view name);
  // The template's prototype: a complete inactive hierarchy that is never live. Throws on unknown names and on
  // bad content, naming file and line.
  static Object& Prototype(std::string_view name);
  static std::vector<std::string> Names();
};

}  // namespace sw
