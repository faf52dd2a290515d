// Tiny ship 4's projectiles and their blast: a straight one, a zigzagging one with a life time, and the blast
// their explosion template carries, which strikes every enemy around it and clears enemy bullets.
#pragma once

#include <array>

#include "platform/content/templates.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace sw {
class Body;
class TrailRenderer;
}  // namespace sw

namespace sw {

// The projectile that flies straight until it touches an enemy.
class Projectile_TinyShip_4 : public Component {
 public:
  void Describe(Fields& f) override;
  Ref<Body> m_rigid;
  Template explosion;

 protected:
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
};

// The projectile that changes heading and speed five times in its life.
class Projectile_Electric_Tiny_4 : public Component {
 public:
  void Describe(Fields& f) override;
  Ref<Body> m_rigid;
  Ref<TrailRenderer> m_trail;
  float timeDespawn = 1;  // seconds
  Template explosion;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine Life();
  Routine Zigzag();
};

// The blast: once each time it is enabled, a third of the escort's damage base to every enemy in reach.
class Damage_Projectile_Tiny_4 : public Component {
 public:
  static constexpr int kDivisor = 3;
  void Describe(Fields& f) override;
  void impactBomb();

  float radius = 1;
  std::array<Collider*, 20> _results{};
  int amount = 0;
  int damagebullet = 0;
  bool isBulletOtherPlayer = false;

 protected:
  void OnEnable() override;
};

}  // namespace sw
