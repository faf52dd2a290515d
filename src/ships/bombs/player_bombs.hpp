// The player's bombs: the mega bomb's growing blast wave, the nuclear bomb's screen-wide strike and the energy
// ball that damages every enemy it passes through for 3 s.
#pragma once

#include <array>

#include "platform/content/templates.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace sw {

class Animator;
class Body;

// Eight blasts 0.1 s apart with a growing radius; each strikes the enemies and clears the enemy bullets in reach.
class MegaBomb : public Component {
 public:
  static constexpr int kBlasts = 8;
  void Describe(Fields& f) override;
  void impactBomb(int step);

  float radius = 3;  // units, the first blast's
  std::array<Collider*, 100> _results{};
  int amount = 0;
  int damage = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

 private:
  Routine batchImpactsBomb();
  Routine disable();
};

// One strike on every active enemy of the scene, which also clears every enemy bullet.
class NuclearBomb : public Component {
 public:
  void Describe(Fields& f) override;
  void ActiveBomb();

  Template bomb;
  Ref<Object> CanvasUI;
};

// A slow ball that strikes each enemy it enters once and returns to the pool 3 s after it appears.
class EnergyBall : public Component {
 public:
  void Describe(Fields& f) override;
  void StartMoving();

  Ref<Body> _rigibody;
  float speed = 5;  // units a second
  int damage = 0;
  Template _explosion;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine Despawn();
  Ref<Animator> animator_;
};

}  // namespace sw
