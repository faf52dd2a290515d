/*
 * Runs two coroutine-driven machines, the submarine's gun and the rocket it fires. The gun loops
 * in CorouAttack between StartAttack and StopAttack, spawning rockets under its own transform. An
 * enabled rocket goes through StartSpawn, Launch and Homing in that order: tweens raise and lean
 * the child `rocket`, the end of the rise detaches the whole object, and from then on physics
 * velocities move it. That child carries the collider, so its contacts come back to Hit through
 * RocketSubmarineBody.
 */
#include "enemies/sea/submarine.hpp"

#include "battle/enemy/enemy.hpp"
#include "battle/recipes/attack_window.hpp"
#include "enemies/projectiles/hit_rule.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "foundation/data/general_data.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/scene/sprite.hpp"

namespace sw::KZV::App::Enemys {

const ByDifficulty<int> Submarine::kPairs{1, 2, 2};
const ByDifficulty<float> Submarine::kWavePause{3, 4, 3.5f};

void Submarine::Describe(Fields& f) {
  f("rocketPrefab", rocketPrefab)("firePoint", firePoint)("maxBulletSpawn", maxBulletSpawn);
  f("delaySpawn2Tube", delaySpawn2Tube)("delayWaveAttack", delayWaveAttack)("delaySpawnBullet", delaySpawnBullet);
}

// Waking only registers the two callbacks. Enabling resets the parameters but starts no fire, so
// the first wave waits for StartAttack.
void Submarine::OnWake() { m_enemy = JoinAttackWindow(*this, &Submarine::StartAttack, &Submarine::StopAttack); }

void Submarine::StartAttack() { StartRoutine(CorouAttack()); }

void Submarine::ResetParameter() {
  // An out-of-range difficulty returns before any write, so all four fields keep the values they
  // already have.
  if (!ByDifficulty<int>::InRange(CurrentDifficulty())) return;
  kPairs.CopyCurrent(maxBulletSpawn);
  kWavePause.CopyCurrent(delayWaveAttack);
  delaySpawn2Tube = kTubeGap;
  delaySpawnBullet = kPairGap;
}

void Submarine::Launch(size_t tube) {
  // A missing or unset tube skips its rocket, while CorouAttack still waits that tube's delay, so
  // the rhythm stays the same.
  if (tube < firePoint.size() && firePoint[tube])
    Pool::Spawn(rocketPrefab, firePoint[tube]->position(), 0, &transform());
}

Routine Submarine::CorouAttack() {
  co_await Seconds(Random::Range(kFirstWaitMin, kFirstWaitMax));
  // The pair gap also follows the last pair and adds to the wave pause. At difficulty 1 a cycle
  // lasts 2 * (0.3 + 0.5) + 4 = 5.6 s and fires four rockets.
  for (;;) {
    for (int i = 0; i < maxBulletSpawn; ++i) {
      Launch(0);
      co_await Seconds(delaySpawn2Tube);
      Launch(1);
      co_await Seconds(delaySpawnBullet);
    }
    co_await Seconds(delayWaveAttack);
  }
}

// The rocket.

void RocketSubmarine::Describe(Fields& f) {
  f("moveSpeed", moveSpeed)("startrotateSpeed", startrotateSpeed)("minrotateSpeed", minrotateSpeed);
  f("timeHoming", timeHoming)("BulletDamage", BulletDamage)("curveSpawn", curveSpawn, kOptional);
  f("durationSpawn", durationSpawn)("delayRotate", delayRotate)("targetScale", targetScale);
  f("rocket", rocket)("targetSpawn", targetSpawn)("sound_launch", sound_launch, kOptional);
}

void RocketSubmarineBody::Describe(Fields&) {}

void RocketSubmarine::OnWake() {
  if (!rocket) return;
  myRigid = rocket->object().Get<Body>();
  // Without this link the body's trigger contacts find no owner and are dropped.
  if (auto* contacts = rocket->object().Get<RocketSubmarineBody>()) contacts->owner = *this;
}

void RocketSubmarine::OnEnable() { StartSpawn(); }

void RocketSubmarine::OnDisable() {
  // Homing switches this child on; switching it off here keeps it hidden during the next rise.
  if (rocket && rocket->childCount() > 0) rocket->child(0).object().SetActive(false);
}

void RocketSubmarine::StartSpawn() {
  if (!rocket || !targetSpawn) return;
  Transform* ship = PlayerTransform();
  bool rightOfShip = ship && transform().position().x > ship->position().x;
  // The integer range leaves out its upper bound, so the + 1 makes 24 and -21 reachable. With no
  // ship the left range applies.
  lean_ = static_cast<float>(rightOfShip ? Random::Range(kLeanRightMin, kLeanRightMax + 1)
                                         : Random::Range(kLeanLeftMin, kLeanLeftMax + 1));
  // The lean starts late and ends with the rise: 0.2 s of delay plus 0.4 s of turning make the 0.6
  // s of durationSpawn.
  Tween::Rotate(*rocket, lean_, durationSpawn - delayRotate).Local().Delay(delayRotate).Ease(Easing::Linear);
  Tween rise = Tween::Move(*rocket, targetSpawn->localPosition(), durationSpawn).Local();
  if (!curveSpawn.empty()) rise.Ease(curveSpawn);
  rise.OnDone(*this, [this] { Launch(); });
}

void RocketSubmarine::Launch() {
  if (!rocket) return;
  // Has to come before the scale tween below, which runs on the same transform and would be killed
  // with the others.
  Tween::Kill(*rocket);
  if (Sprite* picture = rocket->object().Get<Sprite>()) picture->maskInteraction = MaskInteraction::None;
  Tween::Scale(*rocket, Vec2{targetScale, targetScale}, kGrowSeconds).Ease(Easing::Linear);
  transform().SetParent(nullptr);
  StartRoutine(Homing());
}

Routine RocketSubmarine::Homing() {
  float t = timeHoming, r = startrotateSpeed;
  Transform& body = *rocket;
  // A lean of 22 becomes -68 degrees. As moveSpeed is negative, the body travels opposite its
  // right axis, at 112 degrees, which is straight up plus the lean.
  body.SetLocalRotation(body.localRotation() + kQuarterTurn);
  if (Sprite* picture = body.object().Get<Sprite>()) picture->SetEnabled(false);
  if (body.childCount() > 0) body.child(0).object().SetActive(true);
  if (myRigid) myRigid->SetVelocity(body.right() * moveSpeed);
  if (Collider* collider = body.object().Get<Collider>()) collider->SetEnabled(true);
  PlayIfSet(sound_launch.get());
  co_await Seconds(kIgnitionWait);
  while (t > 0) {
    // A paused game holds the turn factor and the homing time where they are.
    if (Time::scale() > 0 && myRigid) {
      Vec2 right = body.right();
      if (Transform* ship = PlayerTransform()) {
        Vec2 d = ship->position() - body.position();
        // At zero distance d stays zero, which avoids a division by zero and gives no turn.
        if (float length = d.Length(); length > 0) d = d / length;
        // The cross product is the sine of the angle from the flight direction to the ship, so the
        // turn fades as the rocket lines up. Its sign relies on moveSpeed being negative; a
        // positive speed would steer away.
        myRigid->SetAngularVelocity((d.x * right.y - d.y * right.x) * r);
      }
      myRigid->SetVelocity(right * moveSpeed);
      t -= Time::delta();
      // The step is per frame, not per second: from 400 the factor reaches 100 after 150 unpaused
      // frames.
      if (r > minrotateSpeed) r -= kTurnFactorStep;
    }
    co_await NextFrame();
  }
  // Stops the last turn rate from carrying on, so the rocket coasts straight at its last velocity.
  if (myRigid) myRigid->SetAngularVelocity(0);
  co_await Seconds(kCoastSeconds);
  object().Destroy();
}

void RocketSubmarine::Hit(Collider& other) {
  if (!rocket || !HitShip(TargetRule::Standard, other, rocket->position(), BulletDamage)) return;
  if (GeneralData* data = GeneralData::instance.get()) data->SpawnExplosion(kExplosion, transform().position());
  object().Destroy();
}

SW_COMPONENT(Submarine);
SW_COMPONENT(RocketSubmarine);
SW_COMPONENT(RocketSubmarineBody);

}  // namespace sw::KZV::App::Enemys
