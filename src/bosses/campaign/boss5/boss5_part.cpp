/*
 * Links a boss-5 weapon to the health beside it and to the body. OnWake registers the weapon as
 * that health's listener, after which a break reaches the body twice: first as a loss through
 * ReportLoss, later through OnDestroyWeapon as the moment to update its state. Both reports are
 * dropped when there is no body instance.
 */
#include "bosses/campaign/boss5/boss5_part.hpp"

#include "bosses/campaign/boss5/boss5_controller.hpp"
#include "bosses/campaign/boss5/boss5_health_manager.hpp"
#include "bosses/campaign/common/boss_aim.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "platform/engine.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw::Boss4::Manager {

void Boss5Part::OnWake() {
  healthManager = Get<Boss5_HealthManager>();
  // Open and the burn methods use the health unchecked, so a missing one is refused here.
  if (!healthManager) throw ContentError(object().name(), 0, "a boss-5 weapon needs a Boss5_HealthManager beside it");
  healthManager->WeaponListesner = this;
  m_collider = Get<Collider>();
}

void Boss5Part::Open() { healthManager->Arm(); }

void Boss5Part::ReportLoss() {
  if (Collider* c = m_collider.get()) c->SetEnabled(false);
  if (Boss5_Controller* body = Boss5_Controller::instance()) body->ChangeStateBoss();
}

void Boss5Part::OnDestroyWeapon() {
  if (Boss5_Controller* body = Boss5_Controller::instance()) body->UpdateState();
}

void Boss5Part::DeactiveBurnEffect() {
  if (Object* burn = healthManager->_burnEffect.get()) burn->SetActive(false);
}

void Boss5Part::StopBurnEffect() {
  if (Object* burn = healthManager->_burnEffect.get())
    if (ParticleSystem* fire = burn->Get<ParticleSystem>()) fire->Stop();
}

Routine Boss5Part::rotateFollowPlayer(Ref<Transform> turned, float limit, float rate,
                                      std::vector<Ref<Transform>> followers) {
  for (;;) {
    // Looked up each frame, so the aim picks up a ship that returns; without one the parts keep
    // their last angle.
    if (const Transform* player = PlayerTransform()) {
      BossAim::Turn(*turned, player->position(), limit, rate);
      for (const Ref<Transform>& f : followers) f->SetRotation(turned->rotation());
    }
    co_await NextFrame();
  }
}

}  // namespace sw::Boss4::Manager
