// Boss 3's two missile pods, each a rack of launcher tubes that fire in turn.
#pragma once

#include <vector>

#include "battle/damage/health_manager.hpp"
#include "platform/content/templates.hpp"

namespace sw {

class Animator;
class AudioSource;
class Boss3HealthManager;
class ParticleSystem;

// A launcher tube: a muzzle flash and one missile from its fire point. A hit on it only reaches its listeners.
class ChildCannon3Boss3 : public HealthManager {
 public:
  void Describe(Fields& f) override;
  void StartFire();

  Template _bullet;
  Ref<Transform> _firePoint;
  Ref<ParticleSystem> MuzzleFlash;

 protected:
  void OnWake() override;
};

// A missile pod: each firing raises the tubes, fires salvos through them and lowers them again.
class ContainerCannon3Boss3 : public Component {
 public:
  static constexpr float kAnimSeconds = 1, kFirstDelayShot = 0.2f;
  static constexpr int kSecondRate = 2;
  static constexpr float kSecondDelayShot = 0.3f;

  void Describe(Fields& f) override;
  void StartFire();
  void nextState();
  void nextStateFinal();

  std::vector<Ref<ChildCannon3Boss3>> Cannon3sController;
  Ref<Animator> m_animator;
  int hashAppear = 0, hashHide = 0;
  int fireRate = 1;
  float wait4anim = kAnimSeconds, delayShot = kFirstDelayShot;  // seconds
  Ref<AudioSource> missileSFX;
  Ref<Boss3HealthManager> health_manager;

 protected:
  void OnWake() override;

 private:
  Routine ienumFire();
};

}  // namespace sw
