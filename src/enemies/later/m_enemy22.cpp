/*
 * Releases bombs by position rather than by clock, and takes each bomb from fall to blast to
 * despawn. The dropper fixes its drop points once, a frame after enabling, then compares its x
 * with the next point frame by frame. A bomb runs itself from enabling: tweens drive the fall, the
 * end of the move swaps the body for the blast area, and a timed routine despawns it. Disabling
 * resets the bomb's parts for its next use.
 */
#include "enemies/later/m_enemy22.hpp"

#include <algorithm>

#include "enemies/projectiles/hit_rule.hpp"
#include "foundation/data/general_data.hpp"

namespace sw {

const ByDifficulty<int> mEnemy22::kMaxFallingBomb{2, 3, 4};

void mEnemy22::Describe(Fields& f) {
  f("BombPrefab", BombPrefab)("firePoint", firePoint)("maxFallingBomb", maxFallingBomb);
}

void mEnemy22::OnEnable() {
  kMaxFallingBomb.CopyCurrent(maxFallingBomb);
  StartRoutine(CheckPointFallingBomb());
}

// Slots are equally wide and give one random point each, so the list ascends without sorting. With
// x = -5, r = 4 and count = 2 the slots are -4 to 0 and 0 to 4; x = 5 reverses the list.
std::vector<float> mEnemy22::DropPoints(float x, float r, int count) {
  std::vector<float> points;
  if (count <= 0) return points;
  float n = static_cast<float>(count), ax = std::fabs(x);
  for (int i = 0; i < count; ++i) {
    float k = static_cast<float>(i);
    // Still beside the playing width: over all of it; inside: from the mirror of where it is to the far side.
    float start = ax > r ? -r + 2 * r * k / n : (r + ax) / n * k - ax;
    float end = ax > r ? -r + 2 * r * (k + 1) / n : (r + ax) / n * (k + 1) - ax;
    points.push_back(Random::Range(start, end));
  }
  if (x > 0) std::reverse(points.begin(), points.end());
  return points;
}

Routine mEnemy22::CheckPointFallingBomb() {
  co_await NextFrame();
  float x = transform().position().x;
  const std::vector<float> points = DropPoints(x, GeneralData::ScreenRangeX - kEdgeMargin, maxFallingBomb);
  bool leftward = x > 0;
  // The index moves on without awaiting a frame, so two points crossed within one frame both drop
  // at once. A missing fire point uses up its point without a bomb.
  for (size_t i = 0; i < points.size();) {
    float now = transform().position().x;
    if (leftward ? now < points[i] : now > points[i]) {
      if (Transform* at = firePoint.get()) Pool::Spawn(BombPrefab, at->position(), 0);
      ++i;
    } else {
      co_await NextFrame();
    }
  }
}

void BombEnemy22::Describe(Fields& f) {
  f("warningBomb", warningBomb)("bomb", bomb)("colliderBomb", colliderBomb);
  f("explosionBombPrefab", explosionBombPrefab)("speedFalling", speedFalling)("timeExplosion", timeExplosion);
  f("targetScale", targetScale)("curveFalling", curveFalling)("damage_normal", damage_normal);
  f("damage_hard", damage_hard)("damage_crazy", damage_crazy);
}

float BombEnemy22::FallFrom(float y, float landing) { return std::clamp(landing - y, -kDropMax, -kDropMin); }

void BombEnemy22::OnEnable() {
  ByDifficulty<int>{damage_normal, damage_hard, damage_crazy}.CopyCurrent(bombDamage);
  StartFalling();
}

void BombEnemy22::StartFalling() {
  float h = FallFrom(transform().position().y, Random::Range(kLandMin, kLandMax));
  Object* mark = warningBomb.get();
  Object* body = bomb.get();
  if (!mark || !body) return;
  mark->transform().SetLocalPosition({0, h});
  mark->SetActive(true);
  body->SetActive(true);
  // Growth lasts distance over speed, 6 / 4 = 1.5 s for a 6-unit drop, which is also what the
  // speed-based move takes, so full size and landing coincide.
  Tween::Scale(body->transform(), targetScale.xy(), std::fabs(h) / speedFalling).Ease(curveFalling);
  Tween::Move(body->transform(), mark->transform().localPosition(), speedFalling)
      .Local()
      .BySpeed()
      .Ease(curveFalling)
      .OnDone(*this, [this] { FallingComplete(); });
}

void BombEnemy22::FallingComplete() {
  Object* body = bomb.get();
  if (!body) return;
  Tween::Kill(body->transform());
  if (Object* mark = warningBomb.get()) mark->SetActive(false);
  body->SetActive(false);
  if (Object* blast = colliderBomb.get()) {
    blast->transform().SetLocalPosition(body->transform().localPosition());
    blast->SetActive(true);
  }
  if (explosionBombPrefab) Pool::Spawn(explosionBombPrefab, body->transform().position(), 0);
  StartRoutine(delayDespawn());
}

Routine BombEnemy22::delayDespawn() {
  co_await Seconds(timeExplosion);
  if (Object* blast = colliderBomb.get()) blast->SetActive(false);
  Pool::Despawn(object());
}

void BombEnemy22::OnTriggerEnter(Collider& other) {
  HitShip(TargetRule::Standard, other, transform().position(), bombDamage);
}

void BombEnemy22::OnDisable() {
  // Without this reset the next fall would start from the old landing spot at the grown size.
  if (Object* body = bomb.get()) {
    Tween::Kill(body->transform());
    body->transform().SetLocalPosition({0, 0});
    body->transform().SetLocalScale({1, 1});
  }
  // A bomb put away mid-blast must not fall with its blast area showing next time.
  if (Object* blast = colliderBomb.get()) blast->SetActive(false);
  StopAllRoutines();
}

SW_COMPONENT(BombEnemy22);
SW_COMPONENT(mEnemy22);

}  // namespace sw
