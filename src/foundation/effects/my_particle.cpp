/*
 * Flies a pooled object along its up axis and returns it to the pool on a timer. Each enable
 * starts the timer and a tween to a point speed × lifeTime away; disabling ends both, so neither
 * reaches into the next flight.
 */
#include "foundation/effects/my_particle.hpp"

#include <cmath>
#include <numbers>

#include "platform/particles/particle_system.hpp"

namespace sw {

void MyParticle::Describe(Fields& f) { f("speed", speed)("curveMove", curveMove); }

void MyParticle::OnWake() {
  // Drawn once per object, not per flight.
  auto* system = object().GetInChildren<ParticleSystem>(true);
  if (!system) return;
  const MinMaxCurve& life = system->main.startLifetime;
  // Other curve modes leave lifeTime as it was.
  if (life.mode == MinMaxMode::Constant) lifeTime = life.constant;
  if (life.mode == MinMaxMode::TwoConstants) lifeTime = Random::Range(life.min, life.max);
}

void MyParticle::OnEnable() {
  StartRoutine(Living());
  baseDistance = speed * lifeTime;
  float z = transform().rotation() * std::numbers::pi_v<float> / 180;
  // Rotation 0 gives the direction (0, 1), and 90 degrees gives (-1, 0).
  targetPos = transform().localPosition() + Vec2{-std::sin(z), std::cos(z)} * baseDistance;
  Tween move = Tween::Move(transform(), targetPos, speed).Local().BySpeed();
  if (curveMove.empty()) {
    move.Ease(Easing::Linear);
  } else {
    move.Ease(curveMove);
  }
}

void MyParticle::OnDisable() {
  Tween::Kill(transform());
  StopAllRoutines();
}

Routine MyParticle::Living() {
  co_await Seconds(lifeTime);
  Pool::Despawn(object());
}

SW_COMPONENT(MyParticle);

}  // namespace sw
