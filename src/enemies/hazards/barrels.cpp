/*
 * Runs shootable barrels on top of HealthManager. The base class keeps the shared life cycle:
 * waking sets the kind's figures through CaculateParam, enabling resets the barrel and starts the
 * health routine, and the hit that empties its health on screen calls ExplosionEffect once. The
 * subclasses supply the figures and the blast. The TNT blast calls DecreaHealth on others in turn,
 * so one blast can set off another barrel within the same call.
 */
#include "enemies/hazards/barrels.hpp"

#include "battle/enemy/enemy.hpp"
#include "battle/enemy/enemy_links.hpp"
#include "battle/player/base_main_ship.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "foundation/data/general_data.hpp"
#include "foundation/effects/sweep.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/scene/sprite.hpp"

namespace sw::KZV::App::BarrelAffected {

namespace {
constexpr int kTntHealthUp = 9, kOilHealthUp = 2;
constexpr float kTntWreck = 26, kOilWreck = 20;  // seconds
constexpr float kTntShake[] = {1, 0.3f, 0.1f}, kOilShake[] = {0.3f, 0.2f, 0.2f};

// Compares the registered type name exactly, so a component can be found here without its header;
// a derived type with another name does not match.
bool HasComponentNamed(const Object& o, std::string_view name) {
  for (const auto& c : o.components())
    if (c->type() && c->type()->name == name) return true;
  return false;
}
}  // namespace

void BaseBarrelAffected::Describe(Fields& f) {
  HealthManager::Describe(f);
  f("m_renderers", flash.renderers)("time2destroy", time2destroy)("HealthUp", HealthUp);
  f("m_explosion", m_explosion);
}

void BaseBarrelAffected::OnWake() {
  m_collider = Get<Collider>();
  // Runs before OnEnable starts SetHealth, which needs the HealthUp set here.
  CaculateParam();
}

void BaseBarrelAffected::OnEnable() {
  // Undoes what the last explosion left behind, so that the same object can be shot again after it
  // is re-enabled.
  dead = false;
  if (m_collider) m_collider->SetEnabled(true);
  insideScreen = false;
  if (m_explosion) m_explosion->SetActive(false);
  flash.Rest();  // a flash cut short when the barrel was last put away
  StartRoutine(SetHealth());
}

void BaseBarrelAffected::OnDisable() {
  StopAllRoutines();
  flash.Rest();
}

// Waits until the base health is known, since zero would give a barrel that dies at the first hit.
// With base 100 a TNT barrel gets 100 * 9 = 900, and factor 2 makes it 1800. Endless and arena
// replace that figure, so base health and difficulty drop out: endless starts at 9 * 900 = 8100
// and reaches 32400 after 100 seconds, and arena gives 9 * 8500 = 76500.
Routine BaseBarrelAffected::SetHealth() {
  while (GeneralData::BaseHealthEnemy == 0) co_await NextFrame();
  health = GeneralData::BaseHealthEnemy * HealthUp;
  // Normal, and a difficulty outside 0 to 2, keep the health as it is.
  if (float factor = 1; kHealthFactor.CopyCurrent(factor) && factor != 1)
    health = RoundToInt(factor * static_cast<float>(health));
  PlayMode mode = StaticVariable::playmode();
  if (mode == PlayMode::ENDLESS) {
    int b = RoundToInt(static_cast<float>(HealthUp) * kEndlessBase);
    auto& start = EnemyLinks::Get().levelStartTime;
    float t = static_cast<float>(Time::time() - (start ? start() : 0.0));
    health = RoundToInt((1 + kEndlessGrowth * t) * static_cast<float>(b));
  } else if (mode == PlayMode::ARENA) {
    health = RoundToInt(static_cast<float>(HealthUp) * kArenaBase);
  }
}

void BaseBarrelAffected::OnTriggerEnter(Collider& other) {
  if (other.object().layer() != Enemy::kScreenAreaLayer) return;
  insideScreen = true;
  // The countdown starts on entering the screen, not at the explosion: a TNT barrel blown up 10
  // seconds after entering shows its explosion for 16 more.
  StartRoutine(HideWreck());
}

void BaseBarrelAffected::OnTriggerExit(Collider& other) {
  if (other.object().layer() == Enemy::kScreenAreaLayer) insideScreen = false;
}

Routine BaseBarrelAffected::HideWreck() {
  co_await Seconds(time2destroy);
  if (m_explosion) m_explosion->SetActive(false);
}

void BaseBarrelAffected::DecreaHealth(int damage) {
  health -= damage;
  // Off screen a hit still lowers the health, but shows no flash and sets off nothing. A barrel
  // brought to zero out there explodes at its next hit on screen.
  if (!insideScreen) return;
  if (!dead) TakeDamageEffect();
  if (health <= 0 && !dead) {
    // Must be set before ExplosionEffect: a TNT blast can set off a neighbour whose own blast hits
    // this barrel again, and the flag ends that chain.
    dead = true;
    if (m_collider) m_collider->SetEnabled(false);
    ExplosionEffect();
  }
}

void BaseBarrelAffected::TakeDamageEffect() { flash.Start(*this); }

// The TNT barrel.

void TNTBarrel::Describe(Fields& f) {
  BaseBarrelAffected::Describe(f);
  f("radius", radius);
}

void TNTBarrel::OnWake() {
  BaseBarrelAffected::OnWake();
  flash.InColor = {1, 0.2f, 0, 1};
  flash.OutColor = Color::Black();
}

// These values replace whatever the described fields held. The colours are set in OnWake instead,
// after the base has called this.
void TNTBarrel::CaculateParam() {
  HealthUp = kTntHealthUp;
  time2destroy = kTntWreck;
}

void TNTBarrel::ExplosionEffect() {
  ShakeCamera(kTntShake[0], kTntShake[1], kTntShake[2]);
  if (m_explosion) m_explosion->SetActive(true);
  impactBomb();
}

void TNTBarrel::impactBomb() {
  // The results go into this barrel's own array, so a neighbour's blast started inside the loop
  // below does not overwrite the list being walked.
  amount = Physics::OverlapCircle(transform().position(), radius, _results);
  auto* ship = KZV::Ship::MainShip::BaseMainShip::instance.get();
  // With a base damage of 50 each enemy collider found costs its target 300; with no ship present
  // the factor multiplies zero.
  int enemyDamage = kEnemyDamageFactor * (ship ? ship->baseDamageShip : 0);
  for (int i = 0; i < amount; ++i) {
    Collider* c = _results[static_cast<size_t>(i)];
    if (!c) continue;
    Object& o = c->object();
    if (o.CompareTag("enemy")) {
      if (HealthManager* target = o.Get<HealthManager>(); target && target != this) target->DecreaHealth(enemyDamage);
    } else if (o.CompareTag("bullet_enemy")) {
      if (HasComponentNamed(o, kLockWeapon)) break;
      if (o.activeInHierarchy()) SweepAway(o);
    } else if (o.CompareTag("Player")) {
      if (HealthManager* player = EnemyLinks::Player()) player->DecreaHealth(kPlayerDamage);
    }
  }
}

// The oil barrel.

void OilBarrelController::CaculateParam() {
  HealthUp = kOilHealthUp;
  time2destroy = kOilWreck;
  flash.InColor = Color::White();
  flash.OutColor = {0.5f, 0.5f, 0.5f, 1};
}

void OilBarrelController::ExplosionEffect() {
  ShakeCamera(kOilShake[0], kOilShake[1], kOilShake[2]);
  if (m_explosion) m_explosion->SetActive(true);
}

SW_COMPONENT(TNTBarrel);
SW_COMPONENT(OilBarrelController);

}  // namespace sw::KZV::App::BarrelAffected
