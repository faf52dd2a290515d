// The gun of the escort fighters that boss 3's enemy container lets out.
#pragma once

#include "platform/content/templates.hpp"
#include "platform/engine.hpp"

namespace sw {

class AudioSource;
class Enemy;
class ParticleSystem;

// Keeps a new escort fighter safe for its first seconds, then toughens it and has it shoot for the rest of its
// life, with normal shots or, drawn once a life, super shots.
class smallEnemyBoss3 : public Component {
 public:
  static constexpr int kSuperChance = 30;                        // a draw of 0 to 99 at most this: super
  static constexpr float kProtectAfter = 0.1f, kProtectFor = 3;  // seconds
  static constexpr float kHealthFactor = 1.3f;
  static constexpr float kFireMinY = -1, kFireMaxX = 2.5f;         // world units
  static constexpr float kNormalRestMin = 1, kNormalRestMax = 2;   // seconds
  static constexpr float kSuperRestMin = 2, kSuperRestMax = 3.5f;  // seconds

  void Describe(Fields& f) override;
  // The draw of the shot kind: 1 super, 2 normal.
  int GetTypeEnemy() const;

  Template m_bullet, bullet_supper;
  Ref<ParticleSystem> Spark;
  Ref<Transform> m_transform;
  int attackType = 2;
  float wait4fire = kProtectFor;  // seconds
  Ref<AudioSource> shotEffect, shotSupperEffect;
  Ref<Enemy> m_enemy;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Fire();
};

}  // namespace sw
