/*
 * Runs two independent gun loops and a turning loop side by side on one enemy. Enabling starts
 * both guns at once, while turning begins a frame later, after the roaming speeds are set. A
 * shared link lets outside code silence the guns by handing over the enemy object; the turning
 * loop is then started afresh, as stopping routines ends it too.
 */
#include "enemies/later/two_weapon_turner.hpp"

#include "battle/enemy/enemy.hpp"
#include "battle/recipes/aim.hpp"
#include "battle/recipes/by_difficulty.hpp"
#include "enemies/addons/rotate_to_player.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "foundation/effects/battle_links.hpp"
#include "foundation/effects/damageable_effect.hpp"

namespace sw {

namespace {

// The two guns by difficulty; any other difficulty plays the normal values.
struct Gun {
  // Despite its name, a count: the volleys or salvos fired before the long `wait4fire` rest.
  int fireRate;
  float delayShot, wait4fire, delay2gun, firstWait;
};
constexpr ByDifficulty<Gun> kSmall{{10, 0.05f, 2.5f, 0, 1}, {10, 0.05f, 2.0f, 0, 1}, {10, 0.05f, 1.5f, 0, 1}};
constexpr ByDifficulty<Gun> kMedium{{3, 1.8f, 3, 0.3f, 2}, {3, 1.5f, 3, 0.3f, 2}, {3, 1.2f, 3, 0.3f, 2}};

// Initialising this constant installs the link at program start, before any of these enemies has
// woken.
const bool kLinked = [] {
  mEnemy18Controller::InstallLinks();
  return true;
}();

}  // namespace

// The handler captures nothing and looks the controller up on the object it is given, so one
// handler serves all enemies and installing it again changes nothing. Objects without this
// controller are ignored.
void mEnemy18Controller::InstallLinks() {
  BattleLinks::Get().stopAllFire = [](Object& enemy) {
    if (mEnemy18Controller* c = enemy.Get<mEnemy18Controller>()) c->StopAllFire();
  };
}

void mEnemy18Controller::Describe(Fields& f) {
  f("prefab_projectile_small", prefab_projectile_small)("prefab_projectile_medium", prefab_projectile_medium);
  f("FirePoints_1", FirePoints_1)("FirePoints_2", FirePoints_2)("rotateSpeed", rotateSpeed);
  f("limitAngle", limitAngle)("audioShot1", audioShot1, kOptional)("audioShot2", audioShot2, kOptional);
}

void mEnemy18Controller::OnWake() {
  m_transform = transform();
  InstallLinks();  // again as each one wakes, before its dying-out phase can begin
}

void mEnemy18Controller::OnEnable() {
  if (DamageableEffect* effect = Get<DamageableEffect>()) effect->SetEnabled(false);
  StartRoutine(OnFire1());
  StartRoutine(OnFire2());
  StartRoutine(DelayMoveRandom());
}

void mEnemy18Controller::StopAllFire() {
  // Routines can only be stopped all together here, so turning is restarted; stopping first also
  // keeps two turning loops from running at once.
  StopAllRoutines();
  StartRoutine(rotate());
}

Routine mEnemy18Controller::DelayMoveRandom() {
  co_await NextFrame();
  if (Enemy* e = Get<Enemy>()) e->minMoveSpeed = kRoamMin, e->maxMoveSpeed = kRoamMax;
  StartRoutine(rotate());
}

Routine mEnemy18Controller::rotate() {
  for (;;) {
    // The target is checked every frame, so a missing ship only pauses the turning and does not
    // end the loop.
    if (TargetPlayer(m_player)) TrackTarget(transform(), *m_player, -limitAngle, limitAngle, rotateSpeed);
    co_await NextFrame();
  }
}

Routine mEnemy18Controller::OnFire1() {
  const Gun g = kSmall.Current();
  co_await Seconds(g.firstWait);
  for (;;) {
    for (int volley = 0; volley < g.fireRate; ++volley) {
      for (const Ref<Transform>& p : FirePoints_1) {
        PlayIfSet(audioShot1.get());
        if (p) Pool::Spawn(prefab_projectile_small, p->position(), p->rotation() + Random::Range(0.f, kSpread));
      }
      co_await Seconds(g.delayShot);
    }
    co_await Seconds(g.wait4fire);
  }
}

Routine mEnemy18Controller::OnFire2() {
  const Gun g = kMedium.Current();
  co_await Seconds(g.firstWait);
  for (;;) {
    for (int salvo = 0; salvo < g.fireRate; ++salvo) {
      for (const Ref<Transform>& p : FirePoints_2) {
        PlayIfSet(audioShot2.get());
        if (p) Fire(prefab_projectile_medium, *p);
        // Awaited after the last point too: with two points on normal, salvos start 0.3 + 0.3 +
        // 1.8 = 2.4 s apart.
        co_await Seconds(g.delay2gun);
      }
      co_await Seconds(g.delayShot);
    }
    co_await Seconds(g.wait4fire);
  }
}

SW_COMPONENT(mEnemy18Controller);

}  // namespace sw
