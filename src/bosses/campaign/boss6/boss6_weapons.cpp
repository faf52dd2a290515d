/*
 * Fires, aims and breaks the weapons of boss 6 as its controller directs. A call to fire only
 * starts a routine and returns, and that routine spawns pooled shots at the muzzles with its own
 * pauses, so the controller keeps the time between attacks. Turrets turn in their frame step
 * independently of firing, so each shot leaves at the angle its muzzle has at that moment. When a
 * part's health runs out, the shared break stops the routines, reports to the controller and
 * disables the weapon; only the main cannon is later revived.
 */
#include "bosses/campaign/boss6/boss6_weapons.hpp"

#include "bosses/campaign/boss6/boss6_controller.hpp"
#include "bosses/campaign/common/boss_aim.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/if_set.hpp"
#include "platform/engine.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw::Boss4::Manager {

SW_COMPONENT(Boss6_MainCannon);
SW_COMPONENT(Boss6_HoodCannon);
SW_COMPONENT(Boss6_TailCannon);
SW_COMPONENT(Boss6_SideCannon);
SW_COMPONENT(Boss6_SmallGuns);
// No code calls these; animation events may.
SW_ACTION(Boss6_MainCannon, OnFireSecondState);
SW_ACTION(Boss6_SmallGuns, OnFireStateOne);

namespace {

void Stop(ParticleSystem* particles) {
  if (particles && particles->isPlaying()) particles->Stop();
}
// Null past the end of the list, so a template with fewer effects than barrels still fires every
// barrel.
ParticleSystem* Entry(const std::vector<Ref<ParticleSystem>>& list, size_t i) {
  return i < list.size() ? list[i].get() : nullptr;
}

void Shoot(const Template& shot, const Transform& muzzle) { Pool::Spawn(shot, muzzle.position(), muzzle.rotation()); }

}  // namespace

// ---- What the breakable weapons share.

void Boss6_Weapon::OnWake() {
  // A subclass with its own OnWake must call this one first: without the listener set here, the
  // weapon never hears that its health ran out.
  healthManager = Ref<Boss6_HealthManager>(&Require<Boss6_HealthManager>());
  healthManager->WeaponListesner = this;
}

void Boss6_Weapon::SetHittable(bool on) {
  if (Collider* collider = Get<Collider>()) collider->SetEnabled(on);
}

void Boss6_Weapon::OnStopFire() {
  // Ends salvos and endless loops that are waiting between shots; otherwise a broken weapon would
  // go on firing.
  StopAllRoutines();
  SetHittable(false);
  // This may change the phase: in the second phase the count restarts at 0 and must exceed 3, so
  // the fourth break opens the hull.
  if (Boss6_Controller* body = Boss6_Controller::instance()) body->UpdateState();
  OnBreak();
  // The controller tests enabled() before its repeated attacks, so this is what keeps a broken
  // weapon out of later ones.
  SetEnabled(false);
}

// ---- Main cannon.

void Boss6_MainCannon::Describe(Fields& f) {
  f("FirePoints", FirePoints)("prefab_missile_1", prefab_missile_1)("prefab_bullet_2", prefab_bullet_2)(
      "audioSignal", audioSignal, kOptional)("rotateSpeed", rotateSpeed)("Muzzles", Muzzles)("objOrientWarningLine",
                                                                                             objOrientWarningLine);
}

void Boss6_MainCannon::OnWake() {
  Boss6_Weapon::OnWake();
  m_transform = Ref<Transform>(&transform());
}

void Boss6_MainCannon::OnStart() { m_target = Ref<Transform>(PlayerTransform()); }

void Boss6_MainCannon::OnFrame() {
  if (!m_target) {
    m_target = Ref<Transform>(PlayerTransform());
    return;
  }
  // The 0 stands where the hood and tail turrets pass limitAngle; this cannon turns freely.
  tempAngle2bullet = BossAim::Turn(*m_transform, m_target->position(), 0, rotateSpeed);
}

void Boss6_MainCannon::OnFireFirstState() { StartRoutine(FirstStateSalvo()); }

Routine Boss6_MainCannon::FirstStateSalvo() {
  const int n = kMissiles.Current();
  for (int j = 0; j < n; ++j) {
    // Sounds at the start and again halfway: with 10 missiles, at j = 0 and j = 5.
    if (j == 0 || j == n / 2) PlayIfSet(audioSignal.get());
    for (const Ref<Transform>& muzzle : FirePoints) Shoot(prefab_missile_1, *muzzle);
    co_await Seconds(kMissileGap);
  }
}

// Back from its break for the second phase: whole again, hittable, and showing its aim line. Its bar shows
// again at the next hit.
void Boss6_MainCannon::UpdateMyState() {
  // The controller must enable the component before calling this, since the break switched it off.
  objOrientWarningLine->SetActive(true);
  if (Object* burn = healthManager->_burnEffect.get()) burn->SetActive(false);
  healthManager->health = healthManager->BaseHealth;
  healthManager->isHurt = true;
  SetHittable(true);
  OnFireSecondState();
}

// Each call starts another loop, so calling it while one runs would double the fire.
void Boss6_MainCannon::OnFireSecondState() { StartRoutine(SecondStateLoop()); }

// Runs until the break stops it. With a delay of 2 and a pause of 4, five shots take 5 * (0.5 + 2)
// = 12.5 seconds and the whole cycle 16.5.
Routine Boss6_MainCannon::SecondStateLoop() {
  const float delay = kShotDelay.Current(), pause = kCyclePause.Current();
  co_await Seconds(kSecondStateDelay);
  for (;;) {
    for (int shot = 0; shot < kShotsPerCycle; ++shot) {
      PlayIfSet(Entry(Muzzles, 0));
      PlayIfSet(Entry(Muzzles, 1));
      co_await Seconds(kGlowSeconds);
      Stop(Entry(Muzzles, 0));
      Stop(Entry(Muzzles, 1));
      for (const Ref<Transform>& muzzle : FirePoints) Shoot(prefab_bullet_2, *muzzle);
      co_await Seconds(delay);
    }
    co_await Seconds(pause);
  }
}

void Boss6_MainCannon::OnBreak() {
  objOrientWarningLine->SetActive(false);
  // The break can land during the glow, after which the stopped routine can no longer turn it off.
  for (const Ref<ParticleSystem>& muzzle : Muzzles) Stop(muzzle.get());
}

// ---- Hood cannon.

void Boss6_HoodCannon::Describe(Fields& f) {
  f("MuzzleFlashs", MuzzleFlashs)("FirePoints", FirePoints)("rotateSpeed", rotateSpeed)("limitAngle", limitAngle)(
      "prefab_bullet", prefab_bullet)("audioShot", audioShot, kOptional);
}

void Boss6_HoodCannon::OnFrame() {
  if (!m_target) {
    m_target = Ref<Transform>(PlayerTransform());
    return;
  }
  // The lines below index muzzles 0 to 2 and their parents.
  if (FirePoints.size() < kBarrels) return;
  Transform& pivot = *FirePoints[1]->parent();
  tempAngle2bullet = BossAim::Turn(pivot, m_target->position(), limitAngle, rotateSpeed);
  // The outer pivots copy the middle one instead of aiming for themselves, so the three barrels
  // stay in step.
  FirePoints[0]->parent()->SetRotation(pivot.rotation());
  FirePoints[2]->parent()->SetRotation(pivot.rotation());
}

void Boss6_HoodCannon::OnFire() { StartRoutine(Volley()); }

// Three barrels take 3 * 0.2 = 0.6 seconds, so the lower turret is done before the controller
// starts the upper one 0.8 seconds after it.
Routine Boss6_HoodCannon::Volley() {
  for (size_t k = 0; k < FirePoints.size(); ++k) {
    ShakeCamera(kShakeSeconds, kShakeMagnitude, kShakePower);
    PlayIfSet(Entry(MuzzleFlashs, k));
    PlayIfSet(audioShot.get());
    Shoot(prefab_bullet, *FirePoints[k]);
    co_await Seconds(kShotGap);
  }
}

// ---- Tail cannon.

void Boss6_TailCannon::Describe(Fields& f) {
  f("rotateSpeed", rotateSpeed)("limitAngle", limitAngle)("FirePoints", FirePoints)("Muzzles", Muzzles)(
      "prefab_bullet", prefab_bullet)("audioShot", audioShot, kOptional);
}

void Boss6_TailCannon::OnWake() {
  Boss6_Weapon::OnWake();
  m_Transform = Ref<Transform>(&transform());
}

// Until its first call to fire it has no target, so it does not turn.
void Boss6_TailCannon::OnFrame() {
  if (!m_Target) return;
  tempAngle2bullet = BossAim::Turn(*m_Transform, m_Target->position(), limitAngle, rotateSpeed);
}

void Boss6_TailCannon::OnFire() {
  m_Target = Ref<Transform>(PlayerTransform());
  // The tail can be hit from this call on, three seconds before its first shot.
  SetHittable(true);
  StartRoutine(BurstLoop());
}

// With a delay of 0.5 and a pause of 3, a burst lasts 10 * 0.5 = 5 seconds and repeats every 8;
// the gap between bursts is 3.5, as the last shot's delay adds to the pause.
Routine Boss6_TailCannon::BurstLoop() {
  const float delay = kShotDelay.Current(), pause = kBurstPause.Current();
  co_await Seconds(kFirstDelay);
  for (;;) {
    for (int shot = 0; shot < kShotsPerBurst; ++shot) {
      PlayIfSet(audioShot.get());
      for (const Ref<ParticleSystem>& flash : Muzzles) PlayIfSet(flash.get());
      for (const Ref<Transform>& barrel : FirePoints) Shoot(prefab_bullet, *barrel);
      co_await Seconds(delay);
    }
    co_await Seconds(pause);
  }
}

// ---- Side cannon.

void Boss6_SideCannon::Describe(Fields& f) {
  f("FirePoint", FirePoint)("prefab_represent_missile", prefab_represent_missile)(
      "audioMissileLauch", audioMissileLauch, kOptional)("audioSignal", audioSignal, kOptional);
}

void Boss6_SideCannon::OnFire() { StartRoutine(Launch()); }

Routine Boss6_SideCannon::Launch() {
  PlayIfSet(audioMissileLauch.get());
  for (int i = 0; i < kDecoys; ++i) {
    Shoot(prefab_represent_missile, *FirePoint);
    co_await Seconds(kDecoyGap);
  }
  // Comes 5 * 0.15 = 0.75 seconds after the first decoy, which at its default decay becomes a
  // warning line after about 1 second.
  PlayIfSet(audioSignal.get());
}

// ---- Small guns.

void Boss6_SmallGuns::Describe(Fields& f) {
  f("FirePoints", FirePoints)("prefab_bullet_1", prefab_bullet_1)("prefab_bullet_2", prefab_bullet_2)(
      "audioMissileLauch", audioMissileLauch, kOptional)("audioSignal", audioSignal, kOptional);
}

void Boss6_SmallGuns::OnFireStateTwo() { StartRoutine(Fan()); }

Routine Boss6_SmallGuns::Fan() {
  PlayIfSet(audioMissileLauch.get());
  for (size_t i = 0; i < FirePoints.size(); ++i) {
    // Waiting before each later shot, not after each one, lets the signal below sound together
    // with the last shot.
    if (i > 0) co_await Seconds(kFanGap);
    Shoot(prefab_bullet_2, *FirePoints[i]);
    if (i + 1 == FirePoints.size()) PlayIfSet(audioSignal.get());
  }
}

void Boss6_SmallGuns::OnFireStateOne() { StartRoutine(Pattern()); }

Routine Boss6_SmallGuns::Pattern() {
  for (int cycle = 0; cycle < kPatternCycles; ++cycle)
    for (int muzzle : kPatternOrder) {
      if (static_cast<size_t>(muzzle) < FirePoints.size())
        Shoot(prefab_bullet_1, *FirePoints[static_cast<size_t>(muzzle)]);
      // Waits even when the muzzle is absent, so the rhythm holds: 5 cycles of 4 steps last 10
      // seconds.
      co_await Seconds(kPatternGap);
    }
}

}  // namespace sw::Boss4::Manager
