// Ground units with one breakable turret: the turret stands in for the unit in the target list while the unit is
// on screen, turns toward the player's ship and fires the unit's pattern; breaking it silences the unit.
#pragma once

#include <vector>

#include "battle/enemy/gun_child_enemy.hpp"

namespace sw {

class Enemy;
class ParticleSystem;

// One frame of the turret aim: the turret's down axis eased toward `target` by a blend of `rotateSpeed` × frame
// time (at most all of the way). While the target is unset it becomes the player's ship and the turn waits for
// the next frame; `lastAim` keeps (0, 0, aim angle in degrees).
void TurretAimStep(Transform& turret, Ref<Transform>& target, Vec3& lastAim, float rotateSpeed);
// The aim angle (degrees) that points a turret's down axis from `from` at `target`.
float TurretAimAngle(Vec2 from, Vec2 target);

namespace KZV::App::Enemys::Base {

// The shared life of a tank or turret bunker: the attack window of its Enemy, the turret's place in the target
// list, the turret's aim and the unit's fire routine, and what a broken turret stops.
class BaseTankerController : public Component {
 public:
  static constexpr float kDespawnDelay = 1;  // seconds after a tank leaves the screen

  void Describe(Fields& f) override;

  Ref<Enemy> m_enemy;
  Ref<GunChildEnemy> GunChild;
  Ref<Transform> m_transform;  // the turret's
  Ref<Transform> m_target;
  Vec3 tempAngle2bullet{};
  float rotateSpeed = 1;
  std::vector<Ref<ParticleSystem>> tireMark;

  virtual Routine ie_GunRotate();
  virtual void OnFire();
  virtual void OnStopFire();
  virtual void GunBreak(GunChildEnemy& part);
  virtual void StartAttack();
  virtual void StopAttack();
  virtual Routine ienumAttack() = 0;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  Routine delayDestroy();

  // Whether the turret is whole: a broken one never fires again, not even when its unit comes back on screen.
  bool GunWhole() const;
  // Takes the turret out of the level's target list and makes it immune.
  void DisarmTurret();
  // The bunkers' forms: no tyre marks on entering, no despawn on leaving, no stop of the path on a break.
  void BunkerStopAttack();
  void BunkerGunBreak();
};

}  // namespace KZV::App::Enemys::Base
}  // namespace sw
