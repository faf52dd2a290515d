#include "bosses/campaign/boss6/boss6_missile_lines.hpp"

#include "bosses/campaign/common/boss_aim.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "platform/engine.hpp"

namespace sw {

SW_COMPONENT(Boss6_RepresentMissile);
SW_COMPONENT(Boss6_OrientLine);

namespace {

constexpr float kEdgeX = 5, kEdgeY = 6;  // world units from the centre

bool Coin() { return Random::Range(0, 2) == 1; }

}  // namespace

Vec2 Boss6_RepresentMissile::getRandomPos() {
  const bool topOrBottom = Coin(), positive = Coin();
  if (topOrBottom) return {Random::Range(-kEdgeX, kEdgeX), positive ? kEdgeY : -kEdgeY};
  return {positive ? kEdgeX : -kEdgeX, Random::Range(-kEdgeY, kEdgeY)};
}

// ---- Decoy.

void Boss6_RepresentMissile::Describe(Fields& f) { f("decay", decay)("v_target", v_target)("orientLine", orientLine); }

void Boss6_RepresentMissile::OnWake() {
  m_transform = Ref<Transform>(&transform());
  m_rigid = Ref<Body>(&Require<Body>());
}

void Boss6_RepresentMissile::OnEnable() { StartRoutine(Steer()); }

void Boss6_RepresentMissile::OnDisable() { StopAllRoutines(); }

// Steering turns the down axis toward the point: the cross product of the way there and the up axis.
void Boss6_RepresentMissile::SteerStep(float& left) {
  speed += kSpeedStep;
  SteerTail(*m_rigid, *m_transform, v_target, homingPower, speed);
  left -= Time::delta();
}

Routine Boss6_RepresentMissile::Steer() {
  homingPower = Random::Range(kMinHoming, kMaxHoming);
  speed = 0;
  float left = kSteerSeconds;
  SteerStep(left);
  while (left > 0) {
    co_await NextFrame();
    // A paused game holds the decoy as it is: the speed grows by frames, not by seconds.
    if (Time::scale() > 0) SteerStep(left);
  }
  m_rigid->SetAngularVelocity(0);
  co_await Seconds(decay);
  Pool::Spawn(orientLine, getRandomPos(), 0);
  Pool::Despawn(object());
}

// ---- Warning line.

void Boss6_OrientLine::Describe(Fields& f) { f("prafab_missile", prafab_missile)("limitAngle", limitAngle); }

void Boss6_OrientLine::OnWake() { m_target = Ref<Transform>(PlayerTransform()); }

void Boss6_OrientLine::OnEnable() {
  transform().SetPosition(getRandomPos());
  if (!m_target) m_target = Ref<Transform>(PlayerTransform());
  // Without a ship to aim at, the line points across the middle of the screen.
  const Vec2 aim = m_target ? m_target->position() : Vec2{0, 0};
  const float r = Random::Range(-limitAngle, limitAngle);
  transform().SetRotation(BossAim::DownAt(transform().position(), aim) + r);
  StartRoutine(Launch());
}

void Boss6_OrientLine::OnDisable() { StopAllRoutines(); }

Routine Boss6_OrientLine::Launch() {
  co_await Seconds(kWarnSeconds);
  Pool::Spawn(prafab_missile, transform().position(), transform().rotation());
  Pool::Despawn(object());
}

}  // namespace sw
