// Described records as JSON objects, through nlohmann-json: keys are field names, lists are arrays, whole and
// real numbers and truth values are JSON's own, and other plain values use their text form.
#include <nlohmann/json.hpp>

#include "platform/content/documents.hpp"
#include "platform/core/errors.hpp"

namespace sw {
namespace {

// Objects keep their fields in the order Describe gives them, which wire formats and saved texts rely on.
using json = nlohmann::ordered_json;

// The reader needs a context even where nothing can be bound, so this one drops deferred
// references and hands mapped pointers back unchanged.
class NullContext : public FieldContext {
 public:
  void DeferReference(std::string_view, void*, bool (*)(void*, Object*)) override {}
  Object* MapObject(Object* o) override { return o; }
  Component* MapComponent(Component* c) override { return c; }
};

json ToJson(void* value, const FieldType& type);
void FromJson(const json& j, void* value, const FieldType& type, FieldContext& ctx);

class JsonWriter : public Fields {
 public:
  json out = json::object();

 protected:
  void Visit(std::string_view name, void* value, const FieldType& type, unsigned) override {
    // A plain value without a text form is left out entirely, not written as null.
    if (type.shape == FieldShape::Value && !type.format) return;
    out[std::string(name)] = ToJson(value, type);
  }
};

class JsonReader : public Fields {
 public:
  JsonReader(const json& in, FieldContext& ctx) : in_(in), ctx_(ctx) {}

 protected:
  void Visit(std::string_view name, void* value, const FieldType& type, unsigned) override {
    auto it = in_.find(std::string(name));
    // A missing key and an explicit null both leave the field as it was, so defaults survive a
    // partial object.
    if (it == in_.end() || it->is_null()) return;
    try {
      FromJson(*it, value, type, ctx_);
    } catch (const json::exception& e) {
      // Each level puts its own key in front as the error climbs, so a bad "b" inside "a" reads
      // "a": "b": expected a number. List positions are not part of this path.
      throw EngineError("\"" + std::string(name) + "\": " + e.what());
    } catch (const EngineError& e) {
      throw EngineError("\"" + std::string(name) + "\": " + e.what());
    }
  }

 private:
  const json& in_;
  FieldContext& ctx_;
};

json ToJson(void* value, const FieldType& type) {
  switch (type.shape) {
    case FieldShape::Record: {
      JsonWriter w;
      type.describe(value, w);
      // The result is a member, not a local variable, so without the move the whole subtree would
      // be copied.
      return std::move(w.out);
    }
    case FieldShape::List: {
      json a = json::array();
      for (size_t i = 0, n = type.size(value); i < n; ++i) a.push_back(ToJson(type.at(value, i), *type.element));
      return a;
    }
    case FieldShape::Value:
      break;
  }
  // Numbers and truth values go through the same text form as everything else and are then turned
  // back, so that JSON holds 5 and not "5".
  std::string text = type.format(value);
  switch (type.kind) {
    case FieldKind::Bool:
      return text == "true";
    case FieldKind::Int:
      return std::stoll(text);
    case FieldKind::Real:
      return std::stod(text);
    default:
      return text;
  }
}

void FromJson(const json& j, void* value, const FieldType& type, FieldContext& ctx) {
  switch (type.shape) {
    case FieldShape::Record: {
      if (!j.is_object()) throw EngineError("expected an object");
      JsonReader r(j, ctx);
      type.describe(value, r);
      return;
    }
    case FieldShape::List: {
      if (!j.is_array()) throw EngineError("expected an array");
      // The size is set before any element is read, so the list ends up exactly as long as the
      // array, and an empty array empties it.
      type.resize(value, j.size());
      for (size_t i = 0; i < j.size(); ++i) FromJson(j[i], type.at(value, i), *type.element, ctx);
      return;
    }
    case FieldShape::Value:
      break;
  }
  if (!type.parse) return;
  switch (type.kind) {
    case FieldKind::Bool:
      if (!j.is_boolean()) throw EngineError("expected true or false");
      return type.parse(j.get<bool>() ? "true" : "false", value, ctx);
    case FieldKind::Int:
      // The JSON type decides, not the value: 3 passes, but 3.0 is stored as a floating-point
      // number and is refused.
      if (!j.is_number_integer()) throw EngineError("expected a whole number");
      return type.parse(std::to_string(j.get<long long>()), value, ctx);
    case FieldKind::Real: {
      // Whole numbers count as numbers here, so a real field accepts both 3 and 3.5.
      if (!j.is_number()) throw EngineError("expected a number");
      return type.parse(detail::FormatReal(j.get<double>()), value, ctx);
    }
    default:
      if (!j.is_string()) throw EngineError("expected a text");
      return type.parse(j.get<std::string>(), value, ctx);
  }
}

}  // namespace

namespace detail {

void ReadJsonRecord(std::string_view text, void* record, const FieldType& type, std::string_view file) {
  // The last argument turns exceptions off, so malformed text comes back as a discarded value.
  json j = json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) {
    // Find the line of the fault by parsing again with exceptions on.
    try {
      json again = json::parse(text.begin(), text.end());
      (void)again;
    } catch (const json::parse_error& e) {
      // The parser counts bytes from 1. With a line break after "{" and then " x", it stops at
      // byte 4, so the offset is 3, one break lies before it, and the line is 2.
      size_t at = std::min(e.byte > 0 ? e.byte - 1 : 0, text.size());
      int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
      throw ContentError(std::string(file), line, "malformed JSON");
    }
  }
  NullContext ctx;
  try {
    FromJson(j, record, type, ctx);
  } catch (const EngineError& e) {
    // Parsed values carry no position, so the line is 0 and the key path in the message has to
    // locate the fault.
    throw ContentError(std::string(file), 0, e.what());
  }
}

// Without an indent argument the text comes out on a single line; strings that are not valid UTF-8
// make dump throw.
std::string WriteJsonRecord(void* record, const FieldType& type) { return ToJson(record, type).dump(); }

}  // namespace detail
}  // namespace sw
