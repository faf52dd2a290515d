// The damage contract: everything in a battle that can be hit takes its damage through this component.
#pragma once

#include "battle/recipes/callback_list.hpp"

namespace sw {

// What can be hit: the ships, enemies and their parts, boss parts, boxes. A damage source never changes a
// target's health itself; it calls DecreaHealth, and each kind of target decides in its override what a hit
// means. The base forwards the damage to its listeners, so a boss can take the damage of a plain part.
class HealthManager : public Component {
 public:
  // Listeners of a hit: the damage.
  using delegateHitBullet = CallbackList<int>;

  void Describe(Fields& f) override;

  // Takes a hit. The base calls the onHitBullet listeners with the damage and never changes `health`.
  virtual void DecreaHealth(int damage);

  int health = 100;            // may go below 0
  Ref<Transform> healthbar;    // the bar's root, shown and hidden
  bool HideHealthBar = false;  // the override never touches the bar
  delegateHitBullet onHitBullet;
};

// The health-bar convention of everything that shows a bar: the root is shown on a hit, the fill (the root's
// first child's first child) is scaled across by health over start health, and the bar stays upright.
struct HealthBar {
  // The fill of a bar root, or null when the root has no such grandchild.
  static Transform* FillOf(Transform& root);
  // Shows the root if hidden and scales the fill to health / start health (a float division).
  static void Show(Transform& root, Transform* fill, float health, float startHealth);
  static void Hide(Transform& root);
  static bool Shown(const Transform& root);
  // Back to a full bar.
  static void Refill(Transform* fill);
  // Keeps a shown bar level whatever its owner's turn.
  static void KeepUpright(Transform& root);
};

}  // namespace sw
