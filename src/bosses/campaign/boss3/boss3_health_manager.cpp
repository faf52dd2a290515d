#include "bosses/campaign/boss3/boss3_health_manager.hpp"

#include "battle/enemy/enemy_links.hpp"
#include "battle/pickups/item_manager.hpp"
#include "bosses/campaign/boss3/boss3_controller.hpp"
#include "bosses/campaign/boss3/boss3_weapons.hpp"
#include "bosses/campaign/common/boss_endless.hpp"
#include "bosses/campaign/common/boss_part_gold.hpp"
#include "bosses/campaign/common/boss_util.hpp"
#include "foundation/data/general_data.hpp"
#include "foundation/effects/camera_shake.hpp"
#include "foundation/state/static_variable.hpp"
#include "foundation/state/tags.hpp"
#include "platform/engine.hpp"

namespace sw {

SW_COMPONENT(Boss3HealthManager);

void Boss3HealthManager::Describe(Fields& f) {
  HealthManager::Describe(f);
  f("BaseHealth", BaseHealth)("CollisionSignalAnimator", CollisionSignalAnimator, kOptional)(
      "CollisionSignal", CollisionSignal, kOptional)("burnEffect", burnEffect, kOptional);
  f("m_controller", m_controller, kOptional)("isHurt", isHurt)("iCheckState", iCheckState)("isDisable", isDisable)(
      "ratioHealth", ratioHealth);
}

int Boss3HealthManager::StartHealthFor(int baseHealth, int level, int difficulty, bool endless, float ratio,
                                       float secondsIntoLevel) {
  if (endless) return RoundToInt(ratio * (BossEndless::Factor(secondsIntoLevel) * kEndlessBase));
  // The parts take the body's factors on hard and crazy.
  return Boss3Controller::DifficultyHealth(BossUtil::adjustHealthGun(baseHealth, level, difficulty), difficulty);
}

void Boss3HealthManager::OnWake() {
  for (Transform* t = transform().parent(); t && !m_controller; t = t->parent())
    m_controller = Ref<Boss3Controller>(t->object().Get<Boss3Controller>());
  m_collider = Ref<Collider>(Get<Collider>());
  if (healthbar) healthBar_tranform = Ref<Transform>(HealthBar::FillOf(*healthbar));
  if (!CollisionSignal) {
    if (!CollisionSignalAnimator) CollisionSignalAnimator = Ref<Animator>(Get<Animator>());
    if (transform().childCount() > 0) CollisionSignal = Ref<Object>(&transform().child(0).object());
  }
  hashCollision = AnimationHash("Collision");
  const float seconds = BossEndless::SecondsIntoLevel();
  BaseHealth = StartHealthFor(BaseHealth, StaticVariable::Selected_Level, StaticVariable::Choose_difficultly,
                              StaticVariable::playmode() == PlayMode::ENDLESS, ratioHealth, seconds);
  health = BaseHealth;
  StartHealth = static_cast<float>(BaseHealth);
}

void Boss3HealthManager::OnStart() { HealthBar::Refill(healthBar_tranform.get()); }

void Boss3HealthManager::DecreaHealth(int damage) {
  HealthManager::DecreaHealth(damage);
  if (!isHurt) return;
  if (healthbar && !healthbar->object().activeSelf()) healthbar->object().SetActive(true);
  if (CollisionSignal && !CollisionSignal->activeSelf() && CollisionSignalAnimator)
    CollisionSignalAnimator->Play(hashCollision, 0, 0);
  health -= damage;
  if (healthBar_tranform) healthBar_tranform->SetLocalScale({static_cast<float>(health) / StartHealth, 1});
  if (health > 0) return;
  PartLoss();
}

void Boss3HealthManager::PartLoss() {
  isHurt = false;
  if (healthbar) healthbar->object().SetActive(false);
  if (burnEffect) burnEffect->SetActive(true);
  if (CameraShake* camera = CameraShake::instance.get()) camera->Shake();
  const Vec2 at = transform().position();
  EnemyLinks::Explosion(Tags::Explosion_Medium, at);
  if (GeneralData* hub = GeneralData::instance.get()) {
    BossPartGold::Pay(*hub, at, StaticVariable::Choose_difficultly);
    using Type = ItemManager::ItemType;
    const std::string& n = object().name();
    if (n == GUN_NAME || n == CANNON_2_NAME)
      hub->SpawnItems(at, static_cast<int>(Type::health));
    else if (n == CANNON_NAME)
      hub->SpawnItems(at, static_cast<int>(Type::shield));
  }
  EnemyLinks::AddScore(kLossScore);
  if (Boss3Controller* body = m_controller.get()) {
    body->AddForceEffect();
    body->CheckAllGun(iCheckState);
  }
  if (const auto& remove = EnemyLinks::Get().removeTarget) remove(transform());
  if (isDisable) {
    object().SetActive(false);
    return;
  }
  if (Collider* c = m_collider.get()) c->SetEnabled(false);
  if (MainCannon1Boss3* cannon = Get<MainCannon1Boss3>()) cannon->StopFire();
}

}  // namespace sw
