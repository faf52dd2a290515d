// Text forms of the plain field values, in the invariant form: a decimal point, no thousands separators.
#include "platform/content/fields.hpp"

#include <charconv>
#include <cmath>

#include "platform/core/component.hpp"
#include "platform/core/errors.hpp"
#include "platform/core/object.hpp"

namespace sw {
namespace detail {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

[[noreturn]] void Expected(const char* what, std::string_view text) {
  throw EngineError(std::string("expected ") + what + ", found \"" + std::string(text) + "\"");
}

// Splits on spaces (and commas, which hand-written content tends to use), expecting exactly `n` numbers.
template <size_t N>
std::array<float, N> Numbers(std::string_view text, const char* what) {
  std::array<float, N> out{};
  size_t count = 0;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (std::isspace(static_cast<unsigned char>(text[i])) || text[i] == ',')) ++i;
    if (i == text.size()) break;
    size_t j = i;
    while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j])) && text[j] != ',') ++j;
    if (count == N) Expected(what, text);
    double d;
    try {
      ParseNumber(text.substr(i, j - i), d);
    } catch (const EngineError&) {
      Expected(what, text);
    }
    out[count++] = static_cast<float>(d);
    i = j;
  }
  if (count != N) Expected(what, text);
  return out;
}

std::string Join(std::initializer_list<float> values) {
  std::string out;
  for (float v : values) out += (out.empty() ? "" : " ") + FormatReal(v);
  return out;
}

template <class T>
const FieldType& Plain(void (*parse)(std::string_view, T&), std::string (*format)(const T&), FieldKind kind) {
  // One instance per T; the function pointers are captured through static storage.
  static void (*p)(std::string_view, T&) = parse;
  static std::string (*f)(const T&) = format;
  static const FieldType t{.shape = FieldShape::Value,
                           .kind = kind,
                           .parse = [](std::string_view s, void* v, FieldContext&) { p(s, *static_cast<T*>(v)); },
                           .format = [](const void* v) { return f(*static_cast<const T*>(v)); },
                           .copy = CopyPlain<T>};
  return t;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void ParseNumber(std::string_view text, long long& out) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) Expected("a whole number", text);
}

void ParseNumber(std::string_view text, double& out) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(out))
    Expected("a number", text);
}

std::string FormatReal(double v) {
  char buf[32];
  // Values that came from a float print in the float's shortest form, so 0.1f reads back as "0.1".
  auto f = static_cast<float>(v);
  auto r =
      static_cast<double>(f) == v ? std::to_chars(buf, buf + sizeof buf, f) : std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

Component* ComponentOf(Object& target, bool (*is)(Component*)) {
  for (auto& c : target.components())
    if (is(c.get())) return c.get();
  return nullptr;
}

Object* ObjectOfTransform(Transform* t) { return t ? &t->object() : nullptr; }
Transform* TransformOfObject(Object* o) { return o ? &o->transform() : nullptr; }

}  // namespace detail

using detail::Expected;
using detail::FormatReal;

const FieldType& FieldTraits<bool>::Type() {
  return detail::Plain<bool>(
      [](std::string_view s, bool& v) {
        s = detail::Trim(s);
        if (s == "true" || s == "True" || s == "1")
          v = true;
        else if (s == "false" || s == "False" || s == "0")
          v = false;
        else
          Expected("true or false", s);
      },
      [](const bool& v) { return std::string(v ? "true" : "false"); }, FieldKind::Bool);
}

const FieldType& FieldTraits<std::string>::Type() {
  return detail::Plain<std::string>([](std::string_view s, std::string& v) { v = s; },
                                    [](const std::string& v) { return v; }, FieldKind::Text);
}

const FieldType& FieldTraits<Vec2>::Type() {
  return detail::Plain<Vec2>(
      [](std::string_view s, Vec2& v) {
        auto n = detail::Numbers<2>(s, "two numbers \"x y\"");
        v = {n[0], n[1]};
      },
      [](const Vec2& v) {
        return detail::Join({v.x, v.y});
      },
      FieldKind::Other);
}

const FieldType& FieldTraits<Vec3>::Type() {
  return detail::Plain<Vec3>(
      [](std::string_view s, Vec3& v) {
        auto n = detail::Numbers<3>(s, "three numbers \"x y z\"");
        v = {n[0], n[1], n[2]};
      },
      [](const Vec3& v) {
        return detail::Join({v.x, v.y, v.z});
      },
      FieldKind::Other);
}

const FieldType& FieldTraits<Color>::Type() {
  return detail::Plain<Color>(
      [](std::string_view s, Color& v) {
        s = detail::Trim(s);
        if (!s.empty() && s.front() == '#') {
          if (s.size() != 7 && s.size() != 9) Expected("a colour \"#rrggbb\" or \"#rrggbbaa\"", s);
          float c[4] = {0, 0, 0, 1};
          for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
            int hi = detail::HexDigit(s[i]), lo = detail::HexDigit(s[i + 1]);
            if (hi < 0 || lo < 0) Expected("a colour \"#rrggbb\" or \"#rrggbbaa\"", s);
            c[k] = static_cast<float>(hi * 16 + lo) / 255.f;
          }
          v = {c[0], c[1], c[2], c[3]};
          return;
        }
        auto n = detail::Numbers<4>(s, "a colour \"#rrggbb\" or four numbers \"r g b a\"");
        v = {n[0], n[1], n[2], n[3]};
      },
      [](const Color& v) {
        return detail::Join({v.r, v.g, v.b, v.a});
      },
      FieldKind::Other);
}

const FieldType& FieldTraits<Rect>::Type() {
  return detail::Plain<Rect>(
      [](std::string_view s, Rect& v) {
        auto n = detail::Numbers<4>(s, "four numbers \"x y width height\"");
        v = {n[0], n[1], n[2], n[3]};
      },
      [](const Rect& v) {
        return detail::Join({v.x, v.y, v.w, v.h});
      },
      FieldKind::Other);
}

}  // namespace sw
