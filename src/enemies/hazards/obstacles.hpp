// Level obstacles that crush the player's ship on contact: an indestructible metal block that swallows shots,
// and a door that player fire wears down.
#pragma once

#include "battle/damage/health_manager.hpp"

namespace sw {

class Sprite;

namespace KZV::App::Enemys {

// Swallows player bullets (and enemy bullets unless told not to) with a spark, and crushes a ship that rams it.
class MetalBlockController : public Component {
 public:
  static constexpr int kCrush = 1000;

  void Describe(Fields& f) override;

  Template prefab_spark;
  bool IsIgnoreBulletEnemy = false;

 protected:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace KZV::App::Enemys

// A door with five times an enemy's base health; it flashes at most every 0.35 s under fire and bursts when
// worn through.
class TheDoorController : public HealthManager {
 public:
  static constexpr int kCrush = 1000;
  static constexpr int kHealthFactor = 5;
  static constexpr float EFFECT_MAGNITUDE = 0.35f;  // seconds between flashes
  static constexpr const char* kRendererName = "Renderer";
  static constexpr float kSettle = 0.5f;  // of the way back to the rest colour, each frame

  void Describe(Fields& f) override;
  void DecreaHealth(int damage) override;

  Template prefabExplosion;
  Ref<Sprite> m_render;
  Color DefColor = Color::Black();
  Color FlashColor{1, 0.3f, 0, 1};
  bool damaged = false;
  float elapsedTime = 0;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace sw
