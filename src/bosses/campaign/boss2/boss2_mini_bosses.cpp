// Boss 2's two mini-bosses, its wing ships set free in the second form: they wander on their sides of the
// screen firing missile salvos in turn, and every so often break out one after the other to fly five attack
// loops before gliding back.
#include "bosses/campaign/boss2/boss2_manager.hpp"
#include "foundation/sound/audio_config.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "platform/engine.hpp"
#include "platform/tween/path_component.hpp"

namespace sw {

namespace {

// The mini-boss's nose (its down axis) leads along the loops.
constexpr Vec2 kFacing{0, -1};
constexpr float kMissileTurn = 90;   // degrees from a fire point to the missile, which flies along its left axis
constexpr float kSamePoint = 1e-3f;  // units

}  // namespace

Animator* Boss2Manager::MiniBossAnimator(int i) {
  return (i == 0 ? animatorMiniBossLeft : animatorMiniBossRight).get();
}

void Boss2Manager::ContinueMoveRandom(int i) {
  Transform& mini = MiniBoss(i);
  if (MiniBossBroken(i)) {
    Tween::Kill(mini);
    return;
  }
  if (Collider* c = mini.object().Get<Collider>()) c->SetEnabled(true);
  Tween::Kill(mini);
  Tween::Rotate(mini, 0, kMiniBossSettle);
  MoveRandom(mini, i == 0 ? kCentreMiniLeft : kCentreMiniRight, kMiniBossSpeed);
  if (!minibossflying) {
    idleFire_ = StartRoutine(MiniBossAttackType1());
    StartRoutine(TestMiniBossFlying());
  }
}

Routine Boss2Manager::MiniBossAttackType1() {
  const float h = durationflying * 0.5f;
  co_await Seconds(kIdleFirstWait);
  for (;;) {
    StartRoutine(SpawnBulletMiniBoss(0, maxBulletMinibossSpawnIdle, delayMiniBossSpawnIdle));
    co_await Seconds(h);
    StartRoutine(SpawnBulletMiniBoss(1, maxBulletMinibossSpawnIdle, delayMiniBossSpawnIdle));
    if (MiniBossLeftBreak || MiniBossRightBreak) continue;  // the survivor fires every h
    co_await Seconds(h);
  }
}

Routine Boss2Manager::SpawnBulletMiniBoss(int i, int missiles, float delay) {
  if (MiniBossBroken(i)) co_return;
  auto& points = i == 0 ? FirePointMiniBossLeft : FirePointMiniBossRight;
  for (int n = 0; n < missiles; ++n) {
    if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySound(AudioConfig::missile);
    for (const Ref<Transform>& p : points) {
      if (!p) continue;
      const float r = static_cast<float>(Random::Range(kMissileScatterMin, kMissileScatterMax));
      Pool::Spawn(BulletMissilePrefab, p->position(), p->rotation() - kMissileTurn + r);
    }
    co_await Seconds(delay);
  }
}

Routine Boss2Manager::TestMiniBossFlying() {
  minibossflying = true;
  co_await Seconds(kFlyTimer);
  MiniBossStartFlyAttack(0);
  co_await Seconds(durationflying * 0.5f);
  MiniBossStartFlyAttack(1);
  minibossflying = false;
}

void Boss2Manager::FlyPath(int i, const PathComponent& path, Vec2 offset, const AnimationCurve& ease, float seconds,
                           int next) {
  Transform& mini = MiniBoss(i);
  // A waypoint on the spot where the mini-boss already stands would give the curve a segment of no length.
  std::vector<Vec2> points;
  for (const Vec3& w : path.waypoints)
    if (const Vec2 p = w.xy() + offset; !points.empty() || Vec2::Distance(p, mini.position()) > kSamePoint)
      points.push_back(p);
  Tween t = Tween::Path(mini, points, seconds, PathKind::CatmullRom, kPathResolution).FacePath(0, kFacing);
  if (!ease.empty()) t.Ease(ease);
  t.OnDone(*this, [this, i, next] {
    if (next < 0)
      ContinueMoveRandom(i);
    else
      MiniBossFlyingLoop(i, next);
  });
}

void Boss2Manager::MiniBossStartFlyAttack(int i) {
  if (idleFire_) StopRoutine(idleFire_);
  Transform& mini = MiniBoss(i);
  Tween::Kill(mini);
  if (MiniBossBroken(i)) return;  // a destroyed mini-boss's object is off; it flies nowhere
  const bool right = mini.position().x > 0;
  const PathComponent& path = right ? *StartTurnLeft : *StartTurnRight;
  if (Animator* a = MiniBossAnimator(i)) {
    a->speed = kMiniBossAnimSpeed;
    a->Play(right ? "TurnLeft" : "TurnRight", 0, 0);
  }
  FlyPath(i, path, mini.position(), path.ease, kBreakOutSeconds, kLoops);
}

void Boss2Manager::MiniBossFlyingLoop(int i, int k) {
  Transform& mini = MiniBoss(i);
  if (MiniBossBroken(i)) {
    Tween::Kill(mini);
    return;
  }
  Animator* a = MiniBossAnimator(i);
  if (a) a->speed = kMiniBossAnimSpeed;
  if (k > 0) {
    StartRoutine(SpawnBulletMiniBoss(i, maxBulletMinibossSpawnFlying, delayMiniBossSpawnFlying));
    Tween::Kill(mini);
    const bool right = mini.position().x > 0;
    const PathComponent& loop = right ? *TurnLeftLoop : *TurnRightLoop;
    if (!loop.waypoints.empty()) mini.SetPosition(loop.waypoints.front().xy());
    if (a) a->Play(right ? "TurnLeft" : "TurnRight", 0, 0);
    FlyPath(i, loop, {0, 0}, (right ? *StartTurnLeft : *StartTurnRight).ease, durationflying, k - 1);
    return;
  }
  const bool left = mini.position().x < 0;
  const PathComponent& back = left ? *LeftToIdle : *RightToIdle;
  if (!back.waypoints.empty()) mini.SetPosition(back.waypoints.front().xy());
  if (a) a->Play(left ? "LeftToIdle" : "RightToIdle", 0, 0);
  FlyPath(i, back, {0, 0}, back.ease, kReturnSeconds, -1);
}

void Boss2Manager::ReportMiniBossDie(int i) {
  if (i == 0)
    MiniBossLeftBreak = true;
  else
    MiniBossRightBreak = true;
  // Its tweens would go on wandering the hidden wreck.
  Tween::Kill(MiniBoss(i));
  MiniBoss(i).object().SetActive(false);
}

}  // namespace sw
