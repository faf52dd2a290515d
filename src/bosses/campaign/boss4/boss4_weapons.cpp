/*
 * Runs the weapons of the boss and the beam's damage and switch-off. Each weapon hooks itself to
 * its part's health manager as it wakes and stays unhittable until it is first told to fire or,
 * for a pod, until its cap is open. Attacks are routines that spawn pooled shots between waits, so
 * stopping a weapon means stopping its routines, and a hand must put out its beam as well. All
 * three weapons break through one shared step.
 */
#include "bosses/campaign/boss4/boss4_weapons.hpp"

#include "battle/enemy/enemy_links.hpp"
#include "bosses/campaign/boss4/boss4_controller.hpp"
#include "bosses/campaign/common/boss_aim.hpp"
#include "enemies/addons/target_list_members.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "foundation/state/static_variable.hpp"
#include "foundation/state/tags.hpp"
#include "platform/core/if_set.hpp"
#include "platform/engine.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw::Boss4::Manager {

SW_COMPONENT(Boss4_Gun1_Controller);
SW_COMPONENT(Boss4_LaserHand);
SW_COMPONENT(Boss4_Tomahawk);
SW_COMPONENT(Boss4_LaserDamage);
SW_COMPONENT(Boss4_AutoDisable);
SW_ACTION(Boss4_Tomahawk, DisableCap);
SW_ACTION(Boss4_AutoDisable, DisableLaser);

namespace {

void SetCollider(const Ref<Collider>& c, bool on) {
  if (Collider* p = c.get()) p->SetEnabled(on);
}

// A part can be hit, and is on the list that player weapons aim at, from its first attack to its break: a weapon
// that strikes what the list holds must not wear down a part that shots cannot reach.
void SetHittable(Component& part, const Ref<Collider>& collider, bool on) {
  SetCollider(collider, on);
  if (AutoAddTolistEnemy* target = part.Get<AutoAddTolistEnemy>()) target->SetEnabled(on);
}

// What every weapon does as its part breaks: the body counts it, the part goes dark to fire and to aim, what
// the weapon alone shows is put out, and it scores.
void ReportBreak(Component& weapon, const Ref<Collider>& collider, int score, void (*putOut)(Component&) = nullptr) {
  if (Boss4_Controller* body = Boss4_Controller::instance()) body->UpdateState();
  SetHittable(weapon, collider, false);
  if (putOut) putOut(weapon);
  EnemyLinks::AddScore(score);
  weapon.StopAllRoutines();
  weapon.SetEnabled(false);
}

void Listen(Component& weapon, IBoss4& listener, Ref<Boss4_HealthManager>& health, Ref<Collider>& collider) {
  health = weapon.Get<Boss4_HealthManager>();
  if (Boss4_HealthManager* h = health.get()) h->WeaponListesner = &listener;
  collider = weapon.Get<Collider>();
  SetHittable(weapon, collider, false);  // nothing is hittable before it first attacks
}

}  // namespace

// The front gun.

void Boss4_Gun1_Controller::Describe(Fields& f) {
  f("vibrateAnimator", vibrateAnimator)("FirePoint", FirePoint)("prefab_projectile", prefab_projectile);
  f("FireRate", FireRate)("t_delay", t_delay)("t_wait4fire", t_wait4fire)("deltaRange2Shot", deltaRange2Shot);
  f("default_array_point", default_array_point)("spark", spark);
}

void Boss4_Gun1_Controller::OnWake() {
  Listen(*this, *this, healthManager, m_collider);
  audioShot = Get<AudioSource>();
  // Taken once, since OnEnable adjusts only the burst size and the rest between bursts.
  delayShot = t_delay;
  wait4fire = t_wait4fire;
  authoredFireRate_ = FireRate;
  authoredWait4fire_ = t_wait4fire;
}

// From the authored values every time, so that a second enable does not compound the first.
void Boss4_Gun1_Controller::OnEnable() {
  FireRate = authoredFireRate_;
  t_wait4fire = authoredWait4fire_;
  switch (StaticVariable::Choose_difficultly) {
    case 1:
      // An authored burst of 3 gives 3 * 1.35 = 4.05, so 4 shots here, and 3 * 1.65 = 4.95, so 5
      // in the case below; a rest of 2 s falls to 1.75 s and 1.5 s.
      FireRate = RoundToInt(static_cast<float>(FireRate) * kHardRate);
      t_wait4fire -= kHardQuicker;
      break;
    case 2:
      FireRate = RoundToInt(static_cast<float>(FireRate) * kCrazyRate);
      t_wait4fire -= kCrazyQuicker;
      break;
    default:
      break;
  }
  // Burst waits on wait4fire, not t_wait4fire, so the adjusted value has to be copied across.
  wait4fire = t_wait4fire;
}

void Boss4_Gun1_Controller::OnFire() {
  SetHittable(*this, m_collider, true);
  StartRoutine(Burst());
}

// Runs until the weapon is stopped. The shot gap also follows the last shot, so with 0.15 s and 2
// s the next burst starts 2.15 s after it.
Routine Boss4_Gun1_Controller::Burst() {
  for (;;) {
    for (int shot = 0; shot < FireRate; ++shot) {
      if (Animator* a = vibrateAnimator.get()) a->Play(hashGunVibrate, 0, 0);
      PlayIfSet(spark);
      PlayIfSet(audioShot.get());
      const Transform& muzzle = *FirePoint;
      // An entry of -6 with a step of 0.05 moves the shot by -0.3 units on x, however the muzzle
      // is turned. An empty list fires from the muzzle itself.
      const int k = default_array_point.empty() ? 0
                                                : default_array_point[static_cast<size_t>(
                                                      Random::Range(0, static_cast<int>(default_array_point.size())))];
      Pool::Spawn(prefab_projectile, muzzle.position() + Vec2{deltaRange2Shot * static_cast<float>(k), 0},
                  muzzle.rotation());
      co_await Seconds(delayShot);
    }
    co_await Seconds(wait4fire);
  }
}

void Boss4_Gun1_Controller::OnStopFire() { StopAllRoutines(); }

void Boss4_Gun1_Controller::OnDestroyWeapon() { ReportBreak(*this, m_collider, kBreakScore); }

// The laser hand.

void Boss4_LaserHand::Describe(Fields& f) {
  f("prefab_projectile", prefab_projectile)("FirePoint", FirePoint)("muzzleShot", muzzleShot)("m_animator", m_animator);
  f("muzzleLaser", muzzleLaser)("laserLine", laserLine)("audioShot", audioShot)("audioCharge", audioCharge)(
      "audioImpactLaserBeam", audioImpactLaserBeam);
}

void Boss4_LaserHand::OnWake() { Listen(*this, *this, healthManager, m_collider); }

void Boss4_LaserHand::OnEnable() {
  const int d = StaticVariable::Choose_difficultly;
  // Difficulties 0, 1 and 2 give 3, 4 and 5 shots a volley; any other value leaves the count as it
  // is.
  if (d >= 0 && d <= 2) FireRate = d + 3;
}

void Boss4_LaserHand::OnStart() {
  if (Animator* a = m_animator.get()) a->Play(hashLaserHand, 0, 0);
}

void Boss4_LaserHand::OnFire() {
  if (Collider* c = m_collider.get(); c && !c->enabled()) SetHittable(*this, m_collider, true);
  StartRoutine(Volleys());
}

// Ends by itself, unlike the gun's burst: with 5 shots at 0.15 s a volley takes 1 + 0.75 = 1.75 s,
// and the whole attack 5.25 s.
Routine Boss4_LaserHand::Volleys() {
  for (int volley = 0; volley < kVolleys; ++volley) {
    PlayIfSet(muzzleShot);
    co_await Seconds(wait_muzzle_effect);
    StopIfSet(muzzleShot);
    for (int shot = 0; shot < FireRate; ++shot) {
      PlayIfSet(audioShot.get());
      const Transform& muzzle = *FirePoint;
      // Aimed anew for each shot, so one volley follows a moving ship.
      Pool::Spawn(prefab_projectile, muzzle.position(), DetectPlayer(muzzle));
      co_await Seconds(interval2Shot);
    }
  }
}

float Boss4_LaserHand::DetectPlayer(const Transform& t) {
  // An empty target is looked up again at each call, so a ship that appears later is still picked
  // up.
  if (!m_target)
    if (Transform* ship = PlayerTransform()) m_target = *ship;
  Transform* target = m_target.get();
  return target ? BossAim::DownAt(t.position(), target->position()) : t.rotation();
}

void Boss4_LaserHand::OnLaserActive() { StartRoutine(Beam()); }

// Lights the line but does not put it out; that is left to DisableLaser. When the sweep starts
// only the charge sound stops, while the muzzle effect plays on.
Routine Boss4_LaserHand::Beam() {
  if (Animator* a = m_animator.get()) a->Play("DefaultAnim", 0, 0);
  PlayIfSet(muzzleLaser);
  PlayIfSet(audioCharge.get());
  co_await Seconds(waitMuzzleLaser);
  StopIfSet(audioCharge);
  PlayIfSet(audioImpactLaserBeam.get());
  ShowIfSet(laserLine, true);
  if (Animator* a = m_animator.get()) a->Play("RotationLaserHand", 0, 0);
}

void Boss4_LaserHand::DisableLaser() {
  StopIfSet(muzzleLaser);
  StopIfSet(audioCharge);
  StopIfSet(audioImpactLaserBeam);
  ShowIfSet(laserLine, false);
  if (Animator* a = m_animator.get()) a->Play(hashLaserHand, 0, 0);
}

void Boss4_LaserHand::OnStopFire() {
  // A charge may still be waiting; left running, Beam would light the line after DisableLaser had
  // put it out.
  StopAllRoutines();
  DisableLaser();
}

void Boss4_LaserHand::OnDestroyWeapon() {
  ReportBreak(*this, m_collider, kBreakScore, [](Component& weapon) {
    // The cast holds because ReportBreak passes back the very weapon it was given, here this hand.
    auto& hand = static_cast<Boss4_LaserHand&>(weapon);
    StopIfSet(hand.muzzleShot);
    hand.DisableLaser();
  });
}

// The missile pod.

void Boss4_Tomahawk::Describe(Fields& f) {
  f("m_animator", m_animator)("_Cap", cap)("prefab_missile", prefab_missile)("FirePoint", FirePoint);
  f("amplitudeRandomPoint", amplitudeRandomPoint)("OpenCapEffect", OpenCapEffect)("MuzzleEffect", MuzzleEffect);
  f("audioWarning", audioWarning)("audioMissileLauch", audioMissileLauch);
}

void Boss4_Tomahawk::OnWake() { Listen(*this, *this, healthManager, m_collider); }

void Boss4_Tomahawk::OnEnable() {
  switch (StaticVariable::Choose_difficultly) {
    case 0:
      FireRate = 8;
      delayShot = 0.15f;
      break;
    case 1:
      FireRate = 10;
      delayShot = 0.125f;
      break;
    case 2:
      FireRate = 12;
      delayShot = 0.1f;
      break;
    default:
      break;
  }
}

void Boss4_Tomahawk::OpenCap() {
  if (Animator* a = m_animator.get()) a->Play("Boss4_Tomahawk", 0, 0);
  ShowIfSet(OpenCapEffect, true);
}

// The pod becomes hittable here and not in OnFire, so firing alone does not expose it. A call that
// finds the collider already on only hides the cap and its effect.
void Boss4_Tomahawk::DisableCap() {
  if (Collider* c = m_collider.get(); c && !c->enabled()) SetHittable(*this, m_collider, true);
  ShowIfSet(cap, false);
  ShowIfSet(OpenCapEffect, false);
}

void Boss4_Tomahawk::OnFire() { StartRoutine(Salvo()); }

Routine Boss4_Tomahawk::Salvo() {
  PlayIfSet(audioMissileLauch.get());
  co_await Seconds(kWarningLead);
  PlayIfSet(audioWarning.get());
  for (int i = 0; i < FireRate; ++i) {
    PlayIfSet(MuzzleEffect);
    const Transform& point = *FirePoint;
    // The scatter is a square on the world's axes, with x and y drawn separately, while the
    // missile's heading stays that of the point.
    const Vec2 at = point.position() + Vec2{Random::Range(-amplitudeRandomPoint, amplitudeRandomPoint),
                                            Random::Range(-amplitudeRandomPoint, amplitudeRandomPoint)};
    Pool::Spawn(prefab_missile, at, point.rotation());
    co_await Seconds(delayShot);
  }
}

void Boss4_Tomahawk::OnStopFire() { StopAllRoutines(); }

void Boss4_Tomahawk::OnDestroyWeapon() { ReportBreak(*this, m_collider, kBreakScore); }

// The beam.

void Boss4_LaserDamage::OnTriggerEnter(Collider& other) {
  // A contact made while time stands still costs nothing. The damage goes to the player's health
  // manager, not to one looked up on the collider.
  if (Time::scale() <= 0 || !other.object().CompareTag(Tags::player)) return;
  if (HealthManager* ship = EnemyLinks::Player()) ship->DecreaHealth(kDamage);
}

void Boss4_AutoDisable::DisableLaser() {
  StopIfSet(muzzle);
  ShowIfSet(LaserLine, false);
}

}  // namespace sw::Boss4::Manager
