/*
 * Three player weapons whose damage comes from the main ship's base damage. MegaBomb runs a timed
 * series of widening blasts through AreaBlast, then switches its object off. NuclearBomb strikes
 * the active enemies and sweeps away the active enemy bullets across the whole world in a single
 * call. EnergyBall waits for StartMoving, hurts the enemies its trigger meets and returns to the
 * pool when its time is up.
 */
#include "ships/bombs/player_bombs.hpp"

#include <vector>

#include "battle/player/base_main_ship.hpp"
#include "battle/player/player_links.hpp"
#include "foundation/effects/sweep.hpp"
#include "platform/animation/animator.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/pool.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/collider.hpp"
#include "ships/bombs/area_blast.hpp"

namespace sw {

namespace {
constexpr int kDamageTimesBase = 2;
constexpr float kBlastGap = 0.1f, kRadiusStep = 0.5f, kTail = 0.8f;  // seconds; units a blast
constexpr float kNormalPhysicsStep = 0.02f;                          // seconds
constexpr float kBallLife = 3;                                       // seconds

// Gives 0 when there is no main ship, so the weapons still run but pass on zero damage.
int BaseDamage() {
  auto* ship = KZV::Ship::MainShip::BaseMainShip::instance.get();
  return ship ? ship->baseDamageShip : 0;
}
}  // namespace

// The mega bomb.

void MegaBomb::Describe(Fields& f) { f("radius", radius); }

void MegaBomb::OnEnable() {
  // Read again at each enable, so a reused bomb follows the ship's current value: a base of 15
  // gives 30.
  damage = kDamageTimesBase * BaseDamage();
  StartRoutine(batchImpactsBomb());
}

Routine MegaBomb::batchImpactsBomb() {
  for (int k = 0; k < kBlasts; ++k) {
    // The first blast lands at once with the plain radius; step 3 comes about 0.3 seconds later
    // and reaches 1.5 units further.
    impactBomb(k);
    co_await Seconds(kBlastGap);
  }
  StartRoutine(disable());
}

Routine MegaBomb::disable() {
  co_await Seconds(kTail);
  object().SetActive(false);
}

void MegaBomb::impactBomb(int step) {
  amount =
      AreaBlast(transform().position(), radius + kRadiusStep * static_cast<float>(step), _results, [this](Collider& c) {
        Object& o = c.object();
        if (o.CompareTag("enemy")) {
          // Nothing records who was hit, so an enemy still in range is damaged again by each later
          // blast.
          PlayerLinks::Damage(o, damage);
        } else if (o.CompareTag("bullet_enemy")) {
          // A weapon-locking bullet shields the rest of this blast's results.
          if (BlastLinks::LocksWeapons(o)) return false;
          SweepAway(o);
        }
        return true;
      });
}

// The nuclear bomb.

void NuclearBomb::Describe(Fields& f) { f("bomb", bomb, kOptional)("CanvasUI", CanvasUI, kOptional); }

void NuclearBomb::ActiveBomb() {
  if (CanvasUI) CanvasUI->SetActive(false);
  // Normal time scale and physics step are restored before the strike, whatever values were in
  // force.
  Time::SetScale(1);
  Time::SetPhysicsStep(kNormalPhysicsStep);
  if (bomb) Pool::Spawn(bomb, {0, 0}, 0);
  int strike = BaseDamage();
  // Gathered first: a strike may kill, and a kill may change the world's objects.
  std::vector<Ref<Object>> enemies, bullets;
  World::Get().ForEachObject([&](Object& o) {
    if (!o.activeInHierarchy()) return;
    if (o.CompareTag("enemy")) enemies.emplace_back(o);
    if (o.CompareTag("bullet_enemy")) bullets.emplace_back(o);
  });
  // Entries are tested again here because an earlier strike may have removed or deactivated a
  // later one.
  for (auto& enemy : enemies)
    if (enemy && enemy->activeInHierarchy()) PlayerLinks::Damage(*enemy, strike);
  for (auto& bullet : bullets)
    if (bullet && bullet->activeInHierarchy()) SweepAway(*bullet);
}

// The energy ball.

void EnergyBall::Describe(Fields& f) {
  f("_rigibody", _rigibody, kOptional)("speed", speed)("_explosion", _explosion, kOptional);
}

void EnergyBall::OnWake() {
  if (!_rigibody) _rigibody = Ref<Body>(Get<Body>());
  animator_ = Ref<Animator>(Get<Animator>());
}

void EnergyBall::OnEnable() {
  // Drops any countdown left from earlier use, which could otherwise end this flight early. The
  // new one runs from enabling, not from StartMoving.
  StopAllRoutines();
  damage = kDamageTimesBase * BaseDamage();
  StartRoutine(Despawn());
}

Routine EnergyBall::Despawn() {
  co_await Seconds(kBallLife);
  // Animation and velocity are cleared before the ball goes back to the pool, so its next use does
  // not begin in motion.
  if (animator_) animator_->SetBool("move", false);
  if (_rigibody) _rigibody->SetVelocity({});
  Pool::Despawn(object());
}

void EnergyBall::StartMoving() {
  if (animator_) animator_->SetBool("move", true);
  if (_rigibody) _rigibody->SetVelocity(transform().up() * speed);
}

void EnergyBall::OnTriggerEnter(Collider& other) {
  // A hit does not despawn the ball, so it can go on to hurt further enemies until its countdown
  // ends.
  if (!other.object().CompareTag("enemy")) return;
  PlayerLinks::Damage(other.object(), damage);
  if (_explosion) Pool::Spawn(_explosion, other.object().transform().position(), 0);
}

SW_COMPONENT(MegaBomb);
SW_COMPONENT(NuclearBomb);
SW_COMPONENT(EnergyBall);
SW_ACTION(NuclearBomb, ActiveBomb);
SW_ACTION(EnergyBall, StartMoving);

}  // namespace sw
