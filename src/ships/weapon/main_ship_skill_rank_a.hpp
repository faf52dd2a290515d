// The rank-A skill of a main ship: a salvo of 46 missiles or a 3.75 s laser; and the laser's damage.
#pragma once

#include "platform/content/templates.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace sw::KZV::Ship::MainShip {

// One ship's rank-A skill.
class MainShipSkillRankA : public Component {
 public:
  enum class SkillRankA { Missile = 0, Laser = 1 };
  static constexpr int kSalvoRounds = 23;
  static constexpr float kSalvoGap = 0.05f, kLaserSeconds = 3.75f;

  void Describe(Fields& f) override;
  void ActiveSkill();

  Template specialBuleltRankA, specialLaserRankA;
  Ref<Object> obj_specialLaserRankA;
  SkillRankA m_skill_rankA = SkillRankA::Missile;

 protected:
  void OnWake() override;
  void OnDisable() override;

 private:
  Routine Skill();
};

// On the skill laser's collider: every enemy it touches takes a multiple of the ship's damage base.
class LaserRankA_Damageable : public Component {
 public:
  void Describe(Fields& f) override;
  float paramDamage = 1;

 protected:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;

 private:
  void Burn(Collider& other);
};

}  // namespace sw::KZV::Ship::MainShip
