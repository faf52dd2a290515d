// Reading numbers and texts out of realtime payload tables, as the decimal text of each value.
#pragma once

#include <optional>
#include <string>

#include "platform/net/payload.hpp"

namespace sw {

inline std::optional<int> ReadInt(const PayloadTable& t, uint8_t key) {
  const Payload* p = t.Find(key);
  return p ? p->DecimalInt() : std::nullopt;
}
inline std::optional<int> ReadInt(const PayloadTable& t, const char* key) {
  const Payload* p = t.Find(key);
  return p ? p->DecimalInt() : std::nullopt;
}
inline std::optional<std::string> ReadText(const PayloadTable& t, uint8_t key) {
  const Payload* p = t.Find(key);
  return p ? p->DecimalText() : std::nullopt;
}
inline std::optional<std::string> ReadText(const PayloadTable& t, const char* key) {
  const Payload* p = t.Find(key);
  return p ? p->DecimalText() : std::nullopt;
}

}  // namespace sw
