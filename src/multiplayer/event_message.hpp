// One outgoing battle event waiting in the realtime client's send queue.
#pragma once

#include <cstdint>
#include <utility>

#include "platform/net/payload.hpp"
#include "platform/net/room_client.hpp"

namespace sw {

// Built once with its code, payload, receivers and delivery, and not changed afterwards.
struct EventMessage {
  EventMessage(uint8_t code, Payload content, EventOptions raise)
      : eventCode(code), eventContent(std::move(content)), raiseEventOptions(raise) {}
  uint8_t eventCode;
  Payload eventContent;
  // Receivers and reliable or not.
  EventOptions raiseEventOptions;
};

}  // namespace sw
