/*
 * Takes boss 1's body through entry, wandering, bomb runs, recoils and the change of form, as
 * routines that await tweens. The body's moves share one slot, moves_, while the guns fire from
 * routines of their own. Bomb runs and the change first stop all routines and then start theirs,
 * so that order matters. Broken parts drive this through two counters: totalGunBoss1 calls for
 * bomb runs, totalGunWing for the change, which waits until Wander picks its next move.
 * shieldDropsAt_ is forecast from the constants the routines wait on, so the two must change
 * together.
 */
#include "bosses/campaign/boss1/boss1_manager.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "battle/recipes/by_difficulty.hpp"
#include "bosses/campaign/common/gun_boss_kit.hpp"
#include "bosses/campaign/common/gun_boss_manager.hpp"
#include "foundation/data/general_data.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/engine.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw {

SW_COMPONENT(Boss1Manager);

namespace {

constexpr Easing kSineInOut = Easing::InOutSine;

void PlayTransform(Animator* a) {
  if (!a) return;
  a->SetEnabled(true);
  a->Play("transform", 0, 0);
}

}  // namespace

void Boss1Manager::Describe(Fields& f) {
  f("BombBossPrefabs", BombBossPrefabs)("ListMiniGun", ListMiniGun)("ListWingGun", ListWingGun)("ListGunWave",
                                                                                                ListGunWave);
  f("_animator_GunwaveTransform", _animator_GunwaveTransform)("_animator_WingTransform", _animator_WingTransform);
  f("_animator_HandV1Transform", _animator_HandV1Transform)("_animator_HandV2Transform_1", _animator_HandV2Transform_1);
  f("_animator_HandV2Transform_2", _animator_HandV2Transform_2)("_animator_HeadTransform", _animator_HeadTransform);
  f("HandV2_1", HandV2_1)("HandV2_2", HandV2_2)("GunHead", GunHead)("totalGunWing", totalGunWing)(
      "totalGunBoss1", totalGunBoss1)("_curveIdle", _curveIdle)("ExplosionBossDie", ExplosionBossDie);
  f("WarningBoss", WarningBoss)("Shield1", Shield1)("Shield2", Shield2)("allGunOfBoss", allGunOfBoss);
  f("BulletMiniGunPrefabs", BulletMiniGunPrefabs)("BulletGunWingPrefabs", BulletGunWingPrefabs)(
      "BulletWaveSoundPrefabs", BulletWaveSoundPrefabs)("BulletGunHeadPrefabs", BulletGunHeadPrefabs)(
      "BulletFireBallPrefabs", BulletFireBallPrefabs)("delayhandAttack", delayhandAttack);
}

// Builds lists parallel to the gun lists, so one index means the same gun in ListMiniGun,
// AnimatorMiniGun, FirePointMiniGun and MiniGunBroken. Lookups go by child order: a gun's fire
// point is its third child, so reordering the children moves the muzzles.
void Boss1Manager::OnWake() {
  _instance = Ref<Boss1Manager>(this);
  AnimatorMiniGun.clear();
  FirePointMiniGun.clear();
  for (const Ref<Object>& gun : ListMiniGun) {
    AnimatorMiniGun.emplace_back(gun->GetInChildren<Animator>(true));
    FirePointMiniGun.emplace_back(&gun->transform().child(2));
  }
  FirePointWingGun.clear();
  for (const Ref<Object>& gun : ListWingGun) FirePointWingGun.emplace_back(&gun->transform().child(2));
  FirePointGunWave.clear();
  AnimatorWaveGun.clear();
  for (const Ref<Object>& gun : ListGunWave) {
    FirePointGunWave.emplace_back(&gun->transform().child(2));
    AnimatorWaveGun.emplace_back(gun->GetInChildren<Animator>(true));
  }
  FirePointGunHead1 = Ref<Transform>(&GunHead->transform().child(1));
  FirePointGunHead2 = Ref<Transform>(&GunHead->transform().child(2));
  const Ref<Object>* hands[] = {&HandV2_1, &HandV2_2};
  for (int h = 0; h < 2; ++h) {
    Transform* bone = &(*hands[h])->transform();
    for (int b = 0; b < 3; ++b) {
      bone = &bone->child(0);
      Bones(h)[static_cast<size_t>(b)] = Ref<Transform>(bone);
    }
    bone = &bone->child(0);  // the fourth object down the chain holds the flame
    FireHandParticle[static_cast<size_t>(h)] = Ref<ParticleSystem>(bone->object().Get<ParticleSystem>());
  }
  SetDifficultyValues();
}

void Boss1Manager::SetDifficultyValues() {
  const int d = CurrentDifficulty();
  if (!ByDifficulty<int>::InRange(d)) return;  // the constructor values stay
  MiniGunMaxBullet = ByDifficulty{1, 2, 3}.At(d);
  MiniGunDelay1 = ByDifficulty{0.15f, 0.2f, 0.2f}.At(d);
  MiniGunDelay2 = ByDifficulty{3.f, 3.f, 2.7f}.At(d);
  WingGunMaxBullet = ByDifficulty{1, 3, 3}.At(d);
  WingGunDelay1 = 0.12f;
  WingGunDelay2 = ByDifficulty{0.5f, 0.6f, 0.5f}.At(d);
  WingGunDelay3 = ByDifficulty{7.f, 5.f, 4.f}.At(d);
  GunWaveV1MaxBullet = ByDifficulty{3, 4, 5}.At(d);
  GunWaveV1Delay1 = 0.12f;
  GunWaveV1Delay2 = ByDifficulty{1.f, 0.8f, 0.5f}.At(d);
  GunWaveV1Delay3 = ByDifficulty{7.f, 5.f, 3.f}.At(d);
  GunHeadMaxBullet = ByDifficulty{3, 5, 6}.At(d);
  GunHeadDelay1 = 0.1f;
  GunHeadDelay2 = ByDifficulty{3.f, 2.5f, 2.f}.At(d);
  GunWaveV2MaxBullet = ByDifficulty{1, 3, 5}.At(d);
  GunWaveV2Delay1 = ByDifficulty{0.4f, 0.3f, 0.3f}.At(d);
  GunWaveV2Delay2 = ByDifficulty{0.7f, 0.6f, 0.5f}.At(d);
  GunWaveV2Delay3 = ByDifficulty{3.f, 1.7f, 1.5f}.At(d);
  totalFlyLeftRight = ByDifficulty{3, 4, 5}.At(d);
  delayFallingBoom = ByDifficulty{0.17f, 0.14f, 0.13f}.At(d);
  delayhandAttack = ByDifficulty{7.f, 5.f, 4.5f}.At(d);
}

void Boss1Manager::OnDestroy() {
  // Clears the shared reference only while it still names this boss, so one destroyed late leaves
  // a successor registered.
  if (_instance.get() == this) _instance = {};
}

void Boss1Manager::OnStart() {
  if (WarningBoss) WarningBoss->SetActive(true);
  if (Shield1) Shield1->SetActive(true);
  // Due 2 + 2 + 2 = 6 seconds from now: the delay before the flight, the flight, and the wait at
  // the head of BossV1Attack, which switches the bubble off.
  shieldDropsAt_ = Time::time() + kEntryDelay + kEntrySeconds + kAttackDelay;
  Moves(Entry());
  if (StaticVariable::playmode() == PlayMode::ENDLESS) ResetHealthBossEndless();
}

Routine Boss1Manager::Entry() {
  co_await Tween::Move(transform(), kEntryPoint, kEntrySeconds).Delay(kEntryDelay).Ease(Easing::OutSine);
  StartAttack();
}

// The body's moves run one routine at a time; killing its tweens ends that routine too, so nothing follows a
// move cut short.
void Boss1Manager::KillTweens() {
  StopRoutine(moves_);
  Tween::Kill(transform());
}

// Empties the slot before filling it, so two routines never steer the body at once. Callers that
// cut a move short use KillTweens first to end its tween as well.
void Boss1Manager::Moves(Routine moves) {
  StopRoutine(moves_);
  // A routine that has already handed on to another (and ended) has set moves_ to that one.
  if (RoutineHandle started = StartRoutine(std::move(moves))) moves_ = started;
}

// `broken` holds flags in the order of `parts` and must be at least as long; null switches every
// part. Parts shot off before a bomb run are passed over when the attack starts again after it.
void Boss1Manager::SetColliders(const std::vector<Ref<Object>>& parts, const bool* broken, bool on) {
  for (size_t i = 0; i < parts.size(); ++i)
    if (!broken || !broken[i])
      if (Collider* c = parts[i]->Get<Collider>()) c->SetEnabled(on);
}

void Boss1Manager::StartAttack() {
  MoveRandom();
  StartRoutine(BossV1Attack());
}

Routine Boss1Manager::BossV1Attack() {
  co_await Seconds(kAttackDelay);
  if (Shield1) Shield1->SetActive(false);
  SetColliders(ListMiniGun, MiniGunBroken.data(), true);
  SetColliders(ListWingGun, WingGunBroken.data(), true);
  StartRoutine(MiniGunAttack());
  StartRoutine(WingGunAttack());
  StartRoutine(GunWaveAttackType1());
}

void Boss1Manager::ResetHealthBossEndless() { GunBossKit::ResetHealthEndless(allGunOfBoss); }

bool Boss1Manager::CheckBreakAllWingGun() {
  // Only zero starts the change. Moving on to -1 makes it happen once, as Wander asks again before
  // each new move, also after the change.
  if (totalGunWing != 0) return false;
  totalGunWing = -1;
  StopAllRoutines();
  StartRoutine(TransformToV2());
  return true;
}

int Boss1Manager::CheckCurrentPosition(Vec2 p) { return GunBossKit::Zone(p, kZoneCentre); }

Vec2 Boss1Manager::GetRandomPosInRange(int zone) { return GunBossKit::PointInZone(zone, kTargetCentre); }

void Boss1Manager::MoveRandom() { Moves(Wander({})); }

// From zone to zone, each move into another zone than the one the body is in.
Routine Boss1Manager::Wander(Tween underWay) {
  // MoveRandom passes an empty tween; the hand-over below passes the move just begun, so the new
  // routine waits for it before picking another.
  co_await underWay;
  for (;;) {
    const bool transforming = CheckBreakAllWingGun();
    const Vec2 to = GetRandomPosInRange(GunBossKit::OtherZone(CheckCurrentPosition(transform().position())));
    const float speed = Random::Range(kWanderSpeedMin, kWanderSpeedMax);
    Tween move = Tween::Move(transform(), to, speed).BySpeed().Ease(_curveIdle);
    if (transforming) {
      // The change of form stops every routine of the body, this one too; the wander goes on in a new one until
      // the change kills the body's moves.
      moves_ = StartRoutine(Wander(move));
      co_return;
    }
    co_await move;
  }
}

void Boss1Manager::RotateEffectExplosion(float x, float, float, float angle, float distance) {
  // A recoil ends in MoveRandom, which would set the body wandering while TransformToV2 holds it
  // still.
  if (Is_Transform) return;
  KillTweens();
  Moves(Recoil(x, angle, distance));
}

// Pushed away from the broken part and turned, then back by the same distance, level again, and wandering.
Routine Boss1Manager::Recoil(float x, float angle, float distance) {
  const Vec2 p = transform().position();
  const bool partOnLeft = x < p.x;
  // For a part at x = -1, a body at x = 0 and a distance of 0.5, dx is 0.5: the body slides to 0.5
  // and turns by -angle, and the way back subtracts dx to reach 0 again.
  const float dx = partOnLeft ? distance : -distance;
  Tween::Rotate(transform(), partOnLeft ? -angle : angle, kRecoilSeconds).Ease(Easing::OutSine);
  const Vec2 pushed{p.x + dx, p.y};
  co_await Tween::Move(transform(), pushed, kRecoilSeconds).Ease(Easing::OutSine);
  const Vec2 back{transform().position().x - dx, transform().position().y};
  Tween::Kill(transform());
  Tween::Move(transform(), back, kRecoilBackSeconds).Ease(kSineInOut);
  co_await Tween::Rotate(transform(), 0, kRecoilBackSeconds).Ease(kSineInOut);
  MoveRandom();
}

// Of 13 parts, the breaks that leave 12, 8 and 4 call for a bomb run while the first form lasts.
// Zero divides by 4 too, hence the test above zero; the last break instead enables the collider of
// the first child.
void Boss1Manager::ReportGunBroken() {
  --totalGunBoss1;
  if (totalGunBoss1 == 0 && transform().childCount() > 0)
    if (Collider* core = transform().child(0).object().Get<Collider>()) core->SetEnabled(true);
  if (totalGunBoss1 > 0 && totalGunBoss1 % 4 == 0 && !Is_BossV2) StartRoutine(DelayFallingBomb());
}

// Is_BossV2 is set at the break itself, so parts broken before Wander starts the change call for
// no bomb run.
void Boss1Manager::CheckGunWingAvailable() {
  --totalGunWing;
  if (totalGunWing == 0) Is_BossV2 = true;
}

float Boss1Manager::ShieldSecondsLeft() const {
  if (!Shield1 || !Shield1->activeSelf()) return 0;
  // The drop time is a forecast and the bubble may go some frames after it, so the difference is
  // held at zero.
  return std::max(0.f, static_cast<float>(shieldDropsAt_ - Time::time()));
}

Routine Boss1Manager::DelayFallingBomb() {
  TurnOnShieldBoss = true;
  if (Shield1) Shield1->SetActive(true);
  // The wait, a sweep for each move of the run, and the flight back to the middle.
  shieldDropsAt_ = Time::time() + kBombRunDelay + totalFlyLeftRight * kSweepSeconds + kReturnSeconds;
  // The body goes on wandering and firing through this wait. With four sweeps the drop is 3 + 4 *
  // 2.5 + 1.5 = 14.5 seconds away.
  co_await Seconds(kBombRunDelay);
  StartFlyLeftRight(totalFlyLeftRight);
}

void Boss1Manager::StartFlyLeftRight(int n) {
  TurnOnShieldBoss = true;
  if (Shield1) Shield1->SetActive(true);
  // Silences the guns and also ends DelayFallingBomb, which made this call. The bomb run has to
  // start after this line to survive it.
  StopAllRoutines();
  KillTweens();
  Moves(BombRun(n));
}

// One bomb falls at once, then one per delay: at 0.17 seconds, 2.5 / 0.17 = 14.7 is cut to 14, and
// the first makes 15. The delay must be above zero.
int Boss1Manager::BombsPerSweep() const { return static_cast<int>(kBombWindow / delayFallingBoom) + 1; }

// Bombs are counted from 1, so 0 leaves no gap on difficulty 2. Otherwise a bomb near the middle
// is left out: of 15, the seventh.
int Boss1Manager::GapIndex(int total, int difficulty) { return difficulty == 2 ? 0 : total / 2; }

// Sweeps from side to side, dropping bombs on every sweep but the first, then the flight back to the middle.
Routine Boss1Manager::BombRun(int n) {
  // The parity of k picks the side: four sweeps go left, right, left, right, and k = 1 ends on the
  // right whatever n is.
  for (int k = n; k > 0; --k) {
    if (bombDrop_) StopRoutine(bombDrop_);
    if (k != n) bombDrop_ = StartRoutine(FallingBoomBoss(BombsPerSweep()));
    const bool odd = k % 2 != 0;
    Tween::Rotate(transform(), odd ? -kSweepTurn : kSweepTurn, kSweepTurnSeconds).Ease(kSineInOut);
    const Vec2 side{odd ? kSweepX : -kSweepX, kSweepY};
    co_await Tween::Move(transform(), side, kSweepSeconds).Ease(kSineInOut);
  }
  if (bombDrop_) StopRoutine(bombDrop_);
  Tween::Rotate(transform(), 0, kReturnTurnSeconds).Ease(kSineInOut);
  co_await Tween::Move(transform(), kEntryPoint, kReturnSeconds).Ease(kSineInOut);
  // Stays last, because it stops every routine of the body, this one included.
  StopFlyLeftRight();
}

Routine Boss1Manager::FallingBoomBoss(int total) {
  const int gap = GapIndex(total, CurrentDifficulty());
  DebugLog(fmt::format("reject_index_{}", gap));
  // Runs until BombRun stops it; `total` just places the gap. The bomb left out still takes its
  // delay, which leaves the hole in the row.
  for (int count = 1;; ++count) {
    if (count != gap) Pool::Spawn(BombBossPrefabs, transform().position(), 0);
    co_await Seconds(delayFallingBoom);
  }
}

void Boss1Manager::StopFlyLeftRight() {
  TurnOnShieldBoss = false;
  if (Shield1) Shield1->SetActive(false);
  StopAllRoutines();
  KillTweens();
  StartAttack();
}

// The wave guns change 3 seconds after the call, the wings at 3.5, the first hands at 4, the
// second hands at 4.5 and the head at 5, when the body wanders again. Fire starts and Shield2
// drops at 7.5; until then Is_Transform holds off recoils.
Routine Boss1Manager::TransformToV2() {
  if (Shield2) Shield2->SetActive(true);
  Is_Transform = true;
  Is_BossV2 = true;
  co_await Seconds(kChangeWait);
  KillTweens();
  PlayTransform(_animator_GunwaveTransform.get());
  SetColliders(ListGunWave, WaveGunBroken.data(), true);
  co_await Seconds(kChangeStep);
  PlayTransform(_animator_WingTransform.get());
  co_await Seconds(kChangeStep);
  PlayTransform(_animator_HandV1Transform.get());
  co_await Seconds(kChangeStep);
  HandV2_1->SetActive(true);
  HandV2_2->SetActive(true);
  PlayTransform(_animator_HandV2Transform_1.get());
  PlayTransform(_animator_HandV2Transform_2.get());
  co_await Seconds(kChangeStep);
  PlayTransform(_animator_HeadTransform.get());
  MoveRandom();
  co_await Seconds(kChangeSettle);
  BossV2Attack();
  Is_Transform = false;
  if (Shield2) Shield2->SetActive(false);
}

void Boss1Manager::BossDied() { StartRoutine(DelayBossDie()); }

Routine Boss1Manager::DelayBossDie() { return GunBossKit::Death(Ref<Transform>(transform()), ExplosionBossDie); }

// Ends fire, moves and a change of form alike, since they all run as routines of this component.
void Boss1Manager::ClearAll() { StopAllRoutines(); }

}  // namespace sw
