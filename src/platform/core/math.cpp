// Rounding and angle arithmetic kept out of line, so that every caller agrees to the bit.
#include "platform/core/math.hpp"

#include <cfenv>

namespace sw {

// Steps numbers, points and angles toward a target without passing it, and wraps angles.
// MoveTowardsAngle takes its turn from DeltaAngle, which wraps the difference through
// NormalizeAngle. Both SmoothDamp forms follow the same steps and keep no state, so the caller
// must hand back the same velocity on the next call.
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance) {
  Vec2 d = target - current;
  float len = d.Length();
  if (len <= maxDistance || len == 0.f) return target;
  return current + d / len * maxDistance;
}

int RoundToInt(float v) {
  // The default floating-point environment rounds to nearest, ties to even.
  return static_cast<int>(std::nearbyint(v));
}

float NormalizeAngle(float degrees) {
  float a = std::fmod(degrees, 360.f);
  if (a < 0) a += 360.f;
  // A tiny negative remainder such as -1e-6 rounds to exactly 360 when 360 is added, so that case
  // becomes 0.
  return a >= 360.f ? 0.f : a;
}

// From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20. An
// exact half turn comes out as +180.
float DeltaAngle(float from, float to) {
  float d = NormalizeAngle(to - from);
  return d > 180.f ? d - 360.f : d;
}

// The result is not wrapped: 350 toward 10 by at most 15 gives 365.
float MoveTowardsAngle(float current, float target, float maxDelta) {
  float d = DeltaAngle(current, target);
  if (std::fabs(d) <= maxDelta) return target;
  return current + (d > 0 ? maxDelta : -maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.f / smoothTime;
  float x = omega * dt;
  // A rational approximation of e^-x, the decay over this step.
  float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float maxChange = maxSpeed * smoothTime;
  change = Clamp(change, -maxChange, maxChange);
  float goal = current - change;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float out = goal + (change + temp) * exp;
  // True when the step went past the real target; it then lands there and the velocity drops to
  // zero.
  if ((target - current > 0.f) == (out > target)) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0.f;
  }
  return out;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float dt, float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.f / smoothTime;
  float x = omega * dt;
  float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vec2 change = current - target;
  float maxChange = maxSpeed * smoothTime;
  // Limits the length rather than each axis, so the direction is kept.
  if (change.LengthSquared() > maxChange * maxChange) change = change.Normalized() * maxChange;
  Vec2 goal = current - change;
  Vec2 temp = (velocity + change * omega) * dt;
  velocity = (velocity - temp * omega) * exp;
  Vec2 out = goal + (change + temp) * exp;
  if (Vec2::Dot(target - current, out - target) > 0) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : Vec2{};
  }
  return out;
}

}  // namespace sw
