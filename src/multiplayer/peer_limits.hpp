// The ranges a number from the other player must lie in; a message with a number outside is malformed.
#pragma once

namespace sw::peer_limits {

constexpr int kMinLevel = 0;
constexpr int kMaxLevel = 200;
constexpr int kMaxDifficulty = 2;
constexpr int kMinBoss = -1;
constexpr int kMaxBoss = 50;
constexpr int kMinArena = -1;
constexpr int kMaxArena = 20;
constexpr int kMaxMainShip = 9;
constexpr int kMaxTinyShip = 7;
constexpr int kMaxSupportItem = 23;
constexpr int kMinAvatar = -1;
constexpr int kMaxAvatar = 14;
constexpr int kMaxVip = 20;

inline bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace sw::peer_limits
