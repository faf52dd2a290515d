/*
 * Answers the break of a boss-5 part by pushing and tilting the boss body toward the middle of the
 * screen and then bringing it back. The outward move hands over to the return when it is done, and
 * the end of the return reports to the listener through OnDestroyWeapon. Both steps share
 * DefaultAngle, so it is stored before the tilt starts.
 */
#include "bosses/campaign/boss5/boss5_health_manager.hpp"

#include <cmath>

#include "platform/engine.hpp"

namespace sw::Boss4::Manager {

SW_COMPONENT(Boss5_HealthManager);

const BossPartRule Boss5_HealthManager::kRule = [] {
  BossPartRule r = PartBreakRule();
  r.shake = BossPartRule::Shake::Fixed;
  r.shakeSeconds = kShakeSeconds;
  r.shakeMagnitude = kShakeMagnitude;
  r.shakePower = kShakePower;
  return r;
}();

void Boss5_HealthManager::Describe(Fields& f) {
  BossPartHealth::Describe(f);
  f("mainBossTransform", mainBossTransform, kOptional);
}

void Boss5_HealthManager::RotateEffectExplosion() {
  Transform* body = mainBossTransform.get();
  if (!body) return;
  DefaultAngle = body->rotation();
  // Brings the angle into 0 to 360: -10 gives a floor of -1 and so 350.
  DefaultAngle -= 360 * std::floor(DefaultAngle / 360);
  // Also cancels a tilt still under way, and with it the report that its return would have made.
  Tween::Kill(*body);
  const float angle = body->rotation();
  const Vec2 at = body->position();
  const float toMiddle = at.x < 0 ? 1.f : -1.f;  // from x = 0 the body goes to the left
  Tween::Rotate(*body, angle - kTiltAngle * toMiddle, kTiltSeconds).Ease(Easing::OutSine);
  Tween::Move(*body, {at.x + kPushDistance * toMiddle, at.y}, kTiltSeconds)
      .Ease(Easing::OutSine)
      .OnDone(*this, [this, body, toMiddle] {
        // The return point is taken from where the push ended: from x = -2 the body reaches -1 and
        // goes back to -2.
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
