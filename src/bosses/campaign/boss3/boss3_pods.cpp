/*
 * Turns one StartFire on a pod into a timed run of missiles: the pod arms its health part, plays
 * the raise animation, goes through its tubes salvo by salvo and plays the hide animation. The
 * boss controller starts the pods and, as weapons fall, changes the salvo count and delay through
 * nextState and nextStateFinal.
 */
#include "bosses/campaign/boss3/boss3_pods.hpp"

#include "battle/recipes/by_difficulty.hpp"
#include "bosses/campaign/boss3/boss3_health_manager.hpp"
#include "bosses/campaign/boss3/boss3_weapons.hpp"
#include "platform/engine.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw {

SW_COMPONENT(ChildCannon3Boss3);
SW_COMPONENT(ContainerCannon3Boss3);

// A tube's children: 1 its fire point, 2 its muzzle flash.
void ChildCannon3Boss3::Describe(Fields& f) {
  HealthManager::Describe(f);
  f("_bullet", _bullet);
}

void ChildCannon3Boss3::OnWake() {
  if (transform().childCount() > 1) _firePoint = Ref<Transform>(&transform().child(1));
  if (transform().childCount() > 2)
    MuzzleFlash = Ref<ParticleSystem>(transform().child(2).object().Get<ParticleSystem>());
}

void ChildCannon3Boss3::StartFire() {
  if (ParticleSystem* flash = MuzzleFlash.get()) flash->Play();
  // A tube without a fire point shoots from its own position and rotation.
  const Transform& point = _firePoint ? *_firePoint : transform();
  Pool::Spawn(_bullet, point.position(), point.rotation());
}

void ContainerCannon3Boss3::Describe(Fields& f) {
  f("Cannon3sController", Cannon3sController)("m_animator", m_animator, kOptional)("fireRate", fireRate);
  f("missileSFX", missileSFX, kOptional);
}

void ContainerCannon3Boss3::OnWake() {
  if (!m_animator) m_animator = Ref<Animator>(Get<Animator>());
  hashAppear = AnimationHash("Appear");
  hashHide = AnimationHash("HideCannon");
  health_manager = Ref<Boss3HealthManager>(Get<Boss3HealthManager>());
}

void ContainerCannon3Boss3::StartFire() {
  ArmBoss3Part(health_manager.get(), transform());
  StartRoutine(ienumFire());
}

void ContainerCannon3Boss3::nextState() {
  // Despite its name, fireRate is the number of salvos in one firing.
  fireRate = kSecondRate;
  delayShot = kSecondDelayShot;
}

void ContainerCannon3Boss3::nextStateFinal() {
  struct Final {
    int rate;
    float delay;
  };
  static constexpr ByDifficulty<Final> kFinal{{4, 0.35f}, {5, 0.3f}, {6, 0.25f}};
  const Final& f = kFinal.Current();
  fireRate = f.rate;
  delayShot = f.delay;
}

// Each tube is followed by one delay and each salvo by one more: 4 tubes at 0.3 s take 1.5 s a
// salvo, so two salvos after the 1 s raise end at 4 s. Both values are read as the loop runs, so a
// state change in mid-firing takes effect at once. An empty tube slot still costs its delay.
Routine ContainerCannon3Boss3::ienumFire() {
  if (m_animator) m_animator->Play(hashAppear, 0, 0);
  co_await Seconds(wait4anim);
  for (int salvo = 0; salvo < fireRate; ++salvo) {
    for (const Ref<ChildCannon3Boss3>& tube : Cannon3sController) {
      if (AudioSource* sound = missileSFX.get(); sound && !sound->isPlaying()) sound->Play();
      if (tube) tube->StartFire();
      co_await Seconds(delayShot);
    }
    co_await Seconds(delayShot);
  }
  if (m_animator) m_animator->Play(hashHide, 0, 0);
}

}  // namespace sw
