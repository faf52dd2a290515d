/*
 * Drives three medium enemies whose movement tweens choose the next step when they finish. The
 * first alternates idle and attack turns, each starting the other; the second swings two lasers by
 * starting the opposite swing at every end, while a routine shows them. The third waits for a call
 * through EnemyLinks, then either holds its lasers for a while or goes straight to its exit run,
 * whose end reports to the Enemy component.
 */
#include "enemies/medium/medium_spinners.hpp"

#include "battle/enemy/enemy.hpp"
#include "battle/enemy/enemy_links.hpp"
#include "battle/recipes/aim.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "foundation/state/static_funtion.hpp"
#include "platform/core/if_set.hpp"

namespace sw {

const PauseRange MediumEnemy4::kPauses{{3.0f, 2.0f, 1.2f}, {3.2f, 2.7f, 1.7f}};
const PauseRange MediumEnemy5::kPauses{{3.0f, 2.0f, 2.0f}, {4.0f, 3.0f, 2.5f}};

namespace {

// A turn of whole degrees from `min` up to `max` − 1, either way with even chance.
float EitherWay(int min, int max) {
  // Whole-number ranges leave out their upper end: 100 and 180 give 100 to 179 one way and -180 to
  // -101 the other.
  return static_cast<float>(Random::Range(0, 2) == 0 ? Random::Range(-max, -min) : Random::Range(min, max));
}

// Initialising this constant installs the spider's link during static initialisation, ahead of any
// spider waking.
const bool kSpiderLinked = [] {
  MediumEnemy7::InstallLinks();
  return true;
}();

}  // namespace

// The spinner.

void MediumEnemy4::Describe(Fields& f) {
  f("SmallBullet", SmallBullet)("FirePoint", FirePoint)("_cuver", _cuver)("minRandom", minRandom);
  f("maxRandom", maxRandom)("BunkerLaser", BunkerLaser)("LineLaser", LineLaser);
  f("soundShotEffect", soundShotEffect, kOptional);
}

void MediumEnemy4::OnEnable() {
  if (!soundShotEffect)
    if (AudioSource* own = Get<AudioSource>()) soundShotEffect = *own;
  ResetFireRate();
  RotateIdle();
}

void MediumEnemy4::TurnBy(float degrees, float seconds, bool thenAttack) {
  // The target is the present rotation plus the turn: a body at 30 degrees asked for 120 ends at
  // 150.
  Tween turn = Tween::Rotate(transform(), transform().rotation() + degrees, seconds).FullTurns();
  if (!_cuver.empty()) turn.Ease(_cuver);
  bool laser = BunkerLaser;  // read as the turn starts: it decides what follows
  turn.OnDone(*this, [this, thenAttack, laser] {
    if (!thenAttack) return RotateIdle();
    laser ? ActiveLaser() : RotateAttack();
  });
}

void MediumEnemy4::RotateIdle() {
  // Ends whatever routine the attack turn started, so no volley or delayed sound runs on into the
  // idle turn.
  StopAllRoutines();
  TurnBy(EitherWay(kIdleMin, kIdleMax), Random::Range(minRandom, maxRandom), true);
}

void MediumEnemy4::RotateAttack() {
  float seconds = Random::Range(kAttackMinSeconds, kAttackMaxSeconds);
  float turn = EitherWay(kAttackMin, kAttackMax);
  // The spray gets the same duration as the turn, which is what keeps its volleys inside it.
  StartRoutine(SpawnBullet(Random::Range(kMinVolleys, kMaxVolleys), seconds));
  TurnBy(turn, seconds, false);
}

// Both waits scale with the turn, and the added 3 and 9 make the spray finish early. Seven volleys
// in a 2 s turn start at 0.2 s and follow every 0.125 s, so the last leaves at 0.95 s.
Routine MediumEnemy4::SpawnBullet(int totalBullet, float timeAttack) {
  float n = static_cast<float>(totalBullet);
  co_await Seconds(timeAttack / (n + 3));
  for (int i = 0; i < totalBullet; ++i) {
    for (const Ref<Transform>& p : FirePoint) {
      PlayIfSet(soundShotEffect.get());
      if (p) Fire(SmallBullet, *p);
    }
    co_await Seconds(timeAttack / (n + 9));
  }
}

Routine MediumEnemy4::DelayedSound(float seconds) {
  co_await Seconds(seconds);
  PlayIfSet(soundShotEffect.get());
}

void MediumEnemy4::ActiveLaser() {
  for (const Ref<Object>& laser : LineLaser) ShowIfSet(laser, true);
  float seconds = Random::Range(kLaserMinSeconds, kLaserMaxSeconds);
  // The delay must stay below the shortest laser turn, 3 s, or the idle turn would stop this
  // routine before the sound plays.
  StartRoutine(DelayedSound(kLaserSoundDelay));
  TurnBy(EitherWay(kAttackMin, kAttackMax), seconds, false);
}

void MediumEnemy4::SetLaserToDefault() {
  for (const Ref<Object>& laser : LineLaser) {
    if (!laser) continue;
    if (Animator* a = laser->Get<Animator>()) a->SetBool("active", false);
    laser->SetActive(false);
  }
}

void MediumEnemy4::OnDisable() {
  if (BunkerLaser) SetLaserToDefault();
  StopAllRoutines();
  // Without this, the running turn could finish after disabling and its callback would start the
  // next one.
  Tween::Kill(transform());
}

// The laser sweeper.

void MediumEnemy5::Describe(Fields& f) {
  f("LineLaser1", LineLaser1)("LineLaser2", LineLaser2)("minRandom", minRandom)("maxRandom", maxRandom);
  f("sound_activelaser", sound_activelaser, kOptional);
}

void MediumEnemy5::OnEnable() {
  ResetFireRate();
  StartRoutine(threadActtack());
  RotateToAngle(LineLaser1->transform(), kSwing, kSwingSeconds);
  RotateToAngle(LineLaser2->transform(), -kSwing, kSwingSeconds);
}

void MediumEnemy5::RotateToAngle(Transform& laser, float angle, float duration) {
  // Each finished swing starts one to the opposite angle, so the laser goes to 10, -10, 10 and so
  // on, 2 s a swing, until OnDisable kills the tween.
  Tween::Rotate(laser, angle, duration).Local().OnDone(*this, [this, &laser, angle, duration] {
    RotateToAngle(laser, -angle, duration);
  });
}

Routine MediumEnemy5::threadActtack() {
  co_await Seconds(Random::Range(kFirstMin, kFirstMax));
  for (;;) {
    ShowIfSet(LineLaser1, true);
    ShowIfSet(LineLaser2, true);
    co_await Seconds(kSoundAfter);
    PlayIfSet(sound_activelaser.get());
    // The sound delay is taken off so that the whole cycle lasts the drawn time: a draw of 2 s
    // waits 0.7 s and then 1.3 s. Pauses must therefore stay above 0.7 s.
    co_await Seconds(Random::Range(minRandom, maxRandom) - kSoundAfter);
  }
}

void MediumEnemy5::OnDisable() {
  // Each laser is left at the far end from its first target, so the next enabling opens with a
  // full 20 degree swing and the two in opposite phase.
  for (auto [laser, pose] : {std::pair{LineLaser1.get(), -kSwing}, std::pair{LineLaser2.get(), kSwing}}) {
    if (!laser) continue;
    Tween::Kill(laser->transform());
    laser->transform().SetLocalRotation(pose);
  }
  StopAllRoutines();
}

// The spider.

void MediumEnemy7::InstallLinks() {
  // The link is a single slot and the function captures nothing, so installing it again changes
  // nothing. Enemies without this component ignore the call.
  EnemyLinks::Get().spiderActive = [](Object& enemy) {
    if (MediumEnemy7* spider = enemy.Get<MediumEnemy7>()) spider->SpiderActive();
  };
}

void MediumEnemy7::Describe(Fields& f) {
  f("LaserSpider", LaserSpider)("NoAttack", NoAttack)("RandomAttack", RandomAttack)("FirstAttack", FirstAttack);
  f("_animator", _animator, kOptional);
}

// Installed again by every spider as it wakes, before its path can end.
void MediumEnemy7::OnWake() { InstallLinks(); }

void MediumEnemy7::OnEnable() {
  if (Animator* a = _animator.get()) a->Play("SpiderMove", 0, 0);
}

void MediumEnemy7::OnDisable() { StopAllRoutines(); }

// `NoAttack` and `RandomAttack` win over `FirstAttack` and skip the lasers; with all three false
// the call does nothing.
void MediumEnemy7::SpiderActive() {
  if (NoAttack || RandomAttack) return SpiderMoving();
  if (FirstAttack) StartRoutine(ThreadActiveLaserSpider());
}

Routine MediumEnemy7::ThreadActiveLaserSpider() {
  if (Animator* a = _animator.get()) a->Play("SpiderIdle", 0, 0);
  transform().SetRotation(0);
  for (const Ref<Object>& laser : LaserSpider) ShowIfSet(laser, true);
  // Disabling during this wait stops the routine, so the exit run below never begins.
  co_await Seconds(kLaserSeconds);
  if (Animator* a = _animator.get()) a->Play("SpiderMove", 0, 0);
  SpiderMoving();
}

void MediumEnemy7::SpiderMoving() { MoveEnd(); }

void MediumEnemy7::MoveEnd() {
  Vec2 exit{Random::Range(0, 2) == 0 ? kExitX : -kExitX, static_cast<float>(Random::Range(0, kExitRows))};
  transform().SetRotation(StaticFuntion::GetAngle2Vector(transform().position(), exit) + kQuarterTurn);
  // `BySpeed` makes the third argument a speed, so the time depends on the distance: an exit 6
  // units away takes 2 s.
  Tween::Move(transform(), exit, kExitSpeed).BySpeed().OnDone(*this, [this] { CompleteMove(); });
}

void MediumEnemy7::CompleteMove() {
  if (Enemy* enemy = Get<Enemy>()) enemy->SuicideComplete();
}

SW_COMPONENT(MediumEnemy4);
SW_COMPONENT(MediumEnemy5);
SW_COMPONENT(MediumEnemy7);

}  // namespace sw
