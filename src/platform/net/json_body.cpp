/*
 * Turns a described record into compact JSON text: ToJson recurses through records and lists, and
 * OrderedWriter receives a record's fields from describe and collects them. The ordered_json type
 * keeps members in insertion order, so the text follows the order of the visits.
 */
#include "platform/net/json_body.hpp"

#include <nlohmann/json.hpp>

namespace sw {

namespace {

using Json = nlohmann::ordered_json;

Json ToJson(void* value, const FieldType& type);

// Visits a record's fields in their order and writes each one.
class OrderedWriter : public Fields {
 public:
  Json out = Json::object();

 protected:
  void Visit(std::string_view name, void* value, const FieldType& type, unsigned) override {
    // A value without a formatter is left out, because ToJson would call that formatter to obtain
    // its text.
    if (type.shape == FieldShape::Value && !type.format) return;
    out[std::string(name)] = ToJson(value, type);
  }
};

Json ToJson(void* value, const FieldType& type) {
  if (type.shape == FieldShape::Record) {
    OrderedWriter w;
    type.describe(value, w);
    return std::move(w.out);
  }
  if (type.shape == FieldShape::List) {
    Json a = Json::array();
    for (size_t i = 0, n = type.size(value); i < n; ++i) a.push_back(ToJson(type.at(value, i), *type.element));
    return a;
  }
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

}  // namespace

namespace detail {
std::string WriteOrderedJsonRecord(void* record, const FieldType& type) { return ToJson(record, type).dump(); }
}  // namespace detail

}  // namespace sw
