// The carrier that flies an enemy's path so that the bullets parented to it move with the formation.
#pragma once

#include "foundation/scenery/orbit.hpp"
#include "platform/engine.hpp"

namespace sw {

// Spawned by its enemy at the enemy's pose and sent along the enemy's main path; 5 s after the path ends it lets
// its bullets go where they are and is destroyed.
class ParentBulletEnemy : public Component {
 public:
  static constexpr float kRestSeconds = 5;
  // The enemy side's call that starts each carrier it spawns.
  static void InstallLinks();

  void Describe(Fields& f) override { f("_Orbit", _Orbit, kOptional); }
  void StartMove();

  Ref<Orbit> _Orbit;

 protected:
  void OnWake() override;

 private:
  void PreDespawn();
  Routine DelayDespawn(float seconds);
};

}  // namespace sw
