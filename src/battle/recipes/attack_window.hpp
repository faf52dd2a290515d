// The attack window: an enemy's weapons fire while the enemy touches the screen area and stop when it leaves.
#pragma once

#include "battle/enemy/enemy.hpp"

namespace sw {

// Subscribes a weapon to the Enemy on its own object, once for the object's whole life: `start` when the enemy
// enters the screen area, `stop` when it leaves. Returns that Enemy, or null when the object has none (the
// weapon then gets no window).
template <class C>
Enemy* JoinAttackWindow(C& weapon, void (C::*start)(), void (C::*stop)()) {
  Enemy* enemy = weapon.template Get<Enemy>();
  if (!enemy) return nullptr;
  enemy->delegateStartAttack.Add(weapon, [&weapon, start] { (weapon.*start)(); });
  enemy->delegateStopAttack.Add(weapon, [&weapon, stop] { (weapon.*stop)(); });
  return enemy;
}

// The common form: entering starts one more run of the attack routine; leaving stops every routine of the
// weapon. Disabling the object stops them too.
//
//   void OnWake() override { JoinAttackWindow(*this, &BurstGunner::Attack); }
template <class C>
Enemy* JoinAttackWindow(C& weapon, Routine (C::*attack)()) {
  Enemy* enemy = weapon.template Get<Enemy>();
  if (!enemy) return nullptr;
  enemy->delegateStartAttack.Add(weapon, [&weapon, attack] { weapon.StartRoutine((weapon.*attack)()); });
  enemy->delegateStopAttack.Add(weapon, [&weapon] { weapon.StopAllRoutines(); });
  return enemy;
}

}  // namespace sw
