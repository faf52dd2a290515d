// Field descriptions: one Describe per record or component drives XML and JSON in both directions, template
// loading and cloning.
//
//   void Describe(Fields& f) override { f("bullet", bullet)("firePoints", firePoints)("target", target, kOptional); }
//
// In XML a field is an attribute by default, a child element with kChild (repeated for lists), or the element's
// text with kText; records are always child elements. A list named "Wrapper/Item" sits in one wrapper element
// with an element per item. Lists of plain values in an attribute are separated by spaces. A field left out of
// Describe is not part of any document.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/content/registry.hpp"
#include "platform/core/math.hpp"
#include "platform/core/ref.hpp"

namespace sw {

class Object;
class Component;
class Transform;
class Fields;
class FieldContext;

enum FieldFlag : unsigned {
  kOptional = 1u << 0,  // a reference that may stay empty
  kChild = 1u << 1,     // stored as child elements
  kText = 1u << 2,      // stored as the element's text
};

enum class FieldShape : uint8_t { Value, Record, List };
enum class FieldKind : uint8_t { Bool, Int, Real, Text, Other };

// How one C++ type is read, written and copied. One static instance per type, made by FieldTraits.
struct FieldType {
  FieldShape shape = FieldShape::Value;
  FieldKind kind = FieldKind::Other;
  // Values: text form. Parse throws EngineError on bad text.
  void (*parse)(std::string_view text, void* value, FieldContext& ctx) = nullptr;
  std::string (*format)(const void* value) = nullptr;
  // Records.
  void (*describe)(void* value, Fields& f) = nullptr;
  // Lists.
  const FieldType* element = nullptr;
  size_t (*size)(const void* list) = nullptr;
  void (*resize)(void* list, size_t n) = nullptr;
  void* (*at)(void* list, size_t i) = nullptr;
  // Copies a value into a clone, mapping references into the cloned hierarchy. Null: plain assignment is not
  // possible and records or lists copy field by field.
  void (*copy)(void* dst, const void* src, FieldContext& ctx) = nullptr;
  // References resolve once the whole hierarchy exists; an absent one is an error unless kOptional.
  bool reference = false;
};

template <class T, class = void>
struct FieldTraits;

// The visitor that Describe feeds. Each use (reading XML, writing JSON, cloning, checking) is a subclass.
class Fields {
 public:
  template <class T>
  Fields& operator()(std::string_view name, T& value, unsigned flags = 0) {
    Visit(name, &value, FieldTraits<std::remove_cv_t<T>>::Type(), flags);
    return *this;
  }
  virtual ~Fields() = default;

 protected:
  virtual void Visit(std::string_view name, void* value, const FieldType& type, unsigned flags) = 0;
};

// What parsing and copying may need: where the text came from, and how to find referenced objects.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  // Remembers a reference by path, to bind once the hierarchy is complete. `bind` returns false when the
  // target lacks what the reference needs.
  virtual void DeferReference(std::string_view path, void* ref, bool (*bind)(void* ref, Object* target)) = 0;
  // Maps an object or component of a cloned source to its copy; outside the source, itself.
  virtual Object* MapObject(Object* source) = 0;
  virtual Component* MapComponent(Component* source) = 0;
  // Told which top-level field of a component is about to be read, so references deferred by an earlier
  // reading of the same field (from a base template) can be dropped.
  virtual void BeginField(std::string_view /*name*/) {}
};

namespace detail {
void ParseNumber(std::string_view text, long long& out);
void ParseNumber(std::string_view text, double& out);
std::string FormatReal(double v);
template <class T>
void CopyPlain(void* dst, const void* src, FieldContext&) {
  *static_cast<T*>(dst) = *static_cast<const T*>(src);
}
Component* ComponentOf(Object& target, bool (*is)(Component*));
Object* ObjectOfTransform(Transform* t);
Transform* TransformOfObject(Object* o);
}  // namespace detail

// Whole numbers and enums (by number).
template <class T>
struct FieldTraits<T, std::enable_if_t<(std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>>> {
  static const FieldType& Type() {
    static const FieldType t{
        .shape = FieldShape::Value,
        .kind = FieldKind::Int,
        .parse =
            [](std::string_view s, void* v, FieldContext&) {
              long long n;
              detail::ParseNumber(s, n);
              *static_cast<T*>(v) = static_cast<T>(n);
            },
        .format = [](const void* v) { return std::to_string(static_cast<long long>(*static_cast<const T*>(v))); },
        .copy = detail::CopyPlain<T>};
    return t;
  }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static const FieldType& Type() {
    static const FieldType t{.shape = FieldShape::Value,
                             .kind = FieldKind::Real,
                             .parse =
                                 [](std::string_view s, void* v, FieldContext&) {
                                   double d;
                                   detail::ParseNumber(s, d);
                                   *static_cast<T*>(v) = static_cast<T>(d);
                                 },
                             .format = [](const void* v) { return detail::FormatReal(*static_cast<const T*>(v)); },
                             .copy = detail::CopyPlain<T>};
    return t;
  }
};

// Plain values with a fixed text form: "true"/"false" (also 1/0), texts as they are, "x y", "x y z",
// "#rrggbb[aa]" or "r g b a", "x y w h".
#define SW_PLAIN_FIELD(T)           \
  template <>                       \
  struct FieldTraits<T> {           \
    static const FieldType& Type(); \
  }
SW_PLAIN_FIELD(bool);
SW_PLAIN_FIELD(std::string);
SW_PLAIN_FIELD(Vec2);
SW_PLAIN_FIELD(Vec3);
SW_PLAIN_FIELD(Color);
SW_PLAIN_FIELD(Rect);
#undef SW_PLAIN_FIELD

// Records: anything with a Describe(Fields&) member.
template <class T>
concept DescribedRecord = std::is_class_v<T> && requires(T& t, Fields& f) {
  t.Describe(f);
};

// A record may also have a short text form, written as an attribute: static T FromText(std::string_view).
template <class T>
concept ShortTextRecord = requires(std::string_view text) {
  { T::FromText(text) } -> std::same_as<T>;
};

template <DescribedRecord T>
struct FieldTraits<T> {
  static const FieldType& Type() {
    static const FieldType t{.shape = FieldShape::Record, .parse = ShortText(), .describe = [](void* v, Fields& f) {
                               static_cast<T*>(v)->Describe(f);
                             }};
    return t;
  }

 private:
  using Parse = void (*)(std::string_view, void*, FieldContext&);
  static constexpr Parse ShortText() {
    if constexpr (ShortTextRecord<T>)
      return [](std::string_view text, void* v, FieldContext&) { *static_cast<T*>(v) = T::FromText(text); };
    else
      return nullptr;
  }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static const FieldType& Type() {
    static const FieldType t{.shape = FieldShape::List,
                             .element = &FieldTraits<T>::Type(),
                             .size = [](const void* l) { return static_cast<const std::vector<T>*>(l)->size(); },
                             .resize = [](void* l, size_t n) { static_cast<std::vector<T>*>(l)->resize(n); },
                             .at = [](void* l, size_t i) -> void* { return &(*static_cast<std::vector<T>*>(l))[i]; }};
    return t;
  }
};

// References to objects, transforms and components, by path from the object that holds the field.
template <class T>
struct FieldTraits<Ref<T>> {
  static bool Bind(void* ref, Object* target) {
    auto& r = *static_cast<Ref<T>*>(ref);
    if (!target) return r = nullptr, true;
    if constexpr (std::is_same_v<T, Object>) {
      r = Ref<T>(*target);
    } else if constexpr (std::is_same_v<T, Transform>) {
      r = Ref<T>(*detail::TransformOfObject(target));
    } else {
      (void)kUsedByCode<T>;
      auto* c = detail::ComponentOf(*target, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
      if (!c) return false;
      r = Ref<T>(*dynamic_cast<T*>(c));
    }
    return true;
  }
  static void Copy(void* dst, const void* src, FieldContext& ctx) {
    auto& d = *static_cast<Ref<T>*>(dst);
    T* target = static_cast<const Ref<T>*>(src)->get();
    if (!target) return void(d = nullptr);
    if constexpr (std::is_same_v<T, Object>) {
      d = Ref<T>(ctx.MapObject(target));
    } else if constexpr (std::is_same_v<T, Transform>) {
      d = Ref<T>(detail::TransformOfObject(ctx.MapObject(detail::ObjectOfTransform(target))));
    } else {
      d = Ref<T>(dynamic_cast<T*>(ctx.MapComponent(target)));
    }
  }
  static const FieldType& Type() {
    static const FieldType t{
        .shape = FieldShape::Value,
        .kind = FieldKind::Text,
        .parse = [](std::string_view s, void* v, FieldContext& ctx) { ctx.DeferReference(s, v, &Bind); },
        .copy = &Copy,
        .reference = true};
    return t;
  }
};

}  // namespace sw
