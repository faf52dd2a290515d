#include "bosses/campaign/boss2/missile_boss2.hpp"

#include "battle/enemy/enemy_links.hpp"
#include "battle/recipes/by_difficulty.hpp"
#include "battle/recipes/homing.hpp"
#include "battle/recipes/shot.hpp"
#include "enemies/projectiles/hit_rule.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "foundation/state/game_config.hpp"
#include "foundation/state/tags.hpp"
#include "platform/engine.hpp"

namespace sw {

SW_COMPONENT(MissileBoss2);

namespace {
// A difficulty outside the three keeps the template's speed and turn.
constexpr ByDifficulty<float> kMissileSpeed{-4.5f, -6.f, -7.f};   // units a second
constexpr ByDifficulty<float> kMissileTurn{110.f, 120.f, 130.f};  // degrees a second
}  // namespace

void MissileBoss2::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("_trail", _trail, kOptional);
}

void MissileBoss2::OnWake() {
  myRigid = Ref<Body>(Get<Body>());
  BulletDamage = GameConfig::DamageBulletEnemy[kDamageIndex];
  kMissileSpeed.CopyCurrent(moveSpeed);
  kMissileTurn.CopyCurrent(rotateSpeed);
}

void MissileBoss2::OnEnable() {
  timeHoming = kHomingSeconds;
  StartRoutine(Launch());
}

Routine MissileBoss2::Launch() {
  co_await NextFrame();
  FlyStraight(myRigid, transform().right() * moveSpeed);
  co_await Seconds(kLaunchSeconds);
  StartRoutine(Homing());
}

// One step a frame. A paused battle (time scale 0) spends no homing time, and with no ship out the missile holds
// its heading while the homing time runs down.
Routine MissileBoss2::Homing() {
  Body* body = myRigid.get();
  while (timeHoming > 0) {
    if (Transform* ship = PlayerTransform(); ship && body) {
      HomeAlong(*body, transform().position(), transform().right(), ship->position(), rotateSpeed, moveSpeed);
    } else if (body) {
      body->SetAngularVelocity(0);
    }
    timeHoming -= Time::delta();
    co_await NextFrame();
  }
  if (body) body->SetAngularVelocity(0);
  co_await Seconds(kCoastSeconds);
  Pool::Despawn(object());
}

void MissileBoss2::OnTriggerEnter(Collider& other) { BurstOnHit(*this, other, Tags::Explosion_Small, BulletDamage); }

void MissileBoss2::OnDisable() {
  StopAllRoutines();
  ClearTrail(_trail.get());
}

}  // namespace sw
