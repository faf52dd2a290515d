/*
 * Handles two level obstacles through their trigger contacts; either deals 1000 damage to an
 * object tagged Player through the shared Crush helper. The metal block keeps no health and takes
 * bullets out of play with a spark. The door counts down its own health in DecreaHealth, which
 * only marks a hit for OnFrame to turn into a flash.
 */
#include "enemies/hazards/obstacles.hpp"

#include "battle/enemy/enemy_links.hpp"
#include "foundation/data/general_data.hpp"
#include "foundation/effects/sweep.hpp"
#include "platform/render/scene/sprite.hpp"

namespace sw {

namespace {
void Crush(const Collider& other, int damage) {
  if (!other.object().CompareTag("Player")) return;
  if (HealthManager* ship = EnemyLinks::Player()) ship->DecreaHealth(damage);
}
}  // namespace

namespace KZV::App::Enemys {

void MetalBlockController::Describe(Fields& f) {
  f("prefab_spark", prefab_spark)("IsIgnoreBulletEnemy", IsIgnoreBulletEnemy);
}

void MetalBlockController::OnTriggerEnter(Collider& other) {
  Object& o = other.object();
  // Enemy bullets let through by the flag fall to Crush, whose tag test turns them away.
  if (o.CompareTag("bullet_player") || (o.CompareTag("bullet_enemy") && !IsIgnoreBulletEnemy)) {
    Pool::Spawn(prefab_spark, o.transform().position(), 0);
    SweepAway(o);
    return;
  }
  Crush(other, kCrush);
}

SW_COMPONENT(MetalBlockController);

}  // namespace KZV::App::Enemys

void TheDoorController::Describe(Fields& f) {
  HealthManager::Describe(f);
  f("prefabExplosion", prefabExplosion)("DefColor", DefColor)("FlashColor", FlashColor);
}

void TheDoorController::OnWake() {
  if (Transform* t = transform().FindDeep(kRendererName))
    if (Sprite* s = t->object().Get<Sprite>()) m_render = *s;
}

void TheDoorController::OnStart() {
  health = RoundToInt(kHealthFactor * static_cast<float>(GeneralData::BaseHealthEnemy));
}

void TheDoorController::DecreaHealth(int damage) {
  damaged = true;
  health -= damage;
  if (health > 0) return;
  Pool::Spawn(prefabExplosion, transform().position(), 0);
  object().SetActive(false);
}

void TheDoorController::OnFrame() {
  elapsedTime -= Time::delta();
  Sprite* s = m_render.get();
  if (s) s->additive = Color::Lerp(s->additive, DefColor, kSettle);
  if (!damaged) return;
  // Cleared even while the countdown runs, so a hit in that time is dropped, not flashed late:
  // after a flash, a hit 0.2 s on shows nothing, one 0.4 s on flashes.
  damaged = false;
  if (elapsedTime <= 0) {
    if (s) s->additive = FlashColor;
    elapsedTime = EFFECT_MAGNITUDE;
  }
}

void TheDoorController::OnTriggerEnter(Collider& other) { Crush(other, kCrush); }

SW_COMPONENT(TheDoorController);

}  // namespace sw
