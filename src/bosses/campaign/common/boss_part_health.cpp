#include "bosses/campaign/common/boss_part_health.hpp"

#include "battle/enemy/enemy_links.hpp"
#include "battle/pickups/item_manager.hpp"
#include "bosses/campaign/common/boss_endless.hpp"
#include "bosses/campaign/common/boss_part_gold.hpp"
#include "bosses/campaign/common/boss_util.hpp"
#include "foundation/data/general_data.hpp"
#include "foundation/effects/camera_shake.hpp"
#include "foundation/state/static_variable.hpp"
#include "foundation/state/tags.hpp"
#include "platform/engine.hpp"

namespace sw::Boss4::Manager {

SW_COMPONENT(Boss4_HealthManager);
SW_COMPONENT(Boss6_HealthManager);

void BossPartHealth::Describe(Fields& f) {
  HealthManager::Describe(f);
  f("_renderer", _renderer)("InColor", InColor)("OutColor", OutColor)("transitionInDuration", transitionInDuration)(
      "transitionOutDuration", transitionOutDuration)("BaseHealth", BaseHealth)("isHurt", isHurt)(
      "bSpawnHealth", bSpawnHealth)("_burnEffect", _burnEffect, kOptional)("ratioHealth", ratioHealth);
}

void BossPartHealth::OnWake() {
  if (!healthbar) throw ContentError(object().name(), 0, "a boss part needs its health bar");
  healthBar_tranform = HealthBar::FillOf(*healthbar);
  health = BaseHealth = CalculateHealth();
  StartHealth = static_cast<float>(health);
  flash_.renderers = _renderer;
  flash_.InColor = InColor;
  flash_.OutColor = OutColor;
  flash_.transitionInDuration = transitionInDuration;
  flash_.transitionOutDuration = transitionOutDuration;
}

void BossPartHealth::OnStart() { HealthBar::Refill(healthBar_tranform.get()); }

void BossPartHealth::OnDisable() {
  flash_.renderers = _renderer;
  flash_.OutColor = OutColor;
  flash_.Rest();
}

int BossPartHealth::EndlessHealth(float secondsIntoLevel) const {
  return RoundToInt(ratioHealth * BossEndless::Factor(secondsIntoLevel) * kEndlessBase);
}

int BossPartHealth::CutHealth() const {
  const int h =
      BossUtil::adjustHealthGun(BaseHealth, StaticVariable::Selected_Level, StaticVariable::Choose_difficultly);
  switch (StaticVariable::Choose_difficultly) {
    case 1:
      return static_cast<int>(static_cast<float>(h) * kHardFactor);
    case 2:
      return static_cast<int>(static_cast<float>(h) * kCrazyFactor);
    default:
      return h;
  }
}

int BossPartHealth::EndlessArenaOrCut() const {
  if (StaticVariable::playmode() == PlayMode::ENDLESS) return EndlessHealth(BossEndless::SecondsIntoLevel());
  if (StaticVariable::playmode() == PlayMode::ARENA) return BaseHealth * 3;
  return CutHealth();
}

int Boss6_HealthManager::CalculateHealth() {
  const int cut = CutHealth();
  return StaticVariable::playmode() == PlayMode::ENDLESS ? EndlessHealth(BossEndless::SecondsIntoLevel()) : cut;
}

void BossPartHealth::DecreaHealth(int damage) {
  if (!isHurt) return;
  health -= damage;
  Transform& bar = *healthbar;
  if (!bar.object().activeSelf()) bar.object().SetActive(true);
  if (healthBar_tranform) healthBar_tranform->SetLocalScale({static_cast<float>(health) / StartHealth, 1});
  if (flash_.done()) {
    StopAllRoutines();  // the flash is this component's only routine
    flash_.Start(*this);
  }
  if (health > 0) return;
  isHurt = false;
  if (!WeaponListesner) return;  // the part only stops taking damage
  bar.object().SetActive(false);
  DestroyEffect();
  TellListener();
}

void BossPartHealth::DestroyEffect() {
  if (CameraShake* camera = CameraShake::instance.get()) {
    if (breakShake)
      camera->Shake(breakShake->duration, breakShake->magnitude, breakShake->power);
    else
      camera->Shake();
  }
  if (Object* burn = _burnEffect.get()) burn->SetActive(true);
  const Vec2 at = transform().position();
  EnemyLinks::Explosion(Tags::Explosion_Medium, at);
  AfterBlast();
  GeneralData* hub = GeneralData::instance.get();
  if (!hub) return;
  if (bSpawnHealth)
    hub->SpawnItems(at, static_cast<int>(ItemManager::ItemType::health));
  else if (Random::Range(0, 100) < kItemChance)
    SpawnRandomItem();
  BossPartGold::Pay(*hub, at, StaticVariable::Choose_difficultly);
}

void BossPartHealth::SpawnRandomItem() {
  GeneralData& hub = *GeneralData::instance;
  using Type = ItemManager::ItemType;
  auto pick = [](const std::vector<int>& ids) {
    return ids.empty() ? -1 : ids[Random::Range(0, static_cast<int>(ids.size()))];
  };
  int index = -1;
  switch (Random::Range(1, 6)) {
    case 1:
      index = static_cast<int>(Type::health);
      break;
    case 2:
      index = pick(hub.MainShipPossible);
      break;
    case 3:
      index = pick(hub.TinyShipPossible);
      break;
    case 4:
      index = static_cast<int>(Type::upgrade);
      break;
    default:
      index = static_cast<int>(Type::boom);
      break;
  }
  if (index < 0 || index >= static_cast<int>(hub.ListItemPrefabs.size())) return;
  const Vec2 at = transform().position();
  Pool::Spawn(hub.ListItemPrefabs[static_cast<size_t>(index)],
              {at.x + Random::Range(-1.f, 1.f), at.y + Random::Range(-1.f, 1.f)}, 0);
}

}  // namespace sw::Boss4::Manager
