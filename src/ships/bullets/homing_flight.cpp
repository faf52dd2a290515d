/*
 * Steers through angular velocity alone, so the caller must keep the speed along the up axis and
 * track the elapsed time.
 */
#include "ships/bullets/homing_flight.hpp"

#include "platform/physics/body.hpp"

namespace sw::KZV::Ship::Bullet {

namespace {
constexpr float kSteerShare = 0.5f;
}

bool SteerFrame(Body* body, const Transform& self, Vec2 target, float t, float timeHoming, float& gain) {
  if (t < timeHoming) {
    Vec2 d = (self.position() - target).Normalized();
    if (body) body->SetAngularVelocity(Vec2::Cross(d, self.up()) * kSteerShare * gain);
    return true;
  }
  // With timeHoming 0.5, a t of 0.4 steers, 0.7 flies straight and 1.0 returns false.
  if (t < 2 * timeHoming) {
    gain = 0;
    if (body) body->SetAngularVelocity(0);
    return true;
  }
  return false;
}

void Halt(Body* body) {
  if (!body) return;
  body->SetVelocity({});
  body->SetAngularVelocity(0);
  // The next launch has to wake the body.
  body->Sleep();
}

}  // namespace sw::KZV::Ship::Bullet
