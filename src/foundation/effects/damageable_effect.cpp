#include "foundation/effects/damageable_effect.hpp"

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

Routine DamageableEffect::PourGold() {
  auto health = BattleLinks::Get().enemyHealth;
  if (!health) co_return;
  float maxTime = kGoldSteps;
  float amplitude = health(object()) / kGoldSteps;
  for (;;) {
    float now = health(object());
    if (now <= 0) co_return;
    float remaining = now / amplitude;
    if (maxTime > remaining) {
      int groups = RoundToInt(maxTime - remaining);
      auto& spawn = BattleLinks::Get().spawnGolds;
      for (int i = 0; spawn && i < groups; ++i) spawn(transform().position(), kGoldKind, kGoldMin, kGoldMax);
      maxTime = remaining;
    }
    co_await Seconds(kGoldCheckSeconds);
  }
}

SW_COMPONENT(DamageableEffect);

}  // namespace sw
