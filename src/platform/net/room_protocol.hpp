// The messages between the room client and the room server: operations with byte-keyed parameters, their
// responses with a return code, and events. Each ENet packet holds one message.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/net/payload.hpp"

namespace sw::room {

// The realtime port when none is configured.
constexpr uint16_t kDefaultPort = 5055;
// ENet channels: ordered reliable traffic, and unreliable events.
constexpr uint8_t kReliableChannel = 0;
constexpr uint8_t kUnreliableChannel = 1;
constexpr uint8_t kChannelCount = 2;
// The largest packet either side accepts, in bytes.
constexpr size_t kMaxPacketBytes = 64 * 1024;

enum class Kind : uint8_t { Operation = 1, Response = 2, Event = 3 };

// Operations of the protocol itself; every other code is a custom operation the server may know.
namespace op {
constexpr uint8_t kAuthenticate = 230;
constexpr uint8_t kJoinLobby = 229;
constexpr uint8_t kCreateRoom = 227;
constexpr uint8_t kJoinRoom = 226;
constexpr uint8_t kJoinRandomRoom = 225;
constexpr uint8_t kFindFriends = 222;
constexpr uint8_t kLeaveRoom = 254;
constexpr uint8_t kRaiseEvent = 253;
constexpr uint8_t kSetProperties = 252;
}  // namespace op

// Events the server raises about the room.
namespace ev {
constexpr uint8_t kJoin = 255;
constexpr uint8_t kLeave = 254;
constexpr uint8_t kPropertiesChanged = 253;
// A remote call on a network view travels as this event.
constexpr uint8_t kRemoteCall = 200;
}  // namespace ev

// Parameter keys.
namespace key {
constexpr uint8_t kAppId = 224;
constexpr uint8_t kAppVersion = 220;
constexpr uint8_t kUserId = 225;
constexpr uint8_t kNick = 202;
// The session ticket that proves the user id of an authentication.
constexpr uint8_t kTicket = 221;
constexpr uint8_t kRoomName = 255;
constexpr uint8_t kRoomProperties = 248;
constexpr uint8_t kPlayerProperties = 249;
constexpr uint8_t kLobbyProperties = 250;
constexpr uint8_t kExpectedUsers = 238;
constexpr uint8_t kMaxPlayers = 236;
constexpr uint8_t kVisible = 235;
constexpr uint8_t kPublishUserId = 239;
constexpr uint8_t kActor = 254;
constexpr uint8_t kMasterActor = 203;
constexpr uint8_t kPlayers = 252;
constexpr uint8_t kTargetActor = 253;
constexpr uint8_t kBecomeInactive = 233;
constexpr uint8_t kCode = 244;
constexpr uint8_t kData = 245;
constexpr uint8_t kReceivers = 246;
constexpr uint8_t kCache = 247;
constexpr uint8_t kFriends = 1;
// Keys of one friend record in the look-up's answer, beside kUserId and kRoomName.
constexpr uint8_t kFriendOnline = 1;
constexpr uint8_t kFriendInRoom = 2;
constexpr uint8_t kViewId = 2;
constexpr uint8_t kMethod = 3;
constexpr uint8_t kArguments = 4;
}  // namespace key

// Who receives a raised event.
enum class Receivers : uint8_t { Others = 0, All = 1 };

// Return codes of refused operations.
namespace rc {
constexpr int16_t kOk = 0;
constexpr int16_t kInvalidOperation = -2;
constexpr int16_t kInvalidAuthentication = 32767;
constexpr int16_t kGameIdAlreadyExists = 32766;
constexpr int16_t kGameFull = 32765;
constexpr int16_t kGameClosed = 32764;
constexpr int16_t kNoRandomMatchFound = 32760;
constexpr int16_t kGameDoesNotExist = 32758;
constexpr int16_t kNotInRoom = 32750;
constexpr int16_t kNotAllowed = 32749;
}  // namespace rc

// One decoded message.
struct Message {
  Kind kind = Kind::Operation;
  uint8_t code = 0;
  int16_t returnCode = 0;
  std::string debugMessage;
  PayloadTable parameters;
};

PayloadBytes Encode(const Message& message);
// Nothing when the bytes are not exactly one well-formed message.
std::optional<Message> Decode(std::span<const uint8_t> bytes);

}  // namespace sw::room
