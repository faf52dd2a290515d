#include "bosses/campaign/common/boss_aim.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine.hpp"

namespace sw {

namespace {
constexpr float kDegrees = 57.29578f;  // per radian
}  // namespace

float BossAim::DownAt(Vec2 mount, Vec2 target) {
  Vec2 d = mount - target;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  if (length > 0) d = {d.x / length, d.y / length};
  return std::atan2(d.y, d.x) * kDegrees - 90;
}

float BossAim::Clamp(float angle, float limit) { return std::clamp(angle, -limit, limit); }

float BossAim::Blend(float current, float target, float rate, float dt) {
  const float t = std::clamp(rate * dt, 0.f, 1.f);
  // Rotations about the screen axis as unit quaternions (w, z); blend, renormalise, read the angle back.
  const float a = current / kDegrees / 2, b = target / kDegrees / 2;
  float w1 = std::cos(a), z1 = std::sin(a), w2 = std::cos(b), z2 = std::sin(b);
  if (w1 * w2 + z1 * z2 < 0) {  // the same rotation the other way round: take the short way
    w2 = -w2;
    z2 = -z2;
  }
  const float w = w1 + (w2 - w1) * t, z = z1 + (z2 - z1) * t;
  return 2 * std::atan2(z, w) * kDegrees;
}

float BossAim::Turn(Transform& pivot, Vec2 target, float limit, float rate) {
  float angle = DownAt(pivot.position(), target);
  if (limit > 0) angle = Clamp(angle, limit);
  pivot.SetRotation(Blend(pivot.rotation(), angle, rate, Time::delta()));
  return angle;
}

}  // namespace sw
