/*
 * Answers hits with a colour flash in place of damage, copying the authored look into the flash
 * helper before using it.
 */
#include "bosses/campaign/tutorial/boss_onboarding_health_manager.hpp"

#include "platform/engine.hpp"
#include "platform/render/scene/sprite.hpp"

namespace sw::Boss4::Manager {

SW_COMPONENT(BOSS_Onboarding_HealthManager);

void BOSS_Onboarding_HealthManager::Describe(Fields& f) {
  HealthManager::Describe(f);
  f("_renderer", _renderer)("InColor", InColor)("OutColor", OutColor)("transitionInDuration", transitionInDuration)(
      "transitionOutDuration", transitionOutDuration);
}

void BOSS_Onboarding_HealthManager::DecreaHealth(int) {
  // Hits during a flash are dropped, so rapid fire does not keep restarting it.
  if (!flash_.done()) return;
  flash_.renderers = _renderer;
  flash_.InColor = InColor;
  flash_.OutColor = OutColor;
  flash_.transitionInDuration = transitionInDuration;
  flash_.transitionOutDuration = transitionOutDuration;
  StopAllRoutines();
  flash_.Start(*this);
}

// A flash cut short by the boss going away leaves its sprites at rest, not lit.
void BOSS_Onboarding_HealthManager::OnDisable() {
  // Copied again because the boss may go away before any hit has filled the helper.
  flash_.renderers = _renderer;
  flash_.OutColor = OutColor;
  flash_.Rest();
}

}  // namespace sw::Boss4::Manager
