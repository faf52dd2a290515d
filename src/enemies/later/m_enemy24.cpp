#include "enemies/later/m_enemy24.hpp"

#include "enemies/later/difficulty_records.hpp"
#include "enemies/medium/medium_kit.hpp"
#include "foundation/data/general_data.hpp"

namespace sw {

namespace {

// Where each area's hops end: x from the screen's sides (or about its middle), and the lean taken on the way.
constexpr float kLeftXFromEdge[2] = {0.5f, 1.2f};                   // world units right of the left edge
constexpr float kRightXFromEdge[2] = {1.3f, 0.5f};                  // world units left of the right edge
constexpr float kMiddleX = 1;                                       // world units either way of the middle
constexpr int kLeftTilt[2] = {15, 30}, kRightTilt[2] = {-30, -15};  // degrees, whole
constexpr float kTopFromEdge[2] = {3, 1};                           // world units below the top edge
constexpr float kBendMin = -0.5f, kBendMax = 0.7f;                  // world units the middle point rises
constexpr int kShareEnd = 100, kBothGunsEnd = 40, kGunThenShellEnd = 65, kShellThenGunEnd = 90;

Ref<Transform> FirstChild(const Transform* t) {
  return t && t->childCount() > 0 ? Ref<Transform>(t->child(0)) : Ref<Transform>();
}

// The whole-degree aim of weapon 1's two guns (world angles) for the area it has reached.
struct GunAim {
  int min, end;
};
constexpr GunAim kAims[3][2] = {{{20, 40}, {0, 10}}, {{-10, 10}, {-10, 10}}, {{-10, 0}, {-40, -20}}};

}  // namespace

void mEnemy24::parameter::Describe(Fields& f) {
  f("maxBulletGun1", maxBulletGun1)("delayBulletGun1", delayBulletGun1)("maxBulletGun2", maxBulletGun2);
  f("delayBulletGun2", delayBulletGun2)("durationMove", durationMove);
}

void mEnemy24::Describe(Fields& f) {
  f("trGun1", trGun1)("trGun2", trGun2)("curveMove", curveMove)("shield", shield);
  f("bulletGun1Prefab", bulletGun1Prefab)("bulletGun2Prefab", bulletGun2Prefab)("paraEnemy", paraEnemy, kChild);
}

void mEnemy24::OnWake() {
  // A weapon-1 gun holds its fire point; a weapon-2 mount holds a barrel that holds its fire point. The muzzle
  // is the fire point's first child.
  for (const Ref<Transform>& gun : trGun1) firePointGun1.push_back(FirstChild(gun.get()));
  for (const Ref<Transform>& mount : trGun2) firePointGun2.push_back(FirstChild(FirstChild(mount.get()).get()));
  muzzleGun1 = SparksOf(firePointGun1);
  muzzleGun2 = SparksOf(firePointGun2);
  if (Collider* c = Get<Collider>()) m_collider = *c;
}

void mEnemy24::OnDisable() {
  Tween::Kill(transform());
  StopAllRoutines();
}

int mEnemy24::NextArea(int from, int draw) {
  switch (from) {
    case kLeft:
      return draw == 0 ? kMiddle : kRight;
    case kMiddle:
      return draw == 0 ? kLeft : kRight;
    default:
      return draw == 0 ? kLeft : kMiddle;
  }
}

Routine mEnemy24::delayMove() {
  co_await NextFrame();
  currentArea = transform().position().x > 0 ? kLeft : kRight;
  startMove();
}

void mEnemy24::turnOnShield() {
  if (Object* s = shield.get()) s->SetActive(true);
  if (Collider* c = m_collider.get()) c->SetEnabled(false);
}

void mEnemy24::turnOffShield() {
  if (Object* s = shield.get()) s->SetActive(false);
  if (Collider* c = m_collider.get()) c->SetEnabled(true);
}

void mEnemy24::startMove() {
  Transform& self = transform();
  Tween::Kill(self);
  turnOnShield();
  currentArea = NextArea(currentArea, Random::Range(0, 2));
  float rx = GeneralData::ScreenRangeX, ry = GeneralData::ScreenRangeY;
  float y = Random::Range(ry - kTopFromEdge[0], ry - kTopFromEdge[1]);
  float x = 0;
  int tilt = 0;
  if (currentArea == kLeft) {
    x = Random::Range(kLeftXFromEdge[0] - rx, kLeftXFromEdge[1] - rx);
    tilt = Random::Range(kLeftTilt[0], kLeftTilt[1]);
  } else if (currentArea == kMiddle) {
    x = Random::Range(-kMiddleX, kMiddleX);
  } else {
    x = Random::Range(rx - kRightXFromEdge[0], rx - kRightXFromEdge[1]);
    tilt = Random::Range(kRightTilt[0], kRightTilt[1]);
  }
  float duration = RecordFor(paraEnemy).durationMove;
  Tween::Rotate(self, static_cast<float>(tilt), duration).Ease(Easing::Linear);
  Vec2 p = self.position();
  const Vec2 waypoints[] = {{(x + p.x) / 2, Random::Range(kBendMin, kBendMax) + (y + p.y) / 2}, {x, y}};
  Tween::Path(self, waypoints, duration, PathKind::CatmullRom, kPathResolution).Ease(curveMove).OnDone(*this, [this] {
    StartRoutine(spawnBullet());
  });
}

Routine mEnemy24::VolleyOfGun1(size_t gun) {
  const parameter para = RecordFor(paraEnemy);
  for (int i = 0; i < para.maxBulletGun1; ++i) {
    if (gun < firePointGun1.size())
      if (Transform* point = firePointGun1[gun].get()) {
        // Twins: the second is mirrored, so a shot that shapes its path by its scale flies the mirror image.
        Pool::Spawn(bulletGun1Prefab, point->position(), point->rotation()).transform().SetLocalScale({1, 1});
        Pool::Spawn(bulletGun1Prefab, point->position(), point->rotation()).transform().SetLocalScale({-1, 1});
      }
    co_await Seconds(para.delayBulletGun1);
  }
}

void mEnemy24::ShellFrom(size_t mount) {
  if (mount >= firePointGun2.size() || !firePointGun2[mount]) return;
  const Transform& point = *firePointGun2[mount];
  Pool::Spawn(bulletGun2Prefab, point.position(), point.rotation());
}

Routine mEnemy24::spawnBullet() {
  turnOffShield();
  for (size_t gun = 0; gun < trGun1.size() && gun < 2; ++gun) {
    const GunAim& aim = kAims[std::clamp(currentArea, 1, 3) - 1][gun];
    if (Transform* t = trGun1[gun].get()) t->SetRotation(static_cast<float>(Random::Range(aim.min, aim.end)));
  }
  int r = Random::Range(0, kShareEnd);
  if (r < kBothGunsEnd) {
    co_await VolleyOfGun1(0);
    co_await VolleyOfGun1(1);
  } else if (r < kGunThenShellEnd) {
    co_await VolleyOfGun1(0);
    ShellFrom(1);
  } else if (r < kShellThenGunEnd) {
    ShellFrom(0);
    co_await VolleyOfGun1(1);
  } else {
    ShellFrom(0);
    co_await Seconds(RecordFor(paraEnemy).delayBulletGun2);
    ShellFrom(1);
  }
  co_await Seconds(kAttackRest);
  startMove();
}

SW_COMPONENT(mEnemy24);

}  // namespace sw
