// Drifting hazards of the space levels: meteors of random size and spin on their paths, and debris that
// crosses the screen from side to side.
#pragma once

#include <vector>

#include "platform/engine.hpp"

namespace sw {

class Enemy;
class ParticleSystem;

// Sizes a meteor path enemy, its particles and its health at random, and spins its picture.
class Meteor : public Component {
 public:
  static constexpr float kSpin = 4;  // degrees a frame, either way, at most
  static constexpr float kMinSize = 0.2f, kMaxSize = 0.6f;

  void Describe(Fields& f) override;

  Ref<Transform> m_sprite;
  std::vector<Ref<ParticleSystem>> effectParticle;
  float delta_Angle = 0;  // degrees a frame at time scale 1
  float random_Size = 1;
  float main_module = 0;  // the start size last given to the particles
  Ref<Enemy> m_enemy;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnFrame() override;

 private:
  Routine Resize();
};

// A piece of debris that shows one of its looks, spins, crosses the screen on a random line and goes back to the
// pool on the far side.
class SpaceGarbage : public Component {
 public:
  static constexpr float kOutside = 2;                     // world units beyond the screen's edge
  static constexpr float kTopMargin = 4, kTopExtra = 2;    // entry y from 4 − H to H + 2
  static constexpr float kSpin = 2.5f;                     // degrees a frame, either way, at most
  static constexpr float kMinSpeed = 1, kMaxSpeed = 1.5f;  // units a second
  static constexpr float kMinSize = 0.5f, kMaxSize = 0.9f;

  void Describe(Fields& f) override;

  Ref<Transform> contentTypeGarbage;
  float deltaRotate = 0;  // degrees a frame at time scale 1
  Vec2 targetPos{};
  float speedMove = 1;
  float randomSize = 1;

 protected:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  Routine Cross();
};

}  // namespace sw
