/*
 * Moves pickups toward the player in two independent ways. MagnetController moves its own object
 * each frame at a speed that grows as the gap closes, while Magnet drags whatever stays inside its
 * trigger at a fixed speed.
 */
#include "battle/pickups/magnet.hpp"

#include <algorithm>

#include "battle/player/player_client.hpp"
#include "foundation/state/static_variable.hpp"

namespace sw {
namespace {

// With the booster: 12 / d units a second held to [2.4, 12], within 8 units.
constexpr float kBoosterRange = 8, kBoosterFactor = 12, kBoosterMin = 2.4f, kBoosterMax = 12;
// Without it: 1.5 / d held to [1, 5], within 1.5 units.
constexpr float kPlainRange = 1.5f, kPlainFactor = 1.5f, kPlainMin = 1, kPlainMax = 5;

}  // namespace

SW_COMPONENT(MagnetController);
SW_COMPONENT(Magnet);

float MagnetController::PullSpeed(float d, bool magnetBooster) {
  // At 2 units the pull is 6; at 6 units 12 / 6 = 2 is raised to 2.4, and at half a unit 24 is cut
  // to 12.
  if (magnetBooster) return d < kBoosterRange ? std::clamp(kBoosterFactor / d, kBoosterMin, kBoosterMax) : 0;
  return d < kPlainRange ? std::clamp(kPlainFactor / d, kPlainMin, kPlainMax) : 0;
}

void MagnetController::OnEnable() {
  if (!m_player && PlayerClient::instance) m_player = PlayerClient::instance->transform();
}

void MagnetController::OnFrame() {
  if (!m_player || !m_player->object().activeInHierarchy()) return;
  Vec2 to = m_player->position() - transform().position();
  distance = to.Length();
  // A zero gap has no direction and would divide by zero in PullSpeed.
  if (distance <= 0) return;
  float speed = PullSpeed(distance, StaticVariable::bUsedMagnet);
  if (speed > 0) transform().Translate(to.Normalized() * (speed * Time::delta()));
}

void Magnet::OnWake() {
  if (Transform* parent = transform().parent()) _player = *parent;
}

void Magnet::OnTriggerStay(Collider& other) {
  if (!_player) return;
  Transform& dragged = other.object().transform();
  Vec2 to = _player->position() - dragged.position();
  float step = SpeedAttract * Time::delta();
  float d = to.Length();
  // Landing exactly on the player when the step covers the gap prevents overshoot, and also keeps
  // a zero d out of the division.
  dragged.SetPosition(d <= step ? _player->position() : dragged.position() + to * (step / d));
}

}  // namespace sw
