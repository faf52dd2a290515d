// Self-describing values of the realtime protocol: null, bools, bytes, ints, floats, texts, byte strings,
// arrays and tables, each tagged on the wire so that a receiver can read any message without knowing its shape.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace sw {

class Payload;
using PayloadBytes = std::vector<uint8_t>;
using PayloadArray = std::vector<Payload>;

// An ordered table of key and value pairs; keys are usually bytes or texts. Setting a present key replaces
// its value in place.
class PayloadTable {
 public:
  Payload& Set(Payload key, Payload value);
  // Adds an entry whose key the caller knows to be absent, without looking.
  Payload& Append(Payload key, Payload value);
  const Payload* Find(const Payload& key) const;
  const Payload* Find(uint8_t key) const;
  const Payload* Find(std::string_view key) const;
  const Payload* Find(const char* key) const { return Find(std::string_view(key)); }
  bool Has(uint8_t key) const { return Find(key) != nullptr; }
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  bool Has(const char* key) const { return Find(key) != nullptr; }
  size_t size() const { return keys_.size(); }
  bool empty() const { return keys_.empty(); }
  const Payload& KeyAt(size_t i) const;
  const Payload& ValueAt(size_t i) const;
  Payload& ValueAt(size_t i);
  // Merges every entry of `other` into this table; a null value removes the key.
  void Merge(const PayloadTable& other);
  friend bool operator==(const PayloadTable& a, const PayloadTable& b);

 private:
  std::vector<Payload> keys_, values_;
};

// One value of any payload type.
class Payload {
 public:
  enum class Type : uint8_t { Null, Bool, Byte, Int, Long, Float, Double, Text, Bytes, Array, Table };

  Payload() = default;
  Payload(bool v) : value_(v) {}
  Payload(uint8_t v) : value_(v) {}
  Payload(int32_t v) : value_(v) {}
  Payload(int64_t v) : value_(v) {}
  Payload(float v) : value_(v) {}
  Payload(double v) : value_(v) {}
  Payload(const char* v) : value_(std::string(v)) {}
  Payload(std::string v) : value_(std::move(v)) {}
  Payload(std::string_view v) : value_(std::string(v)) {}
  Payload(PayloadBytes v) : value_(std::move(v)) {}
  Payload(PayloadArray v) : value_(std::move(v)) {}
  Payload(PayloadTable v) : value_(std::move(v)) {}

  Type type() const { return static_cast<Type>(value_.index()); }
  bool IsNull() const { return type() == Type::Null; }
  bool IsTable() const { return type() == Type::Table; }
  bool IsArray() const { return type() == Type::Array; }
  bool IsText() const { return type() == Type::Text; }

  // Null when the value is of another type.
  const bool* AsBool() const { return std::get_if<bool>(&value_); }
  const float* AsFloat() const { return std::get_if<float>(&value_); }
  const double* AsDouble() const { return std::get_if<double>(&value_); }
  const std::string* AsText() const { return std::get_if<std::string>(&value_); }
  const PayloadBytes* AsBytes() const { return std::get_if<PayloadBytes>(&value_); }
  const PayloadArray* AsArray() const { return std::get_if<PayloadArray>(&value_); }
  const PayloadTable* AsTable() const { return std::get_if<PayloadTable>(&value_); }
  PayloadTable* AsTable() { return std::get_if<PayloadTable>(&value_); }
  // A whole number of any integer type.
  std::optional<int64_t> AsInteger() const;
  // The value written as decimal text and read back as a 32-bit int: integers, and texts of decimal digits.
  std::optional<int32_t> DecimalInt() const;
  // The value as text: texts as they are, integers and bools in decimal, anything else nothing.
  std::optional<std::string> DecimalText() const;

  friend bool operator==(const Payload& a, const Payload& b) { return a.value_ == b.value_; }

 private:
  std::variant<std::monostate, bool, uint8_t, int32_t, int64_t, float, double, std::string, PayloadBytes, PayloadArray,
               PayloadTable>
      value_;
};

// The wire form: one tag byte per value, little-endian numbers, 32-bit lengths.
void EncodePayload(const Payload& value, PayloadBytes& out);
PayloadBytes EncodePayload(const Payload& value);
// Reads one value that fills `bytes` exactly. Truncated, oversized, too deeply nested or trailing input gives
// nothing.
std::optional<Payload> DecodePayload(std::span<const uint8_t> bytes);
// Reads one value from the front of `bytes` and moves `bytes` past it.
std::optional<Payload> DecodePayloadPrefix(std::span<const uint8_t>& bytes);

}  // namespace sw
