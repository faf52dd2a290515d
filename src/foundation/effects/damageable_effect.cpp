/*
 * Turns a dying enemy's lost health into gold and its contacts into flashes. DyingOut raises the
 * flag that lets OnTriggerEnter flash and starts PourGold, which polls the health through the
 * battle's links until none is left. OnDisable clears the flag and the tint for the object's next
 * use.
 */
#include "foundation/effects/damageable_effect.hpp"

#include "foundation/data/general_data.hpp"
#include "foundation/effects/battle_links.hpp"

namespace sw {

void DamageableEffect::Describe(Fields& f) {
  f("m_renderers", flash_.renderers)("InColor", flash_.InColor)("OutColor", flash_.OutColor);
  f("transitionInDuration", flash_.transitionInDuration)("transitionOutDuration", flash_.transitionOutDuration);
}

void DamageableEffect::TakeDamageEffect() { flash_.Start(*this); }

void DamageableEffect::DyingOut() {
  bDyingOut = true;
  if (auto& stop = BattleLinks::Get().stopAllFire) stop(object());
  StartRoutine(PourGold());
}

void DamageableEffect::OnTriggerEnter(Collider&) {
  if (bDyingOut) TakeDamageEffect();
}

void DamageableEffect::OnDisable() {
  bDyingOut = false;
  flash_.Rest();
}

int DamageableEffect::GoldGroupsDue(float& maxTime, float health, float amplitude) {
  // With 300 starting health the amplitude is 10: at 270 left, remaining is 27, so 3 groups are
  // due and maxTime drops from 30 to 27.
  float remaining = health / amplitude;
  if (!(maxTime > remaining)) return 0;
  int groups = RoundToInt(maxTime - remaining);
  maxTime = remaining;
  return groups;
}

Routine DamageableEffect::PourGold() {
  auto health = BattleLinks::Get().enemyHealth;
  if (!health) co_return;
  float maxTime = kGoldSteps;
  float amplitude = health(object()) / kGoldSteps;
  for (;;) {
    float now = health(object());
    // Also ends the routine for a starting health of 0, before the zero amplitude is divided by.
    if (now <= 0) co_return;
    int groups = GoldGroupsDue(maxTime, now, amplitude);
    GeneralData* data = GeneralData::instance.get();
    for (int i = 0; data && i < groups; ++i) data->SpawnGolds(transform().position(), kGoldKind, kGoldMin, kGoldMax);
    co_await Seconds(kGoldCheckSeconds);
  }
}

SW_COMPONENT(DamageableEffect);

}  // namespace sw
