/*
 * Drives an enemy that alternates between a curved move to the other half of the screen and shots
 * from two jointed hands. The cycle runs through callbacks: StartMove ends in PreAttack for both
 * hands, each hand turns its bones twice, and AimHand starts SpawnBullet. Only hand 0 then calls
 * StartMove again, which keeps a single move going. Bones and muzzles sit in parallel lists that
 * share the hand's index.
 */
#include "enemies/later/m_enemy17.hpp"

#include "battle/recipes/aim.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "foundation/data/general_data.hpp"

namespace sw {

const ByDifficulty<int> mEnemy17::kMaxBulletSpawn{2, 3, 4};
const ByDifficulty<float> mEnemy17::kDelaySpawnBullet{0.1f, 0.1f, 0.1f};
const ByDifficulty<float> mEnemy17::kDurationMove{1.1f, 1.0f, 0.9f};
const ByDifficulty<float> mEnemy17::kDelayMove{0.5f, 0.4f, 0.3f};

namespace {

Ref<Transform> FirstChild(const Transform* t) {
  return t && t->childCount() > 0 ? Ref<Transform>(t->child(0)) : Ref<Transform>();
}

}  // namespace

void mEnemy17::Describe(Fields& f) {
  f("Hands", Hands)("bulletPrefab", bulletPrefab)("curveMove", curveMove)("maxBulletSpawn", maxBulletSpawn);
  f("delaySpawnBullet", delaySpawnBullet)("durationMove", durationMove)("delayMove", delayMove);
}

void mEnemy17::OnWake() {
  // Each hand is a chain: the hand, its first bone, the second bone, the muzzle.
  for (const Ref<Transform>& hand : Hands) {
    // A missing link is stored as an empty reference, not skipped, so that index i means the same
    // hand in all the lists.
    Ref<Transform> bone1 = FirstChild(hand.get());
    Ref<Transform> bone2 = FirstChild(bone1.get());
    hand_bone_1.push_back(bone1);
    hand_bone_2.push_back(bone2);
    firePoints.push_back(FirstChild(bone2.get()));
  }
  if (AudioSource* a = Get<AudioSource>()) s_gunShot = *a;
}

void mEnemy17::ResetParameter() {
  kMaxBulletSpawn.CopyCurrent(maxBulletSpawn);
  kDelaySpawnBullet.CopyCurrent(delaySpawnBullet);
  kDurationMove.CopyCurrent(durationMove);
  kDelayMove.CopyCurrent(delayMove);
}

void mEnemy17::OnEnable() {
  ResetParameter();
  StartRoutine(delayFirstMove());
}

void mEnemy17::OnDisable() {
  StopAllRoutines();
  // Half of the cycle lives in tween callbacks, so stopping the routines is not enough: the body's
  // and the bones' tweens have to end too.
  Tween::Kill(transform());
  for (auto* bones : {&hand_bone_1, &hand_bone_2})
    for (const Ref<Transform>& bone : *bones)
      if (Transform* b = bone.get()) Tween::Kill(*b);
}

Routine mEnemy17::delayFirstMove() {
  co_await Seconds(kFirstMoveWait);
  Tween::Kill(transform());  // its path tween ends here
  StartMove();
}

// Bends the path by placing a point a third of the way across. Going down, the drop is doubled
// first: from (0, 3) to (3, 0) the point is (1, 1), two thirds of the way down, so it dives early.
// Going up, it lies on the straight line.
Vec2 mEnemy17::MiddlePoint(Vec2 p, Vec2 target) {
  float dy = target.y > p.y ? target.y - p.y : 2 * (target.y - p.y);
  return {p.x + (target.x - p.x) / 3, p.y + dy / 3};
}

void mEnemy17::StartMove() {
  Transform& self = transform();
  Vec2 p = self.position();
  float rx = GeneralData::ScreenRangeX, ry = GeneralData::ScreenRangeY;
  // The target always lies on the other side of the centre; from exactly 0 it goes right.
  Vec2 target{p.x > 0 ? Random::Range(kEdgeMargin - rx, -kEdgeMargin) : Random::Range(kEdgeMargin, rx - kEdgeMargin),
              Random::Range(kLowestY, ry - kEdgeMargin)};
  const Vec2 waypoints[] = {MiddlePoint(p, target), target};
  Tween::Path(self, waypoints, durationMove, PathKind::CatmullRom, kPathResolution)
      .Ease(curveMove)
      .OnDone(*this, [this] {
        PreAttack(0);
        PreAttack(1);
      });
  // Leans to negative angles when moving right and to positive ones when moving left, then returns
  // to 0 in an equal time.
  float tilt = target.x > p.x ? -kTilt : kTilt;
  float durationRotate = kTiltShare * durationMove;
  Tween lean = Tween::Chain();
  lean.Append(Tween::Rotate(self, tilt, durationRotate).Ease(Easing::Linear));
  lean.Append(Tween::Rotate(self, 0, durationRotate).Ease(Easing::Linear));
}

void mEnemy17::PreAttack(size_t hand) {
  if (hand >= hand_bone_1.size() || !hand_bone_1[hand]) return;
  float bone1 = static_cast<float>(Random::Range(kBone1Min, kBone1End));
  Tween::Rotate(*hand_bone_1[hand], bone1, kBoneTurnSeconds).Local().Ease(Easing::Linear).OnDone(*this, [this, hand] {
    AimHand(hand);
  });
}

void mEnemy17::AimHand(size_t hand) {
  float bone1 = static_cast<float>(Random::Range(kBone1Min, kBone1End));
  float bone2 = static_cast<float>(Random::Range(kBone2Min, kBone2End));
  // Both bones turn for the same time, so the callback on the second alone marks the hand as
  // aimed. Without a second bone the hand does not fire.
  if (Transform* b = hand_bone_1[hand].get()) Tween::Rotate(*b, bone1, kBoneTurnSeconds).Local().Ease(Easing::Linear);
  Transform* b2 = hand < hand_bone_2.size() ? hand_bone_2[hand].get() : nullptr;
  if (!b2) return;
  Tween::Rotate(*b2, bone2, kBoneTurnSeconds).Local().Ease(Easing::Linear).OnDone(*this, [this, hand] {
    StartRoutine(SpawnBullet(hand, maxBulletSpawn, delaySpawnBullet));
  });
}

Routine mEnemy17::SpawnBullet(size_t index, int maxBullet, float delayBullet) {
  for (int i = 0; i < maxBullet; ++i) {
    if (index < firePoints.size())
      if (Transform* point = firePoints[index].get()) Fire(bulletPrefab, *point);
    PlayIfSet(s_gunShot.get());
    co_await Seconds(delayBullet);
  }
  // Hand 0 carries the cycle on, so it needs both bones for the enemy to move again. At normal its
  // two shots take 0.2 s and the pause 0.5 s; if hand 1 restarted the move too, two paths would
  // compete.
  if (index != 0) co_return;
  co_await Seconds(delayMove);
  StartMove();
}

SW_COMPONENT(mEnemy17);

}  // namespace sw
