#include "bosses/campaign/boss5/boss5_health_manager.hpp"

#include "foundation/effects/camera_shake.hpp"
#include "platform/engine.hpp"

namespace sw::Boss4::Manager {

SW_COMPONENT(Boss5_HealthManager);

void Boss5_HealthManager::Describe(Fields& f) {
  BossPartHealth::Describe(f);
  f("isHurt", isHurt)("mainBossTransform", mainBossTransform, kOptional);
}

void Boss5_HealthManager::DecreaHealth(int damage) {
  // A break shakes with its own values. Started here, before the shared break effects, the camera then ignores
  // their shake with its own settings, as it ignores any request while it shakes.
  if (isHurt && WeaponListesner && health - damage <= 0)
    if (CameraShake* camera = CameraShake::instance.get()) camera->Shake(kShakeSeconds, kShakeMagnitude, kShakePower);
  BossPartHealth::DecreaHealth(damage);
}

void Boss5_HealthManager::TellListener() {
  RotateEffectExplosion();
  WeaponListesner->OnStopFire();
}

void Boss5_HealthManager::RotateEffectExplosion() {
  Transform* body = mainBossTransform.get();
  if (!body) return;
  DefaultAngle = body->rotation();
  // Also cancels a tilt still under way, and with it the report that its return would have made.
  Tween::Kill(*body);
  const float angle = body->rotation();
  const Vec2 at = body->position();
  const float toMiddle = at.x < 0 ? 1.f : -1.f;  // from x = 0 the body goes to the left
  Tween::Rotate(*body, angle - kTiltAngle * toMiddle, kTiltSeconds).Ease(Easing::OutSine);
  Tween::Move(*body, {at.x + kPushDistance * toMiddle, at.y}, kTiltSeconds)
      .Ease(Easing::OutSine)
      .OnDone(*this, [this, body, toMiddle] {
        const Vec2 p = body->position();
        RotateEffectBack({p.x - kPushDistance * toMiddle, p.y});
      });
}

void Boss5_HealthManager::RotateEffectBack(Vec2 p) {
  Transform& body = *mainBossTransform;
  Tween::Kill(body);
  Tween::Rotate(body, DefaultAngle, kBackTurnSeconds).Ease(Easing::OutSine);
  Tween::Move(body, p, kBackMoveSeconds).Ease(Easing::InOutSine).OnDone(*this, [this] {
    if (WeaponListesner) WeaponListesner->OnDestroyWeapon();
  });
}

}  // namespace sw::Boss4::Manager
