#include "enemies/later/m_enemy23.hpp"

#include "battle/enemy/enemy.hpp"
#include "battle/recipes/aim.hpp"
#include "battle/recipes/attack_window.hpp"
#include "enemies/addons/rotate_to_player.hpp"
#include "enemies/later/difficulty_records.hpp"
#include "enemies/medium/medium_kit.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "foundation/data/general_data.hpp"
#include "platform/render/scene/sorting_group.hpp"

namespace sw {

void mEnemy23::EnemyParameter::Describe(Fields& f) {
  f("delayBullet", delayBullet)("delayChangeGun", delayChangeGun)("delayWaveAttack", delayWaveAttack);
}

void mEnemy23::Describe(Fields& f) {
  f("FirePointLeft", FirePointLeft)("FirePointRight", FirePointRight)("wing_rotate", wing_rotate, kOptional);
  f("wing_idle", wing_idle, kOptional)("bulletPrefab", bulletPrefab)("isFlyUpInScreen", isFlyUpInScreen);
  f("sound_wing", sound_wing, kOptional)("parameter", parameter, kChild)("def_size", def_size);
}

void mEnemy23::OnWake() {
  if (Enemy* e = JoinAttackWindow(*this, &mEnemy23::StartAttack, &mEnemy23::StopAttack)) m_enemy = *e;
  muzzleGunLeft = SparksOf(FirePointLeft);
  muzzleGunRight = SparksOf(FirePointRight);
  if (SortingGroup* g = Get<SortingGroup>()) def_sortingOrder = g->order;
}

void mEnemy23::SetSortingOrder(int order) {
  if (SortingGroup* g = Get<SortingGroup>()) g->order = order;
}

void mEnemy23::ShowWings(bool flying) {
  if (Object* w = wing_rotate.get()) w->SetActive(flying);
  if (Object* w = wing_idle.get()) w->SetActive(!flying);
}

void mEnemy23::OnEnable() {
  currentDifficultly = CurrentDifficulty();
  if (!isFlyUpInScreen) {
    ShowWings(true);
    PlayIfSet(sound_wing.get());
    return;
  }
  if (Enemy* e = m_enemy.get())
    if (Transform* bar = e->healthbar.get()) bar->object().SetActive(false);
  SetSortingOrder(kWaitingOrder);
  StartRoutine(co_CheckMoveInScreen());
  ShowWings(false);
}

void mEnemy23::OnDisable() {
  StopAllRoutines();
  if (!isFlyUpInScreen) return;
  // Its next life begins untouchable again.
  if (Enemy* e = m_enemy.get())
    if (Collider* c = e->m_collider.get()) c->SetEnabled(false);
  if (EnemyRotateToPlayer* turn = Get<EnemyRotateToPlayer>()) turn->SetEnabled(false);
}

Routine mEnemy23::startSpawnBullet() {
  const EnemyParameter p = RecordFor(parameter, currentDifficultly);
  co_await Seconds(kFirstWait);
  for (;;) {
    for (size_t i = 0; i < FirePointLeft.size(); ++i) {
      if (Transform* point = FirePointLeft[i].get()) Fire(bulletPrefab, *point);
      if (i < muzzleGunLeft.size()) PlaySpark(muzzleGunLeft[i].get());
      co_await Seconds(p.delayBullet);
    }
    co_await Seconds(p.delayChangeGun);
    for (size_t i = 0; i < FirePointRight.size(); ++i) {
      if (Transform* point = FirePointRight[i].get()) Fire(bulletPrefab, *point);
      if (i < muzzleGunRight.size()) PlaySpark(muzzleGunRight[i].get());
      co_await Seconds(p.delayBullet);
    }
    co_await Seconds(p.delayWaveAttack);
  }
}

Routine mEnemy23::co_CheckMoveInScreen() {
  co_await NextFrame();
  transform().SetLocalScale(def_size.xy());
  transform().SetRotation(0);
  for (;;) {
    Vec2 p = transform().position();
    if (p.y < GeneralData::ScreenRangeY && std::fabs(p.x) < GeneralData::ScreenRangeX) break;
    co_await NextFrame();
  }
  StartRoutine(CoroutineFlyUp());
}

Routine mEnemy23::CoroutineFlyUp() {
  co_await Seconds(Random::Range(kLieMin, kLieMax));
  PlayIfSet(sound_wing.get());
  Transform& self = transform();
  Tween::Kill(self);  // its path ends here
  self.SetParent(nullptr);
  ShowWings(true);
  // Asked the shortest way, whole turns leave it facing as it was: it rises without a visible spin.
  float spin = -360.f * static_cast<float>(Random::Range(kSpinTurnsMin, kSpinTurnsEnd));
  Tween::Rotate(self, spin, kFlyUpSeconds).Ease(Easing::InOutSine);
  Tween::Scale(self, 1.f, kFlyUpSeconds).Ease(Easing::Linear);
  Vec2 p = self.position();
  Vec2 to{p.x + Random::Range(-kFlyUpDrift, kFlyUpDrift), p.y + kFlyUpRise};
  Tween::Move(self, to, kFlyUpSeconds).Ease(Easing::Linear).OnDone(*this, [this] { FlyUpDone(); });
}

void mEnemy23::FlyUpDone() {
  Tween::Kill(transform());
  Enemy* e = m_enemy.get();
  // With its collider on inside the screen area, the attack window opens.
  if (e)
    if (Collider* c = e->m_collider.get()) c->SetEnabled(true);
  if (EnemyRotateToPlayer* turn = Get<EnemyRotateToPlayer>()) turn->SetEnabled(true);
  SetSortingOrder(def_sortingOrder);
  if (e) e->MoveRandom();
}

SW_COMPONENT(mEnemy23);

}  // namespace sw
