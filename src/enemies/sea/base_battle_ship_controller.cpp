/*
 * Runs the guns of a battleship from enable to the last break. Each enable loads the firing
 * parameters, counts the guns and starts a routine per turret that keeps it turning. The attack
 * window then calls StartAttack and StopAttack, which list the turrets as targets and start or
 * stop the firing routines. A breaking gun ends its own routines and lowers totalgun; at zero the
 * ship counts as one kill. Turrets, guns, muzzles and routine handles are tied together by their
 * index alone, so the type-1 arrays must keep the same order.
 */
#include "enemies/sea/base_battle_ship_controller.hpp"

#include <algorithm>

#include "battle/enemy/enemy.hpp"
#include "battle/enemy/enemy_links.hpp"
#include "battle/recipes/aim.hpp"
#include "battle/recipes/attack_window.hpp"
#include "enemies/ground/base_tanker_controller.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw::KZV::App::Enemys {

const ByDifficulty<int> BattleShip1::kGun1Bullets{3, 4, 5};
const ByDifficulty<int> BattleShip1::kGun2Volleys{2, 3, 4};
const ByDifficulty<int> BattleShip2::kGun1Bullets{3, 4, 5};
const ByDifficulty<float> BattleShip2::kGun1Pause{1.5f, 1.4f, 1.3f};

void BaseBattleShipController::Describe(Fields& f) {
  f("trGunType1", trGunType1)("firePointGunType1", firePointGunType1)("gunType1s", gunType1s);
  f("trGunType2", trGunType2, kOptional)("firePointGunType2", firePointGunType2, kOptional);
  f("gunType2", gunType2, kOptional)("bulletGunType1Prefab", bulletGunType1Prefab);
  f("bulletGunType2Prefab", bulletGunType2Prefab, kOptional)("effect", effect, kOptional);
  f("paraGun1_delayWaveAtttack", paraGun1_delayWaveAtttack)("paraGun1_delayBulletSpawn", paraGun1_delayBulletSpawn);
  f("paraGun1_maxBullet1Attack", paraGun1_maxBullet1Attack)("paraGun2_delayWaveAtttack", paraGun2_delayWaveAtttack);
  f("paraGun2_delayBulletSpawn", paraGun2_delayBulletSpawn)("paraGun2_maxBullet1Attack", paraGun2_maxBullet1Attack);
  f("tr_target", tr_target, kOptional);
}

void BaseBattleShipController::OnWake() {
  // The two members are virtual, so the window calls the overrides of the concrete ship.
  m_enemy = JoinAttackWindow(*this, &BaseBattleShipController::StartAttack, &BaseBattleShipController::StopAttack);
}

void BaseBattleShipController::OnEnable() {
  ResetParameter();
  totalgun = 0;
  if (!tr_target)
    if (Transform* ship = PlayerTransform()) tr_target = *ship;
}

void BaseBattleShipController::OnDisable() {
  // Every routine ends with the ship, and no gun stays behind in the target list.
  StopAllRoutines();
  // Clears what the last attack left on turrets and guns, including those whose attack was never
  // stopped by the window, so that a pooled ship comes back with its guns marked off screen.
  for (auto& turret : trGunType1) ListTurret(turret.get(), false);
  ListTurret(trGunType2.get(), false);
  for (auto& gun : gunType1s)
    if (gun) gun->insideScreen = false;
  if (gunType2) gunType2->insideScreen = false;
}

void BaseBattleShipController::Subscribe(GunChildEnemy& gun, bool type2) {
  // Once per gun for the ship's whole life, so a pooled ship hears each break exactly once.
  if (std::ranges::find(heard_, &gun) != heard_.end()) return;
  // The stored pointers are only compared, never followed.
  heard_.push_back(&gun);
  gun.delegateGunBreak.Add(*this, [this, type2](GunChildEnemy& part) {
    if (type2)
      StopGunType2Attack(part);
    else
      StopGunType1Attack(part);
  });
}

void BaseBattleShipController::SetGunType1(float rate) {
  // Fresh handles for each trip, one per turret; the routines of the trip before were stopped on
  // disable.
  co_Gun1Rotate.assign(trGunType1.size(), {});
  co_Gun1Attack.assign(trGunType1.size(), {});
  for (size_t i = 0; i < trGunType1.size(); ++i) {
    if (i < gunType1s.size() && gunType1s[i]) Subscribe(*gunType1s[i], false);
    co_Gun1Rotate[i] = StartRoutine(ie_GunRotate(trGunType1[i], rate));
    // Counts turrets, while countGunBreak counts broken guns, so the kill depends on each turret
    // having its own breakable gun.
    ++totalgun;
  }
}

void BaseBattleShipController::SetDelegateGunType2() {
  if (gunType2) Subscribe(*gunType2, true);
  ++totalgun;
  co_Gun2Rotate = StartRoutine(ie_GunRotate(trGunType2, kGun2Rate));
}

// The turret is passed by value, so the coroutine keeps its own Ref across frames instead of
// pointing into the turret array.
Routine BaseBattleShipController::ie_GunRotate(Ref<Transform> turret, float rate) {
  // Lives as long as the routine, so each turret carries its own aim from one frame to the next.
  Vec3 aim{};
  // Has no end of its own; it runs until its handle is stopped or the ship is disabled.
  for (;;) {
    if (turret) TurretAimStep(*turret, tr_target, aim, rate);
    co_await NextFrame();
  }
}

void BaseBattleShipController::ListTurret(Transform* turret, bool listed) {
  if (!turret) return;
  auto& links = EnemyLinks::Get();
  if (links.removeTarget) links.removeTarget(*turret);  // then added once
  if (listed && links.addTarget) links.addTarget(*turret);
}

void BaseBattleShipController::StartAttack() {
  // Takes the hull off the target list; the overrides call this first and then list their turrets.
  if (auto& remove = EnemyLinks::Get().removeTarget) remove(transform());
}

void BaseBattleShipController::StartAttackGunType1() {
  // Resizing keeps the handles already there, so the loop can stop a wave still running before it
  // starts a new one. Otherwise a repeated StartAttack would leave a gun firing twice.
  co_Gun1Attack.resize(trGunType1.size());
  for (size_t i = 0; i < trGunType1.size(); ++i) {
    GunChildEnemy* gun = i < gunType1s.size() ? gunType1s[i].get() : nullptr;
    // A broken gun stays silent and off the list when its ship comes back on screen.
    if (gun && gun->isBreak) continue;
    if (gun) gun->insideScreen = true;
    ListTurret(trGunType1[i].get(), true);
    StopRoutine(co_Gun1Attack[i]);
    co_Gun1Attack[i] = StartRoutine(ie_StartGunType1Attack(i));
  }
}

void BaseBattleShipController::StartAttackGunType2() {
  if (gunType2 && gunType2->isBreak) return;
  if (gunType2) gunType2->insideScreen = true;
  ListTurret(trGunType2.get(), true);
  StopRoutine(co_Gun2Attack);
  co_Gun2Attack = StartRoutine(ie_StartGunType2Attack());
}

Routine BaseBattleShipController::ie_StartGunType1Attack(size_t index) {
  // A separate random wait per gun keeps the guns from firing in step.
  co_await Seconds(Random::Range(0.f, kGun1FirstWaitMax));
  for (;;) {
    for (int i = 0; i < paraGun1_maxBullet1Attack; ++i) {
      // Tested for every shot: a missing muzzle fires nothing, but the wave keeps its timing.
      if (index < firePointGunType1.size() && firePointGunType1[index])
        Fire(bulletGunType1Prefab, *firePointGunType1[index]);
      co_await Seconds(paraGun1_delayBulletSpawn);
    }
    // The gap after the last bullet is waited as well. With 3 bullets, a gap of 0.12 and a pause
    // of 1.5 seconds, shots come at 0, 0.12 and 0.24, and the next wave at 0.36 + 1.5 = 1.86.
    co_await Seconds(paraGun1_delayWaveAtttack);
  }
}

Routine BaseBattleShipController::ie_StartGunType2Attack() {
  for (;;) {
    // The limit counts volleys, not bullets: 2 volleys from 3 muzzles make 6 bullets. There is no
    // first wait, so the first volley comes as the attack starts; with a gap of 0.15 and a pause
    // of 1.7 seconds, a new wave begins every 2 seconds.
    for (int i = 0; i < paraGun2_maxBullet1Attack; ++i) {
      for (auto& point : firePointGunType2)
        if (point) Fire(bulletGunType2Prefab, *point);
      co_await Seconds(paraGun2_delayBulletSpawn);
    }
    co_await Seconds(paraGun2_delayWaveAtttack);
  }
}

void BaseBattleShipController::setEffectSimulateSpace() {
  Transform* parent = transform().parent();
  for (auto& fx : effect) {
    if (!fx || !parent) continue;
    // Particles are simulated in the space of the ship's parent, so those already emitted stay
    // behind as the hull moves on, yet follow the parent. A ship without a parent keeps its
    // effects as they were.
    fx->main.simulationSpace = SimulationSpace::Custom;
    fx->main.customSimulationSpace = *parent;
  }
}

void BaseBattleShipController::StopAllAttackGunType1() {
  for (size_t i = 0; i < trGunType1.size(); ++i) {
    // The size checks cover a stop that comes before the handle arrays have been filled.
    if (i < co_Gun1Rotate.size()) StopRoutine(co_Gun1Rotate[i]);
    if (i < co_Gun1Attack.size()) StopRoutine(co_Gun1Attack[i]);
    if (i < gunType1s.size() && gunType1s[i]) gunType1s[i]->insideScreen = false;
    ListTurret(trGunType1[i].get(), false);
  }
}

void BaseBattleShipController::StopAllAttackGunType2() {
  StopRoutine(co_Gun2Rotate);
  StopRoutine(co_Gun2Attack);
  if (gunType2) gunType2->insideScreen = false;
  ListTurret(trGunType2.get(), false);
}

void BaseBattleShipController::StopGunType1Attack(GunChildEnemy& gun) {
  for (size_t i = 0; i < gunType1s.size(); ++i) {
    // The broken gun is found by identity, and its index then selects the turret and the routines
    // to stop; the other guns go on firing.
    if (gunType1s[i].get() != &gun) continue;
    if (i < co_Gun1Rotate.size()) StopRoutine(co_Gun1Rotate[i]);
    if (i < co_Gun1Attack.size()) StopRoutine(co_Gun1Attack[i]);
    if (i < trGunType1.size()) ListTurret(trGunType1[i].get(), false);
    break;
  }
  countGunBreak();
}

void BaseBattleShipController::StopGunType2Attack(GunChildEnemy&) {
  StopRoutine(co_Gun2Rotate);
  StopRoutine(co_Gun2Attack);
  ListTurret(trGunType2.get(), false);
  countGunBreak();
}

// With three type-1 guns and one type-2 gun, totalgun goes from 4 to 0, and the fourth break
// reports the kill.
void BaseBattleShipController::countGunBreak() {
  --totalgun;
  if (totalgun <= 0)
    if (auto& count = EnemyLinks::Get().countKill) count();
}

// The ship with a type-2 gun.

void BattleShip1::OnEnable() {
  // Must run first: it sets totalgun back to 0, and the two calls below count the guns up again.
  BaseBattleShipController::OnEnable();
  SetDelegateGunType1();
  SetDelegateGunType2();
}

void BattleShip1::ResetParameter() {
  // A difficulty outside the table leaves the parameters as they are, which on a first enable
  // means the template's values.
  if (!ByDifficulty<int>::InRange(CurrentDifficulty())) return;
  kGun1Bullets.CopyCurrent(paraGun1_maxBullet1Attack);
  paraGun1_delayBulletSpawn = kGun1Gap;
  paraGun1_delayWaveAtttack = kGun1Pause;
  kGun2Volleys.CopyCurrent(paraGun2_maxBullet1Attack);
  paraGun2_delayBulletSpawn = kGun2Gap;
  paraGun2_delayWaveAtttack = kGun2Pause;
}

void BattleShip1::StartAttack() {
  BaseBattleShipController::StartAttack();
  StartAttackGunType1();
  StartAttackGunType2();
  setEffectSimulateSpace();
}

void BattleShip1::StopAttack() {
  // Leaves totalgun alone, so guns already broken stay counted when the ship attacks again.
  StopAllAttackGunType1();
  StopAllAttackGunType2();
}

// The ship with type-1 guns only.

void BattleShip2::OnEnable() {
  BaseBattleShipController::OnEnable();
  // The override of this class runs here and gives the turrets a blend factor of 5 instead of the
  // base's 3. With no type-2 gun added, the type-1 turrets alone make up totalgun.
  SetDelegateGunType1();
}

void BattleShip2::ResetParameter() {
  // One range check, made on the int table type, stands in front of both the bullet table and the
  // float pause table.
  if (!ByDifficulty<int>::InRange(CurrentDifficulty())) return;
  kGun1Bullets.CopyCurrent(paraGun1_maxBullet1Attack);
  paraGun1_delayBulletSpawn = kGun1Gap;
  kGun1Pause.CopyCurrent(paraGun1_delayWaveAtttack);
}

void BattleShip2::StartAttack() {
  BaseBattleShipController::StartAttack();
  StartAttackGunType1();
  setEffectSimulateSpace();
}

void BattleShip2::StopAttack() { StopAllAttackGunType1(); }

// The base controller has pure virtual members and cannot be created, so only the two concrete
// ships are registered.
SW_COMPONENT(BattleShip1);
SW_COMPONENT(BattleShip2);

}  // namespace sw::KZV::App::Enemys
