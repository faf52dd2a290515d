// What the weapons of boss 5 share: the part's health and collider, the two break reports to the body, the burn
// of a broken part and the turn toward the player's ship.
#pragma once

#include <vector>

#include "bosses/campaign/common/boss_part_health.hpp"

namespace sw::Boss4::Manager {

class Boss5_HealthManager;

// The base of the boss-5 weapons: each sits on a breakable part beside its Boss5_HealthManager and listens to
// it. A break stops the weapon and tells the body at once; the body's return from its tilt tells it again.
class Boss5Part : public Component, public IBoss4 {
 public:
  void OnFire() override {}
  void OnDestroyWeapon() override;
  // The part's burn: switched off at the next re-entry, or left showing with its particles stopped.
  void DeactiveBurnEffect();
  void StopBurnEffect();

  Ref<Boss5_HealthManager> healthManager;
  Ref<Collider> m_collider;

 protected:
  void OnWake() override;
  // Opens the part to damage and turns its collider on.
  void Open();
  // Turns the collider off and tells the body of the loss.
  void ReportLoss();

  // Every frame until stopped: turns `turned` so that its down axis points at the player's ship, eased by `rate`
  // a second and held within `limit` degrees (0 for no limit); `followers` take the same angle. Waits while the
  // ship is missing and holds still while time stands.
  static Routine rotateFollowPlayer(Ref<Transform> turned, float limit, float rate,
                                    std::vector<Ref<Transform>> followers = {});
};

}  // namespace sw::Boss4::Manager
