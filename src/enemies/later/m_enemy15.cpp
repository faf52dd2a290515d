/*
 * Runs a winged gunner that either fires from the moment it is enabled or first goes through the
 * fly-up, as FlyUpInScreen decides. In the fly-up, control passes from the sight check to the
 * lying wait, then to the rise, whose end calls FlyUpDone and starts the same attack loop. The
 * drawing order saved on waking is what Land restores, so it has to be read before Wait changes
 * it.
 */
#include "enemies/later/m_enemy15.hpp"

#include "battle/enemy/enemy.hpp"
#include "battle/recipes/aim.hpp"
#include "enemies/later/fly_up.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "foundation/scenery/spin.hpp"

namespace sw {

const ByDifficulty<float> MEnemy15::kDelaySpawn{3.0f, 2.0f, 1.5f};
const ByDifficulty<float> MEnemy15::kDelayBullet{0.1f, 0.1f, 0.1f};

void MEnemy15::Describe(Fields& f) {
  f("FirePointHead", FirePointHead)("FirePointWing", FirePointWing)("Wing", Wing, kOptional);
  f("BulletPrefab", BulletPrefab)("MiniBulletPrefab", MiniBulletPrefab)("FlyUpInScreen", FlyUpInScreen);
  f("def_size", def_size)("sound_wing", sound_wing, kOptional);
}

void MEnemy15::OnWake() {
  m_enemy = Get<Enemy>();
  std::vector<AudioSource*> sources;
  object().GetAll(sources);
  // The order of the sources on the object matters: Sound picks the first for the head guns and
  // the second for the wings.
  for (AudioSource* a : sources) audio_missile_lauch.emplace_back(*a);
  def_sortingOrder = FlyUp::Order(*this);
}

void MEnemy15::ResetParameter() {
  kDelaySpawn.CopyCurrent(DelaySpawn);
  kDelayBullet.CopyCurrent(DelayBullet);
}

void MEnemy15::OnEnable() {
  ResetParameter();
  if (!FlyUpInScreen) {
    PlayIfSet(sound_wing.get());
    StartRoutine(StartAttack());
    return;
  }
  FlyUp::Wait(*this, m_enemy.get());
  StartRoutine(co_CheckMoveInScreen());
}

void MEnemy15::OnDisable() {
  StopAllRoutines();
  if (!FlyUpInScreen) return;
  // Its next life begins untouchable again, its wings still.
  FlyUp::Arm(*this, m_enemy.get(), false);
  TurnWings(false);
}

void MEnemy15::TurnWings(bool on) {
  for (const Ref<AutoRotate>& wing : Wing)
    if (AutoRotate* w = wing.get()) w->SetEnabled(on);
}

void MEnemy15::Sound(size_t i) {
  // A missing source only leaves the shot silent.
  if (i < audio_missile_lauch.size()) PlayIfSet(audio_missile_lauch[i].get());
}

void MEnemy15::FireAt(const Template& bullet, const std::vector<Ref<Transform>>& points, size_t i) {
  if (i < points.size())
    if (Transform* point = points[i].get()) Fire(bullet, *point);
}

// Reads the delays at each wait. At normal a volley spends 0.1 + 0.2 s between its shots and 3 s
// after them, so it repeats every 3.3 s.
Routine MEnemy15::StartAttack() {
  co_await Seconds(kFirstWait);
  for (;;) {
    Sound(kHeadSound);
    FireAt(BulletPrefab, FirePointHead, 0);
    co_await Seconds(DelayBullet);
    FireAt(BulletPrefab, FirePointHead, 1);
    co_await Seconds(2 * DelayBullet);
    Sound(kWingSound);
    FireAt(MiniBulletPrefab, FirePointWing, 0);
    FireAt(MiniBulletPrefab, FirePointWing, 1);
    // Wing points 2 and 3 fire only here; FireAt skips them if the list is shorter.
    if (CurrentDifficulty() == kCrazy) {
      DebugLog("spawn 6 bullet");
      Sound(kHeadSound);
      FireAt(MiniBulletPrefab, FirePointWing, 2);
      FireAt(MiniBulletPrefab, FirePointWing, 3);
    }
    co_await Seconds(DelaySpawn);
  }
}

Routine MEnemy15::co_CheckMoveInScreen() {
  co_await NextFrame();
  FlyUp::Lie(transform(), def_size);
  while (!FlyUp::InSight(transform())) co_await NextFrame();
  DelayFlyUp();
}

Routine MEnemy15::CoroutineFlyUp() {
  co_await Seconds(Random::Range(kLieMin, kLieMax));
  PlayIfSet(sound_wing.get());
  TurnWings(true);
  // The attack hangs on the end of the move, not on a timer of its own, so it cannot start before
  // the rise is over.
  FlyUp::Rise(transform(), kSpin).OnDone(*this, [this] { FlyUpDone(); });
}

void MEnemy15::FlyUpDone() {
  FlyUp::Land(*this, m_enemy.get(), def_sortingOrder);
  StartRoutine(StartAttack());  // it joins no attack window: it fires from the end of its rise
}

SW_COMPONENT(MEnemy15);

}  // namespace sw
