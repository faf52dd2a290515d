/*
 * Moves the ship along its entry path and then along the main paths in order, each path's
 * completion callback starting the next. Damage arrives separately through DecreaHealth, which
 * updates the bar and, once health runs out, calls the level-failed hook, spawns an explosion and
 * despawns the ship.
 */
#include "battle/support/protect_ship.hpp"

#include "battle/support/support_links.hpp"
#include "foundation/data/general_data.hpp"
#include "foundation/state/tags.hpp"

namespace sw {

SW_COMPONENT(ProtectShip);

void ProtectShip::Describe(Fields& f) {
  HealthManager::Describe(f);
  f("orbitAppear", orbitAppear)("mainOrbit", mainOrbit)("StartHealth", StartHealth);
  f("appearDuration", appearDuration)("appearBySpeed", appearBySpeed);
  f("mainOrbitDuration", mainOrbitDuration)("mainOrbitBySpeed", mainOrbitBySpeed);
}

void ProtectShip::OnWake() {
  if (!instance) instance = *this;
  if (healthbar)
    if (Transform* fill = HealthBar::FillOf(*healthbar)) healthBar_tranform = *fill;
}

void ProtectShip::OnEnable() {
  StartHealth = 500;
  cntMainOrbit = static_cast<int>(mainOrbit.size());
  // The collider stays off during the entry and comes back in the callback, just before the first
  // main path.
  if (Collider* collider = Get<Collider>()) collider->SetEnabled(false);
  orbitAppear->Follow(transform(), appearDuration, appearBySpeed).OnDone(*this, [this] {
    if (Collider* collider = Get<Collider>()) collider->SetEnabled(true);
    StartPath(0);
  });
}

void ProtectShip::StartPath(int i) {
  // Ends the chain: after the last path no further one is started.
  if (i >= cntMainOrbit) return;
  auto at = static_cast<size_t>(i);
  // Paths without an entry of their own borrow the entry path's value: with three paths and
  // durations {4, 2}, the third uses appearDuration.
  float amount = at < mainOrbitDuration.size() ? mainOrbitDuration[at] : appearDuration;
  mainOrbit[at]->Follow(transform(), amount, mainOrbitBySpeed).OnDone(*this, [this, i] { StartPath(i + 1); });
}

void ProtectShip::DecreaHealth(int damage) {
  health -= damage;
  if (HideHealthBar) return;
  if (healthbar) HealthBar::Show(*healthbar, healthBar_tranform.get(), static_cast<float>(health), StartHealth);
  if (health > 0) return;
  if (healthbar) HealthBar::Hide(*healthbar);
  if (SupportLinks::levelFailed) SupportLinks::levelFailed();
  if (GeneralData::instance) GeneralData::instance->SpawnExplosion(Tags::Explosion_Medium, transform().position());
  Pool::Despawn(object());
}

}  // namespace sw
