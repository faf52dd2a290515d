/*
 * Shakes the camera about a resting point and times the toxic fog. A routine carries the shake
 * from frame to frame behind the isShaking gate, while OnFrame counts the fog down, so the two run
 * independently. The resting point is read once, in OnStart, and every shake is measured from it
 * and ends on it.
 */
#include "foundation/effects/camera_shake.hpp"

#include <algorithm>

#include "platform/particles/particle_system.hpp"

namespace sw {

Ref<CameraShake> CameraShake::instance;

void CameraShake::Describe(Fields& f) {
  f("power", power)("magnitude", magnitude)("duration", duration)("FogEnvironment", FogEnvironment, kOptional);
}

void CameraShake::OnWake() {
  if (!instance) instance = *this;
}

void CameraShake::OnStart() {
  m_transform = transform();
  startPosition = transform().localPosition();
}

void CameraShake::Shake() { Shake(duration, magnitude, power); }

void CameraShake::Shake(float d, float m, float p) {
  if (isShaking) return;
  StartRoutine(Shaking(d, m, p));
}

Routine CameraShake::Shaking(float remaining, float radius, float follow) {
  isShaking = true;
  Transform& t = transform();
  for (;;) {
    if (!(remaining > 0)) {
      t.SetLocalPosition(startPosition);
      isShaking = false;
      co_return;
    }
    // Between redraws the old target stays in force, so a shake may first chase the one its
    // predecessor left.
    if (Time::frame() % kTargetEveryFrames == 0) target = startPosition + Random::InsideUnitCircle() * radius;
    // Power 0.5 at normal speed closes half the gap each frame; the clamp at 1 prevents
    // overshooting the target.
    float step = std::clamp(follow * Time::scale(), 0.f, 1.f);
    Vec2 at = t.localPosition();
    t.SetLocalPosition(at + (target - at) * step);
    remaining -= Time::delta();
    co_await NextFrame();
  }
}

void CameraShake::ShakeTween(float d, float strength, int vibrato) {
  Tween::ShakePosition(transform(), d, strength, vibrato, kTweenRandomness).Ease(Easing::OutSine);
}

void CameraShake::ToxicScreenEffect() {
  ParticleSystem* fog = FogEnvironment.get();
  if (!fog) return;
  // Reset before the running check, so a new hit prolongs fog that is already up.
  elapsedTime = 0;
  if (isPoisioning) return;
  isPoisioning = true;
  fog->Play();
}

void CameraShake::OnFrame() {
  if (!isPoisioning) return;
  if (elapsedTime < fadingTimePoisioned + durationPoisioned + fadingTimePoisioned) {
    elapsedTime += Time::delta();
  } else {
    if (ParticleSystem* fog = FogEnvironment.get()) fog->Stop();
    isPoisioning = false;
  }
}

SW_COMPONENT(CameraShake);
SW_ACTION(CameraShake, ShakeOnce);

}  // namespace sw
