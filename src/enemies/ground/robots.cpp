/*
 * Gives four robots their animations, gun turning and fire patterns on top of a shared base
 * controller. Each StartAttack arms the guns and each StopAttack hands over to LeaveScreen, while
 * the ienumAttack routines loop until they are stopped from outside. Robots 1 and 2 fire from the
 * point that matches the routine's index; robots 3 and 4 ignore the index and use their points
 * together.
 */
#include "enemies/ground/robots.hpp"

#include "battle/enemy/enemy.hpp"
#include "battle/recipes/aim.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw::KZV::App::Enemys {

namespace {

// An index past the end and an unset entry both give null, so callers skip that shot but keep
// their timing.
const Transform* PointAt(const std::vector<Ref<Transform>>& points, size_t index) {
  return index < points.size() ? points[index].get() : nullptr;
}

// Tyre marks stay on the ground: they are drawn in the frame of the robot's carrier.
void PlayTyreMarks(const std::vector<Ref<ParticleSystem>>& marks, Transform* carrier) {
  for (size_t i = 0; i < 2 && i < marks.size(); ++i) {
    ParticleSystem* mark = marks[i].get();
    if (!mark) continue;
    if (carrier) {
      mark->main.simulationSpace = SimulationSpace::Custom;
      mark->main.customSimulationSpace = *carrier;
    }
    mark->Play();
  }
}

}  // namespace

// Robot 1.

void Robot_1_Controller::OnWake() {
  BaseRobotController::OnWake();
  if (m_enemy)
    m_enemy->delegateMoveDone.Add(*this, [this] {
      if (m_animator) m_animator->SetEnabled(false);  // the wheels stop
    });
}

void Robot_1_Controller::setMoveType() { ChooseMoveState("Robot_1_Wheel", "Robot_1_WheelBack"); }

Routine Robot_1_Controller::ie_GunRotate() { return TurnEveryFrame(); }

void Robot_1_Controller::StartAttack() {
  ArmGuns();
  PlayTyreMarks(tireMark, transform().parent());
  ShowLight(true);
}

void Robot_1_Controller::StopAttack() { LeaveScreen(true); }

Routine Robot_1_Controller::ienumAttack(int index) {
  // Even guns fire at 0.5, 3.5 and 6.5 s, odd ones at 2, 5 and 8 s, so with guns of both kinds a
  // shot falls every 1.5 s.
  co_await Seconds(index % 2 == 0 ? kEvenFirstWait : kOddFirstWait);
  for (;;) {
    PlayIfSet(audioShot.get());
    if (const Transform* point = PointAt(FirePoints, static_cast<size_t>(index))) Fire(objPrefabBullet, *point);
    co_await Seconds(kShotGap);
  }
}

// Robot 2.

void Robot_2_Controller::OnWake() {
  BaseRobotController::OnWake();
  hashIdle = AnimationHash("Robot_2_Idle");
  IdleAtPathEnd(hashIdle);
}

void Robot_2_Controller::setMoveType() {
  ChooseMoveState("Robot_2_Walk", "Robot_2_MoveBack");
  hashWalk = hashMove;
}

Routine Robot_2_Controller::ie_GunRotate() { return TurnEveryFrame(); }

void Robot_2_Controller::StartAttack() {
  ArmGuns();
  ShowLight(true);
}

void Robot_2_Controller::StopAttack() { LeaveScreen(true); }

Routine Robot_2_Controller::ienumAttack(int index) {
  co_await Seconds(kFirstWait);
  for (;;) {
    for (int shot = 0; shot < kShots; ++shot) {
      // One jitter is drawn for the whole triple, so it swings as a unit and keeps its shape. With
      // r at 5 the bullets leave at 5, 27 and -17 degrees from the fire point's rotation.
      float r = Random::Range(-kJitter, kJitter);
      PlayIfSet(audioShot.get());
      if (const Transform* point = PointAt(FirePoints, static_cast<size_t>(index))) {
        float g = point->rotation();
        for (float offset : {0.f, kSpread, -kSpread}) Pool::Spawn(objPrefabBullet, point->position(), g + r + offset);
      }
      co_await Seconds(kShotGap);
    }
    // This rest adds to the gap after the third triple, so 3.05 s pass between bursts and a full
    // cycle takes 3.95 s.
    co_await Seconds(kRest);
  }
}

// Robot 3.

void Robot_3_Controller::OnWake() {
  BaseRobotController::OnWake();
  // The hash must be ready before OnEnable, which passes it to EnableStanding.
  hashIdle = AnimationHash("Robot_3_Idle");
  hashWalk = AnimationHash("Robot_3_Walk");
  IdleAtPathEnd(hashIdle);
}

Routine Robot_3_Controller::ie_GunRotate() { return TurnEveryFrame(); }

void Robot_3_Controller::StartAttack() {
  ArmGuns();
  ShowLight(true);
}

void Robot_3_Controller::StopAttack() { LeaveScreen(false); }

// The index is unused: one pass fires from each point that is set, then rests.
Routine Robot_3_Controller::ienumAttack(int) {
  co_await Seconds(kFirstWait);
  for (;;) {
    for (const auto& point : FirePoints) {
      PlayIfSet(audioShot.get());
      if (point) Fire(objPrefabBullet, *point);
    }
    co_await Seconds(kRest);
  }
}

// Robot 4.

void Robot_4_Controller::Describe(Fields& f) {
  BaseRobotController::Describe(f);
  f("MuzzleFlash", MuzzleFlash, kOptional);
}

void Robot_4_Controller::OnWake() {
  BaseRobotController::OnWake();
  hashIdle = AnimationHash("Robot_4_Idle");
  IdleAtPathEnd(hashIdle);
}

Routine Robot_4_Controller::ie_GunRotate() {
  // A stop in the middle of a stream leaves the flag false, so it is set again here to let the
  // mount turn from the start of the next attack.
  isRotate = true;
  for (;;) {
    // The loop keeps running while the mount is held, so ienumAttack can pause and resume the
    // turning through the flag alone.
    if (isRotate) TurnMount();
    co_await NextFrame();
  }
}

void Robot_4_Controller::StartAttack() { ArmGuns(); }

void Robot_4_Controller::StopAttack() { LeaveScreen(false); }

Routine Robot_4_Controller::ienumAttack(int) {
  co_await Seconds(kFirstWait);
  for (;;) {
    // The hold begins before the flash, so the flash already shows the line the stream will take.
    // Flash and stream last about 0.5 s by their waits (0.3 s, then 20 steps of 0.01 s), and the
    // mount is free to turn for the 1.2 s of rest.
    isRotate = false;  // the mount holds its aim for the stream
    if (MuzzleFlash) MuzzleFlash->Play();
    co_await Seconds(kFlash);
    PlayIfSet(audioShot.get());
    for (int i = 0; i < kStream; ++i) {
      // Points beyond the first two are not used; with both set, a stream is 40 bullets.
      for (size_t p = 0; p < 2; ++p)
        if (const Transform* point = PointAt(FirePoints, p)) Fire(objPrefabBullet, *point);
      co_await Seconds(kStreamGap);
    }
    isRotate = true;
    co_await Seconds(kRest);
  }
}

SW_COMPONENT(Robot_1_Controller);
SW_COMPONENT(Robot_2_Controller);
SW_COMPONENT(Robot_3_Controller);
SW_COMPONENT(Robot_4_Controller);

}  // namespace sw::KZV::App::Enemys
