/*
 * Passes a hit on to listeners and offers stateless bar helpers that work on transforms kept by
 * their callers. FillOf finds the fill that a caller then hands to Show and Refill, and both skip
 * a null one.
 */
#include "battle/damage/health_manager.hpp"

namespace sw {

void HealthManager::Describe(Fields& f) {
  f("health", health)("healthbar", healthbar, kOptional)("HideHealthBar", HideHealthBar);
}

void HealthManager::DecreaHealth(int damage) { onHitBullet.Invoke(damage); }

Transform* HealthBar::FillOf(Transform& root) {
  if (root.childCount() == 0 || root.child(0).childCount() == 0) return nullptr;
  return &root.child(0).child(0);
}

void HealthBar::Show(Transform& root, Transform* fill, float health, float startHealth) {
  if (!root.object().activeSelf()) root.object().SetActive(true);
  // 60 health of 120 gives an x scale of 0.5; startHealth must not be 0.
  if (fill) fill->SetLocalScale({health / startHealth, 1});
}

void HealthBar::Hide(Transform& root) { root.object().SetActive(false); }

bool HealthBar::Shown(const Transform& root) { return root.object().activeSelf(); }

void HealthBar::Refill(Transform* fill) {
  if (fill) fill->SetLocalScale({1, 1});
}

void HealthBar::KeepUpright(Transform& root) {
  if (Shown(root)) root.SetRotation(0);
}

SW_COMPONENT(HealthManager);

}  // namespace sw
