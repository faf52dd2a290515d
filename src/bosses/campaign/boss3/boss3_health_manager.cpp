/*
 * Works out a weapon part's health once at wake, then passes each hit to the listeners and on to
 * the shared part logic, which asks TakesHits whether the part is open. The rule table sets the
 * steps of a loss, and the overrides here fill in the pickup, the report to the boss body and the
 * shutdown. Arming sets isHurt and the loss clears it.
 */
#include "bosses/campaign/boss3/boss3_health_manager.hpp"

#include "battle/enemy/enemy_links.hpp"
#include "battle/pickups/item_manager.hpp"
#include "bosses/campaign/boss3/boss3_controller.hpp"
#include "bosses/campaign/boss3/boss3_weapons.hpp"
#include "bosses/campaign/common/boss_endless.hpp"
#include "bosses/campaign/common/boss_util.hpp"
#include "foundation/data/general_data.hpp"
#include "foundation/state/static_variable.hpp"
#include "foundation/state/tags.hpp"
#include "platform/engine.hpp"

namespace sw {

SW_COMPONENT(Boss3HealthManager);

const BossPartRule Boss3HealthManager::kRule = [] {
  using Step = BossPartRule::Step;
  BossPartRule r;
  // Disarm stays last because it may deactivate this object, while earlier steps still use its
  // name, its position and its link to the body.
  r.Order({Step::Burn, Step::Shake, Step::Blast, Step::Gold, Step::Item, Step::Score, Step::Boss, Step::Unlist,
           Step::Disarm});
  r.blast = Tags::Explosion_Medium;
  r.gold = BossPartRule::kPartLossGold;
  r.score = kLossScore;
  return r;
}();

void Boss3HealthManager::Describe(Fields& f) {
  HealthManager::Describe(f);
  f("BaseHealth", BaseHealth)("CollisionSignalAnimator", CollisionSignalAnimator, kOptional)(
      "CollisionSignal", CollisionSignal, kOptional)("burnEffect", burnEffect, kOptional);
  f("m_controller", m_controller, kOptional)("isHurt", isHurt)("iCheckState", iCheckState)("isDisable", isDisable)(
      "ratioHealth", ratioHealth);
}

// The endless mode ignores base health, level and difficulty: ratio 0.5 and factor 1.5 give 13500.
// In the campaign a part cut to 10000 starts with 15000 on difficulty 1 and 22000 on 2.
int Boss3HealthManager::StartHealthFor(int baseHealth, int level, int difficulty, bool endless, float ratio,
                                       float secondsIntoLevel) {
  if (endless) return RoundToInt(ratio * (BossEndless::Factor(secondsIntoLevel) * kEndlessBase));
  // The parts take the body's factors on hard and crazy.
  return Boss3Controller::DifficultyHealth(BossUtil::adjustHealthGun(baseHealth, level, difficulty), difficulty);
}

void Boss3HealthManager::OnWake() {
  // Takes the nearest controller above this part; one already set in the fields is kept.
  for (Transform* t = transform().parent(); t && !m_controller; t = t->parent())
    m_controller = Ref<Boss3Controller>(t->object().Get<Boss3Controller>());
  m_collider = Ref<Collider>(Get<Collider>());
  FindFill(false);
  if (!CollisionSignal) {
    if (!CollisionSignalAnimator) CollisionSignalAnimator = Ref<Animator>(Get<Animator>());
    if (transform().childCount() > 0) CollisionSignal = Ref<Object>(&transform().child(0).object());
  }
  hashCollision = AnimationHash("Collision");
  const float seconds = BossEndless::SecondsIntoLevel();
  // BaseHealth is both input and output: the authored value goes in and the start health replaces
  // it. A second run would apply the cut and the factor twice.
  BaseHealth = StartHealthFor(BaseHealth, StaticVariable::Selected_Level, CurrentDifficulty(),
                              StaticVariable::playmode() == PlayMode::ENDLESS, ratioHealth, seconds);
  health = BaseHealth;
  StartHealth = static_cast<float>(BaseHealth);
}

void Boss3HealthManager::OnStart() { HealthBar::Refill(healthBar_tranform.get()); }

void Boss3HealthManager::DecreaHealth(int damage) {
  HealthManager::DecreaHealth(damage);  // the listeners hear every hit, even on a closed part
  Hit(damage);
}

void Boss3HealthManager::Flash() {
  if (CollisionSignal && !CollisionSignal->activeSelf() && CollisionSignalAnimator)
    CollisionSignalAnimator->Play(hashCollision, 0, 0);
}

// The part closes at its loss; its weapon may open it again (Boss3HealthManager's weapons restart it).
bool Boss3HealthManager::Latch() {
  isHurt = false;
  return true;
}

void Boss3HealthManager::Item(Vec2 at) {
  GeneralData* hub = GeneralData::instance.get();
  if (!hub) return;
  using Type = ItemManager::ItemType;
  const std::string& n = object().name();
  // The match is on the exact object name, so renaming a part silently loses its pickup; other
  // names earn none.
  if (n == GUN_NAME || n == CANNON_2_NAME)
    hub->SpawnItems(at, static_cast<int>(Type::health));
  else if (n == CANNON_NAME)
    hub->SpawnItems(at, static_cast<int>(Type::shield));
}

// iCheckState is the weapon group CheckAllGun counts. A part left at the default 0 still kicks the
// body but matches no group, so its loss moves no state on.
void Boss3HealthManager::BossStep() {
  if (Boss3Controller* body = m_controller.get()) {
    body->AddForceEffect();
    body->CheckAllGun(iCheckState);
  }
}

void Boss3HealthManager::Disarm() {
  // A hidden pod also fails the controller's Ready check, so it isn't started again. A wreck stays
  // active, so its main cannon has to be stopped explicitly below.
  if (isDisable) {
    object().SetActive(false);
    return;
  }
  BossPart::Disarm();
  if (MainCannon1Boss3* cannon = Get<MainCannon1Boss3>()) cannon->StopFire();
}

}  // namespace sw
