/*
 * Encodes Payload trees to tagged bytes, decodes them again, and implements the lookups and
 * conversions of payload values and tables. EncodePayload and ReadValue mirror each other case by
 * case, so a change to one wire form must be made in both. Decoding runs through one Reader whose
 * window is the caller's span, and a failure at any depth makes the whole read return nothing. A
 * table holds its keys and values in two parallel vectors, which must change together.
 */
#include "platform/net/payload.hpp"

#include <charconv>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace sw {

namespace {

// Nesting deeper than this is refused on reading, so a hostile packet cannot exhaust the stack.
constexpr int kMaxDepth = 32;

// These numbers are the wire format and do not match Payload::Type: a bool's value is folded into
// two tags, so Byte is 2 in that enum but 3 here.
enum Tag : uint8_t {
  kNull = 0,
  kFalse = 1,
  kTrue = 2,
  kByte = 3,
  kInt = 4,
  kLong = 5,
  kFloat = 6,
  kDouble = 7,
  kText = 8,
  kBytes = 9,
  kArray = 10,
  kTable = 11,
};

template <class T>
void PutLittle(PayloadBytes& out, T v) {
  uint8_t raw[sizeof(T)];
  std::memcpy(raw, &v, sizeof(T));
  out.insert(out.end(), raw, raw + sizeof(T));
}

void PutLength(PayloadBytes& out, size_t n) { PutLittle(out, static_cast<uint32_t>(n)); }

// Reads from a shrinking window; every read checks what is left.
struct Reader {
  // A reference to the caller's span, so every successful read moves the caller's window too;
  // DecodePayloadPrefix relies on this.
  std::span<const uint8_t>& in;
  template <class T>
  bool Get(T& v) {
    if (in.size() < sizeof(T)) return false;
    std::memcpy(&v, in.data(), sizeof(T));
    in = in.subspan(sizeof(T));
    return true;
  }
  // A count of items each at least `minItemSize` bytes long, so a forged count cannot ask for more memory
  // than the packet could hold.
  bool Count(uint32_t& n, size_t minItemSize) { return Get(n) && n <= in.size() / minItemSize; }
};

// Whether two values of this one's type are equal exactly when their wire forms are.
bool HasExactWireForm(const Payload& p) {
  switch (p.type()) {
    // Equality and bytes can disagree here: 0.0 equals -0.0 with different bytes, a NaN differs
    // from itself with the same bytes, and tables compare regardless of entry order. Arrays may
    // contain any of these.
    case Payload::Type::Float:
    case Payload::Type::Double:
    case Payload::Type::Array:
    case Payload::Type::Table:
      return false;
    default:
      return true;
  }
}

std::optional<Payload> ReadValue(Reader& r, int depth) {
  // The outermost value has depth 0, so a value may sit as deep as 32; one at depth 33 fails the
  // read.
  if (depth > kMaxDepth) return std::nullopt;
  uint8_t tag;
  if (!r.Get(tag)) return std::nullopt;
  switch (tag) {
    case kNull:
      return Payload();
    case kFalse:
      return Payload(false);
    case kTrue:
      return Payload(true);
    case kByte: {
      uint8_t v;
      if (!r.Get(v)) return std::nullopt;
      return Payload(v);
    }
    case kInt: {
      int32_t v;
      if (!r.Get(v)) return std::nullopt;
      return Payload(v);
    }
    case kLong: {
      int64_t v;
      if (!r.Get(v)) return std::nullopt;
      return Payload(v);
    }
    case kFloat: {
      float v;
      if (!r.Get(v)) return std::nullopt;
      return Payload(v);
    }
    case kDouble: {
      double v;
      if (!r.Get(v)) return std::nullopt;
      return Payload(v);
    }
    case kText:
    case kBytes: {
      uint32_t n;
      if (!r.Count(n, 1)) return std::nullopt;
      auto data = r.in.first(n);
      r.in = r.in.subspan(n);
      if (tag == kText) return Payload(std::string(data.begin(), data.end()));
      return Payload(PayloadBytes(data.begin(), data.end()));
    }
    case kArray: {
      uint32_t n;
      // An item takes at least its tag byte, so a count of 1000 with 10 bytes left is refused
      // before reserve allocates.
      if (!r.Count(n, 1)) return std::nullopt;
      PayloadArray items;
      items.reserve(n);
      for (uint32_t i = 0; i < n; ++i) {
        auto item = ReadValue(r, depth + 1);
        if (!item) return std::nullopt;
        items.push_back(std::move(*item));
      }
      return Payload(std::move(items));
    }
    case kTable: {
      uint32_t n;
      // An entry needs two tag bytes at least, for key and value: 11 bytes left allow at most 5
      // entries.
      if (!r.Count(n, 2)) return std::nullopt;
      PayloadTable table;
      // Keys whose wire form is equal exactly when they are, by that form, so that a table of n keys is read
      // in time proportional to n rather than n squared; other keys are compared one by one.
      std::unordered_map<std::string_view, size_t> seen;
      for (uint32_t i = 0; i < n; ++i) {
        const uint8_t* keyStart = r.in.data();
        auto key = ReadValue(r, depth + 1);
        if (!key) return std::nullopt;
        // The key's whole encoding, tag included, so Byte 1 and Int 1 stay distinct. The view
        // points into the packet, not into the key, and so survives the key being moved.
        std::string_view wire(reinterpret_cast<const char*>(keyStart), static_cast<size_t>(r.in.data() - keyStart));
        auto value = ReadValue(r, depth + 1);
        if (!value) return std::nullopt;
        if (!HasExactWireForm(*key)) {
          table.Set(std::move(*key), std::move(*value));
          continue;
        }
        // The size before appending is the index the new entry will get. A repeated key keeps its
        // first position and takes the last value, as with Set.
        auto [at, added] = seen.try_emplace(wire, table.size());
        if (added)
          table.Append(std::move(*key), std::move(*value));
        else
          table.ValueAt(at->second) = std::move(*value);
      }
      return Payload(std::move(table));
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

// Searches linearly to keep keys unique. The returned reference holds until an entry is added or
// removed.
Payload& PayloadTable::Set(Payload key, Payload value) {
  for (size_t i = 0; i < keys_.size(); ++i)
    if (keys_[i] == key) return values_[i] = std::move(value);
  keys_.push_back(std::move(key));
  values_.push_back(std::move(value));
  return values_.back();
}

const Payload* PayloadTable::Find(const Payload& key) const {
  for (size_t i = 0; i < keys_.size(); ++i)
    if (keys_[i] == key) return &values_[i];
  return nullptr;
}

const Payload* PayloadTable::Find(uint8_t key) const { return Find(Payload(key)); }
const Payload* PayloadTable::Find(std::string_view key) const {
  for (size_t i = 0; i < keys_.size(); ++i)
    if (const std::string* text = keys_[i].AsText(); text && *text == key) return &values_[i];
  return nullptr;
}

Payload& PayloadTable::Append(Payload key, Payload value) {
  keys_.push_back(std::move(key));
  values_.push_back(std::move(value));
  return values_.back();
}

const Payload& PayloadTable::KeyAt(size_t i) const { return keys_.at(i); }
const Payload& PayloadTable::ValueAt(size_t i) const { return values_.at(i); }
Payload& PayloadTable::ValueAt(size_t i) { return values_.at(i); }

// Null entries delete rather than store: merging {a: null, b: 2} into {a: 1} leaves {b: 2}. A null
// for an absent key changes nothing.
void PayloadTable::Merge(const PayloadTable& other) {
  for (size_t i = 0; i < other.size(); ++i) {
    if (!other.values_[i].IsNull()) {
      Set(other.keys_[i], other.values_[i]);
      continue;
    }
    for (size_t j = 0; j < keys_.size(); ++j) {
      if (keys_[j] == other.keys_[i]) {
        keys_.erase(keys_.begin() + j);
        values_.erase(values_.begin() + j);
        break;
      }
    }
  }
}

// Order does not matter. With equal sizes and unique keys, finding each of a's entries in b is
// enough to prove equality.
bool operator==(const PayloadTable& a, const PayloadTable& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const Payload* other = b.Find(a.keys_[i]);
    if (!other || !(*other == a.values_[i])) return false;
  }
  return true;
}

std::optional<int64_t> Payload::AsInteger() const {
  switch (type()) {
    case Type::Byte:
      return std::get<uint8_t>(value_);
    case Type::Int:
      return std::get<int32_t>(value_);
    case Type::Long:
      return std::get<int64_t>(value_);
    default:
      return std::nullopt;
  }
}

// Bools become True or False, so DecimalInt gives nothing for them, while the text "12" and the
// integer 12 both yield 12.
std::optional<std::string> Payload::DecimalText() const {
  if (auto n = AsInteger()) return std::to_string(*n);
  if (const bool* b = AsBool()) return *b ? "True" : "False";
  if (const std::string* text = AsText()) return *text;
  return std::nullopt;
}

std::optional<int32_t> Payload::DecimalInt() const {
  auto text = DecimalText();
  if (!text || text->empty()) return std::nullopt;
  int32_t v = 0;
  const char* begin = text->data();
  const char* end = begin + text->size();
  // from_chars does not accept a leading plus, so it is skipped: "+12" gives 12. Leftover
  // characters, as in "12a", or a value beyond 32 bits give nothing.
  if (*begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, v);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return v;
}

// Appends without clearing `out`, which lets containers recurse into the same buffer. A table
// holding Byte 1 mapped to true takes 8 bytes: tag 11, a four-byte count of 1, then 3, 1 and 2.
void EncodePayload(const Payload& value, PayloadBytes& out) {
  switch (value.type()) {
    case Payload::Type::Null:
      out.push_back(kNull);
      break;
    case Payload::Type::Bool:
      out.push_back(*value.AsBool() ? kTrue : kFalse);
      break;
    case Payload::Type::Byte:
      out.push_back(kByte);
      out.push_back(static_cast<uint8_t>(*value.AsInteger()));
      break;
    case Payload::Type::Int:
      out.push_back(kInt);
      PutLittle(out, static_cast<int32_t>(*value.AsInteger()));
      break;
    case Payload::Type::Long:
      out.push_back(kLong);
      PutLittle(out, *value.AsInteger());
      break;
    case Payload::Type::Float:
      out.push_back(kFloat);
      PutLittle(out, *value.AsFloat());
      break;
    case Payload::Type::Double:
      out.push_back(kDouble);
      PutLittle(out, *value.AsDouble());
      break;
    case Payload::Type::Text: {
      const std::string& text = *value.AsText();
      out.push_back(kText);
      PutLength(out, text.size());
      out.insert(out.end(), text.begin(), text.end());
      break;
    }
    case Payload::Type::Bytes: {
      const PayloadBytes& bytes = *value.AsBytes();
      out.push_back(kBytes);
      PutLength(out, bytes.size());
      out.insert(out.end(), bytes.begin(), bytes.end());
      break;
    }
    case Payload::Type::Array: {
      const PayloadArray& items = *value.AsArray();
      out.push_back(kArray);
      PutLength(out, items.size());
      for (const Payload& item : items) EncodePayload(item, out);
      break;
    }
    case Payload::Type::Table: {
      const PayloadTable& table = *value.AsTable();
      out.push_back(kTable);
      PutLength(out, table.size());
      for (size_t i = 0; i < table.size(); ++i) {
        EncodePayload(table.KeyAt(i), out);
        EncodePayload(table.ValueAt(i), out);
      }
      break;
    }
  }
}

PayloadBytes EncodePayload(const Payload& value) {
  PayloadBytes out;
  EncodePayload(value, out);
  return out;
}

// After a failure `bytes` stands wherever reading stopped, not at the next value.
std::optional<Payload> DecodePayloadPrefix(std::span<const uint8_t>& bytes) {
  Reader r{bytes};
  return ReadValue(r, 0);
}

std::optional<Payload> DecodePayload(std::span<const uint8_t> bytes) {
  auto value = DecodePayloadPrefix(bytes);
  if (!value || !bytes.empty()) return std::nullopt;
  return value;
}

}  // namespace sw
