/*
 * Packs a message into bytes and reads it back, both functions keeping to one layout: kind, code,
 * for responses a return code and text, then the parameter table.
 */
#include "platform/net/room_protocol.hpp"

namespace sw::room {

PayloadBytes Encode(const Message& message) {
  PayloadBytes out;
  out.push_back(static_cast<uint8_t>(message.kind));
  out.push_back(message.code);
  if (message.kind == Kind::Response) {
    // Low byte first, through an unsigned copy: -2 becomes 0xFFFE and travels as FE FF, which
    // Decode joins and casts back to -2.
    auto rc = static_cast<uint16_t>(message.returnCode);
    out.push_back(static_cast<uint8_t>(rc & 0xff));
    out.push_back(static_cast<uint8_t>(rc >> 8));
    EncodePayload(Payload(message.debugMessage), out);
  }
  EncodePayload(Payload(message.parameters), out);
  return out;
}

std::optional<Message> Decode(std::span<const uint8_t> bytes) {
  if (bytes.size() < 2) return std::nullopt;
  Message m;
  if (bytes[0] < static_cast<uint8_t>(Kind::Operation) || bytes[0] > static_cast<uint8_t>(Kind::Event))
    return std::nullopt;
  m.kind = static_cast<Kind>(bytes[0]);
  m.code = bytes[1];
  bytes = bytes.subspan(2);
  if (m.kind == Kind::Response) {
    if (bytes.size() < 2) return std::nullopt;
    m.returnCode = static_cast<int16_t>(bytes[0] | (bytes[1] << 8));
    bytes = bytes.subspan(2);
    // The prefix form reads the text alone, as the parameter table still follows it in `bytes`.
    auto text = DecodePayloadPrefix(bytes);
    if (!text || !text->AsText()) return std::nullopt;
    m.debugMessage = *text->AsText();
  }
  auto params = DecodePayload(bytes);
  if (!params || !params->AsTable()) return std::nullopt;
  m.parameters = std::move(*params->AsTable());
  return m;
}

}  // namespace sw::room
