/*
 * Drives two carriers, one with a pair of flame guns and one with missile racks on both sides. The
 * flame carrier alternates a random pause with one of five attacks, and each attack ends by
 * starting the next pause, so attacks do not overlap. The missile carrier loops through aim lines,
 * a salvo along them and a rest, while its frame update turns the body toward the ship.
 */
#include "enemies/medium/medium_carriers.hpp"

#include "enemies/addons/rotate_to_player.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "foundation/sound/audio_config.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw {

const PauseRange MediumEnemy10::kPauses{{1.5f, 1.2f, 0.7f}, {2.0f, 1.5f, 1.0f}};
// Seconds of rest between a salvo's warning sound and the next aim lines, for normal, hard and
// crazy.
const ByDifficulty<float> MediumEnemy11::kDelay{3, 2, 1};

namespace {

// The sweeps of the flame guns: angles in degrees and times in seconds.
constexpr float kAim = 30, kCross = 40;
// Settling outlasts the turn-in by 0.05 s, so a gun has reached its starting angle before the
// sweep replaces that tween.
constexpr float kTurnIn = 0.5f, kSettle = 0.55f, kSweep = 2, kBack = 0.5f;
constexpr int kBurstsOfAttack1 = 4, kSweepsOfAttack5 = 3;
constexpr float kBurst = 0.5f, kBurstGap = 0.3f, kLong = 1, kLongRest = 3, kCrossFlame = 3;

// The four angle ranges of one side's aim lines, in degrees.
constexpr float kLineRanges[MediumEnemy11::kLinesPerSide][2] = {{-45, -30}, {-25, -5}, {5, 25}, {30, 45}};

}  // namespace

// The flame carrier.

void MediumEnemy10::Describe(Fields& f) {
  f("Gun", Gun)("FireParticle", FireParticle)("minRandom", minRandom)("maxRandom", maxRandom);
  f("lifeTimeFlame", lifeTimeFlame);
}

void MediumEnemy10::OnWake() {
  // An entry is pushed even when a gun or its warning child is missing, so the indices here keep
  // matching those of `Gun`.
  for (const Ref<Transform>& g : Gun)
    WarningGun.push_back(g && g->childCount() > kWarningChild ? Ref<Object>(g->child(kWarningChild).object())
                                                              : Ref<Object>());
}

void MediumEnemy10::OnEnable() {
  ResetFireRate();
  StartRoutine(DelayAttack());
}

void MediumEnemy10::OnDisable() {
  StopAllRoutines();
  for (const Ref<Transform>& g : Gun) {
    if (!g) continue;
    // The tween goes first; a turn still running would move the gun away from zero again.
    Tween::Kill(*g);
    g->SetLocalRotation(0);
  }
}

void MediumEnemy10::ActiveGun(int gunindex, float timeActive, float lifeTime) {
  // A negative index becomes a huge unsigned number, so the size checks reject it as well. Without
  // a flame the warning still shows, but no sound plays.
  size_t g = static_cast<size_t>(gunindex);
  if (g < WarningGun.size() && WarningGun[g]) WarningGun[g]->SetActive(true);
  ParticleSystem* flame = g < FireParticle.size() ? FireParticle[g].get() : nullptr;
  if (!flame) return;
  if (!flame->isPlaying()) {  // a flame still burning keeps its settings
    flame->main.duration = timeActive;
    flame->main.startLifetime = lifeTime;
  }
  if (AudioManager* audio = AudioManager::instance.get())
    audio->PlaySoundInTime(AudioConfig::fire_effect, timeActive, object());
  flame->Play();
}

void MediumEnemy10::Turn(int gun, float degrees, float seconds) {
  size_t g = static_cast<size_t>(gun);
  if (g < Gun.size() && Gun[g]) Tween::Rotate(*Gun[g], degrees, seconds);
}

Routine MediumEnemy10::DelayAttack() {
  co_await Seconds(Random::Range(minRandom, maxRandom));
  // The upper end is excluded, hence the + 1. Draws other than 1 to 4 land on the fifth attack.
  switch (Random::Range(1, kAttackKinds + 1)) {
    case 1:
      StartRoutine(AttackType1(kBurstsOfAttack1));
      break;
    case 2:
      StartRoutine(AttackType2());
      break;
    case 3:
      StartRoutine(AttackType3());
      break;
    case 4:
      StartRoutine(AttackType4());
      break;
    default:
      StartRoutine(AttackType5(kSweepsOfAttack5));
      break;
  }
}

// Four rounds give eight bursts 0.3 s apart, 2.4 s in all. A burst is set to 0.5 s, so the guns
// overlap each other, yet the same gun is not called again for 0.6 s.
Routine MediumEnemy10::AttackType1(int total_attack) {
  for (int i = 0; i < total_attack; ++i) {
    ActiveGun(0, kBurst, lifeTimeFlame);
    co_await Seconds(kBurstGap);
    ActiveGun(1, kBurst, lifeTimeFlame);
    co_await Seconds(kBurstGap);
  }
  StartRoutine(DelayAttack());
}

Routine MediumEnemy10::AttackType2() {
  ActiveGun(0, kLong, lifeTimeFlame);
  co_await Seconds(kLongRest);
  ActiveGun(1, kLong, lifeTimeFlame);
  co_await Seconds(kLongRest);
  StartRoutine(DelayAttack());
}

// Turns both guns the same way and takes 0.55 + 2 + 0.5 = 3.05 s. It starts the next pause itself,
// so its callers must not, or two attack chains would run.
Routine MediumEnemy10::Sweep(float from, float to) {
  for (int g : {0, 1}) Turn(g, from, kTurnIn);
  co_await Seconds(kSettle);
  for (int g : {0, 1}) {
    Turn(g, to, kSweep);
    ActiveGun(g, kLong, lifeTimeFlame);
  }
  co_await Seconds(kSweep);
  for (int g : {0, 1}) Turn(g, 0, kBack);
  co_await Seconds(kBack);
  StartRoutine(DelayAttack());
}

Routine MediumEnemy10::AttackType3() { co_await Sweep(-kAim, kAim); }
Routine MediumEnemy10::AttackType4() { co_await Sweep(kAim, -kAim); }

// The guns mirror each other: gun 0 goes from -40 to 40, back to -40 and to 40 again over three
// loops, gun 1 the opposite. The flames are started once, ahead of the first crossing.
Routine MediumEnemy10::AttackType5(int totalLoop) {
  Turn(0, -kCross, kTurnIn);
  Turn(1, kCross, kTurnIn);
  co_await Seconds(kSettle);
  for (int g : {0, 1}) ActiveGun(g, kCrossFlame, lifeTimeFlame);
  for (int i = 0; i < totalLoop; ++i) {
    float side = i % 2 == 0 ? 1.f : -1.f;
    Turn(0, side * kCross, kSweep);
    Turn(1, -side * kCross, kSweep);
    co_await Seconds(kSweep);
  }
  for (int g : {0, 1}) Turn(g, 0, kBack);
  co_await Seconds(kBack);
  StartRoutine(DelayAttack());
}

// The missile carrier.

void MediumEnemy11::Describe(Fields& f) {
  f("FirePoints", FirePoints)("prefab_missile", prefab_missile)("warningSound", warningSound, kOptional);
  f("missileSound", missileSound, kOptional)("rotateSpeed", rotateSpeed);
}

void MediumEnemy11::OnWake() {
  m_transform = transform();
  if (Transform* ship = PlayerTransform()) m_player = *ship;
  auto linesOf = [this](size_t side, std::vector<Ref<Transform>>& into) {
    if (side >= FirePoints.size() || !FirePoints[side]) return;
    for (Transform* line : FirePoints[side]->children()) into.emplace_back(*line);
  };
  linesOf(0, leftOrientLines);
  linesOf(1, rightOrientLines);
}

void MediumEnemy11::OnEnable() {
  delay = kDefaultDelay;
  kDelay.CopyCurrent(delay);
  StartRoutine(threadFire());
}

void MediumEnemy11::OnDisable() {
  StopAllRoutines();
  // Stopping the routine during the aiming time would otherwise leave the lines showing.
  DisableAllLine();
}

void MediumEnemy11::OnFrame() {
  if (!TargetPlayer(m_player)) return;
  float aim = TrackTarget(transform(), *m_player, -kLimit, kLimit, rotateSpeed);
  angle2bullet = {0, 0, aim};
  // This unit vector points from the ship to the carrier, not toward the ship.
  Vec2 d = (transform().position() - m_player->position()).Normalized();
  angle2point = {d.x, d.y, 0};
}

// The ranges ascend without overlapping, so the angles do too, for example -38, -12, 9 and 41.
void MediumEnemy11::GetAngles() {
  angleOrients.clear();
  for (const auto& range : kLineRanges) angleOrients.push_back(Random::Range(range[0], range[1]));
}

void MediumEnemy11::SetOrientLine() {
  for (std::vector<Ref<Transform>>* side : {&leftOrientLines, &rightOrientLines}) {
    GetAngles();
    for (size_t k = 0; k < side->size() && k < angleOrients.size(); ++k) {
      Transform& line = *(*side)[k];
      line.SetLocalRotation(angleOrients[k]);
      line.object().SetActive(true);
    }
  }
  // Shuffling after the angles are set changes only the launch order of this salvo. The new order
  // persists, so next time a moved line draws from another range, while entry 0 keeps the -45 to
  // -30 range and launches first.
  Shuffle(leftOrientLines);
  Shuffle(rightOrientLines);
}

void MediumEnemy11::DisableAllLine() {
  for (auto* side : {&leftOrientLines, &rightOrientLines})
    for (Ref<Transform>& line : *side)
      if (line) line->object().SetActive(false);
}

// On an empty list `size() - 1` wraps to the largest value, and the `k < lines.size()` test ends
// the loop at once. With four lines, entry 3 swaps with 1 or 2, then entry 2 with 1.
void MediumEnemy11::Shuffle(std::vector<Ref<Transform>>& lines) {
  // Entry 0 never moves: the draw starts at 1 (kept as the salvos have always been ordered).
  for (size_t k = lines.size() - 1; k >= 1 && k < lines.size(); --k) {
    int j = Random::Range(1, static_cast<int>(k));
    std::swap(lines[static_cast<size_t>(j)], lines[k]);
  }
}

Routine MediumEnemy11::threadFire() {
  co_await Seconds(kFirstWait);
  for (;;) {
    SetOrientLine();
    co_await Seconds(kAimSeconds);
    // Only hides the lines; their positions and rotations are still read for the launches below.
    DisableAllLine();
    for (size_t i = 0; i < leftOrientLines.size(); ++i) {
      AudioSource* launch = missileSound.get();
      if (launch && !launch->isPlaying()) PlayIfSet(launch);
      const Transform& left = *leftOrientLines[i];
      Pool::Spawn(prefab_missile, left.position(), left.rotation());
      co_await Seconds(kSpacing);
      // The left side sets the number of rounds: a shorter right side skips its missile but not
      // the wait, and right lines beyond the left count do not fire.
      if (i < rightOrientLines.size()) {
        const Transform& right = *rightOrientLines[i];
        Pool::Spawn(prefab_missile, right.position(), right.rotation());
      }
      co_await Seconds(kSpacing);
    }
    PlayIfSet(warningSound.get());
    co_await Seconds(delay);
  }
}

SW_COMPONENT(MediumEnemy10);
SW_COMPONENT(MediumEnemy11);

}  // namespace sw
