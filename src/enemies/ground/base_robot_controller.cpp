#include "enemies/ground/base_robot_controller.hpp"

#include <algorithm>

#include "battle/enemy/enemy.hpp"
#include "battle/enemy/enemy_links.hpp"
#include "battle/recipes/attack_window.hpp"
#include "enemies/ground/base_tanker_controller.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "foundation/scenery/orbit.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw::KZV::App::Enemys::Base {

namespace {
constexpr float kTurnedRound = 180;  // degrees: the first child of a robot that drives up the screen

void List(Transform& t, bool listed) {
  auto& links = EnemyLinks::Get();
  if (links.removeTarget) links.removeTarget(t);  // then added once
  if (listed && links.addTarget) links.addTarget(t);
}
}  // namespace

void BaseRobotController::Describe(Fields& f) {
  f("m_animator", m_animator, kOptional)("defaultMoveSpeed", defaultMoveSpeed)("rotateSpeed", rotateSpeed);
  f("tireMark", tireMark, kOptional)("LightPoint", LightPoint, kOptional)("containGun", containGun);
  f("FirePoints", FirePoints)("gunChilds", gunChilds)("finalState", finalState);
  f("objPrefabBullet", objPrefabBullet)("audioShot", audioShot, kOptional);
}

void BaseRobotController::OnWake() {
  m_enemy = JoinAttackWindow(*this, &BaseRobotController::StartAttack, &BaseRobotController::StopAttack);
  if (finalState) finalStateCollider = finalState->Get<Collider>();
}

void BaseRobotController::OnEnable() {
  totalgun = 1;
  if (!m_target)
    if (Transform* ship = PlayerTransform()) m_target = *ship;
  if (m_animator) m_animator->SetEnabled(true);
  if (m_enemy && m_enemy->_Orbit) {
    SetMoveSpeedFromPath();
    setMoveType();
  }
  coroutineRotateGuns = StartRoutine(ie_GunRotate());
  coroutineAttacks.assign(gunChilds.size(), {});
}

void BaseRobotController::EnableStanding(int idle) {
  totalgun = 1;
  if (!m_target)
    if (Transform* ship = PlayerTransform()) m_target = *ship;
  if (m_animator) {
    m_animator->SetEnabled(true);
    m_animator->Play(idle, 0, 0);
  }
  coroutineRotateGuns = StartRoutine(ie_GunRotate());
  coroutineAttacks.assign(gunChilds.size(), {});
}

void BaseRobotController::OnStart() {
  SetMoveSpeedFromPath();
  SubscribeBreaks();
  setMoveType();
}

void BaseRobotController::OnDisable() {
  // A robot that goes leaves no gun and no core behind in the target list.
  DisarmAll(true);
}

void BaseRobotController::SubscribeBreaks() {
  auto hear = [this](GunChildEnemy* part) {
    // Once per part for the robot's whole life, so a pooled robot hears each break exactly once.
    if (!part || std::ranges::find(heard_, part) != heard_.end()) return;
    heard_.push_back(part);
    part->delegateGunBreak.Add(*this, [this](GunChildEnemy& broken) { GunBreak(broken); });
  };
  for (auto& gun : gunChilds) hear(gun.get());
  hear(finalState.get());
}

void BaseRobotController::SetMoveSpeedFromPath() {
  if (!m_animator || !m_enemy || !m_enemy->_Orbit || defaultMoveSpeed == 0) return;
  m_animator->speed = m_enemy->_Orbit->MainOrbit.duration / defaultMoveSpeed;
}

void BaseRobotController::ChooseMoveState(const char* front, const char* back) {
  if (!m_enemy || !m_enemy->_Orbit) return;
  const auto& points = m_enemy->_Orbit->MainOrbit.waypoints;
  if (points.empty()) return;
  const char* state = front;
  if (points.front().y <= points.back().y) {
    // Up the screen or level: the robot drives backwards. A robot that later drives down keeps the turn.
    m_moveType = MoveType::MoveBack;
    if (transform().childCount() > 0) transform().child(0).SetLocalRotation(kTurnedRound);
    state = back;
  }
  hashMove = AnimationHash(state);
  if (m_animator) m_animator->Play(hashMove, 0, 0);
}

void BaseRobotController::ArmGuns() {
  if (auto& remove = EnemyLinks::Get().removeTarget) remove(transform());
  if (finalStateCollider) finalStateCollider->SetEnabled(false);
  // The count is the core and each gun armed now, so a robot back on screen does not count its guns twice.
  totalgun = 1;
  int armed = 0;
  for (size_t i = 0; i < gunChilds.size(); ++i) {
    GunChildEnemy* gun = gunChilds[i].get();
    // A broken gun stays silent and off the list when its robot comes back on screen.
    if (!gun || gun->isBreak) continue;
    ++totalgun;
    ++armed;
    StopRoutine(coroutineAttacks[i]);
    coroutineAttacks[i] = StartRoutine(ienumAttack(static_cast<int>(i)));
    gun->insideScreen = true;
    List(gun->transform(), true);
  }
  // Back on screen with every gun already broken: the core is open again.
  if (armed == 0 && finalState && !finalState->isBreak) OpenCore();
}

void BaseRobotController::DisarmAll(bool core) {
  StopRoutine(coroutineRotateGuns);
  for (size_t i = 0; i < gunChilds.size(); ++i) {
    if (i < coroutineAttacks.size()) StopRoutine(coroutineAttacks[i]);
    if (GunChildEnemy* gun = gunChilds[i].get()) {
      gun->insideScreen = false;
      List(gun->transform(), false);
    }
  }
  if (GunChildEnemy* c = finalState.get()) {
    if (core) c->insideScreen = false;
    List(c->transform(), false);
  }
}

void BaseRobotController::LeaveScreen(bool core) {
  DisarmAll(core);
  StartRoutine(delayDestroy());
}

void BaseRobotController::TurnMount() {
  if (containGun) TurretAimStep(*containGun, m_target, tempAngle2bullet, rotateSpeed);
}

Routine BaseRobotController::TurnEveryFrame() {
  for (;;) {
    TurnMount();
    co_await NextFrame();
  }
}

void BaseRobotController::IdleAtPathEnd(int idle) {
  if (!m_enemy) return;
  m_enemy->delegateMoveDone.Add(*this, [this, idle] {
    if (!m_animator) return;
    m_animator->speed = 1;
    m_animator->Play(idle, 0, 0);
  });
}

void BaseRobotController::ShowLight(bool shown) {
  if (LightPoint) LightPoint->SetActive(shown);
}

void BaseRobotController::GunBreak(GunChildEnemy& part) {
  for (size_t i = 0; i < gunChilds.size(); ++i)
    if (gunChilds[i].get() == &part && i < coroutineAttacks.size()) StopRoutine(coroutineAttacks[i]);
  List(part.transform(), false);
  countGunBreak();
}

void BaseRobotController::countGunBreak() { CountBreak(true, true); }

void BaseRobotController::CountBreak(bool stopPath, bool light) {
  int before = totalgun--;
  if (before == 2) {
    if (stopPath) Tween::Kill(transform());
    if (m_animator) m_animator->SetEnabled(false);
    if (light) ShowLight(false);
    OpenCore();
  }
  if (totalgun <= 0)
    if (auto& count = EnemyLinks::Get().countKill) count();
}

void BaseRobotController::OpenCore() {
  StopRoutine(coroutineRotateGuns);
  if (!finalState) return;
  finalState->insideScreen = true;
  List(finalState->transform(), true);
  if (finalStateCollider) finalStateCollider->SetEnabled(true);
}

Routine BaseRobotController::delayDestroy() {
  co_await Seconds(kDespawnDelay);
  Pool::Despawn(object());
}

}  // namespace sw::KZV::App::Enemys::Base
