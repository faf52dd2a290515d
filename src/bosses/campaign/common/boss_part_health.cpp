/*
 * Sets a part's start health on waking and supplies the hooks that the hit recipe of BossPart
 * calls. DecreaHealth enters Hit, which asks TakesHits, runs Flash and, at 0 or less, goes through
 * Latch to Broke, where the pay runs before the listener is told. The flag isHurt links these
 * steps: true means open to damage, a break clears it and Arm sets it again.
 */
#include "bosses/campaign/common/boss_part_health.hpp"

#include "battle/enemy/enemy_links.hpp"
#include "battle/pickups/item_manager.hpp"
#include "bosses/campaign/common/boss_endless.hpp"
#include "bosses/campaign/common/boss_util.hpp"
#include "foundation/data/general_data.hpp"
#include "foundation/state/static_variable.hpp"
#include "foundation/state/tags.hpp"
#include "platform/engine.hpp"

namespace sw::Boss4::Manager {

SW_COMPONENT(Boss4_HealthManager);
SW_COMPONENT(Boss6_HealthManager);

BossPartRule BossPartHealth::PartBreakRule() {
  using Step = BossPartRule::Step;
  BossPartRule r;
  // There is no Disarm step, so the collider stays on after a break and isHurt alone turns later
  // hits away.
  r.Order({Step::Shake, Step::Burn, Step::Blast, Step::Boss, Step::Item, Step::Gold});
  r.blast = Tags::Explosion_Medium;
  r.gold = BossPartRule::kPartLossGold;
  return r;
}

const BossPartRule BossPartHealth::kRule = PartBreakRule();
const BossPartRule Boss6_HealthManager::kRule = [] {
  BossPartRule r = PartBreakRule();
  r.keepBarLevel = true;
  return r;
}();

void BossPartHealth::Describe(Fields& f) {
  HealthManager::Describe(f);
  f("_renderer", _renderer)("InColor", InColor)("OutColor", OutColor)("transitionInDuration", transitionInDuration)(
      "transitionOutDuration", transitionOutDuration)("BaseHealth", BaseHealth)("isHurt", isHurt)(
      "bSpawnHealth", bSpawnHealth)("_burnEffect", _burnEffect, kOptional)("ratioHealth", ratioHealth);
}

void BossPartHealth::OnWake() {
  FindFill(true);
  // The result replaces the authored BaseHealth, which CalculateHealth may read, so this must run
  // once: 1000 in boss 4's arena becomes 3000, and a second pass would make it 9000.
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
  // With ratioHealth 0.5 at 100 seconds the growth factor is 4, giving 0.5 x 4 x 18000 = 36000.
  return RoundToInt(ratioHealth * BossEndless::Factor(secondsIntoLevel) * kEndlessBase);
}

int BossPartHealth::CutHealth() const {
  const int h = BossUtil::adjustHealthGun(BaseHealth, StaticVariable::Selected_Level, CurrentDifficulty());
  float factor = 1;
  // Normal, and a difficulty outside 0 to 2, keep the cut health as it is.
  if (!kFactor.CopyCurrent(factor) || factor == 1) return h;
  // The fraction is dropped: a cut health of 1001 on hard comes to 1501.5 and starts as 1501.
  return static_cast<int>(static_cast<float>(h) * factor);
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

void BossPartHealth::DecreaHealth(int damage) { Hit(damage); }

void BossPartHealth::Flash() {
  // A hit during a running flash lets it finish, so rapid fire does not keep restarting it.
  if (!flash_.done()) return;
  StopAllRoutines();  // the flash is this component's only routine
  flash_.Start(*this);
}

bool BossPartHealth::Latch() {
  // This returns true on each call; the break happens once because Hit checks isHurt, through
  // TakesHits, before it gets here.
  isHurt = false;
  return true;
}

void BossPartHealth::Broke() {
  if (!WeaponListesner) return;
  HideBar();
  Pay();
  TellListener();
}

void BossPartHealth::Item(Vec2 at) {
  GeneralData* hub = GeneralData::instance.get();
  if (!hub) return;
  if (bSpawnHealth)
    hub->SpawnItems(at, static_cast<int>(ItemManager::ItemType::health));
  else if (Random::Range(0, 100) < kItemChance)
    SpawnRandomItem();
}

void BossPartHealth::SpawnRandomItem() {
  // Item has already checked that the hub exists, so it is dereferenced directly.
  GeneralData& hub = *GeneralData::instance;
  using Type = ItemManager::ItemType;
  auto pick = [](const std::vector<int>& ids) {
    return ids.empty() ? -1 : ids[Random::Range(0, static_cast<int>(ids.size()))];
  };
  int index = -1;
  // The upper bound is exclusive, so the draw is 1 to 5 and the default case stands for 5.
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
  // An empty list yields -1 and ends here without a drop, as does an id beyond the prefabs.
  if (index < 0 || index >= static_cast<int>(hub.ListItemPrefabs.size())) return;
  const Vec2 at = transform().position();
  Pool::Spawn(hub.ListItemPrefabs[static_cast<size_t>(index)],
              {at.x + Random::Range(-1.f, 1.f), at.y + Random::Range(-1.f, 1.f)}, 0);
}

}  // namespace sw::Boss4::Manager
