// The object tags and explosion names that code compares against, written once.
#pragma once

namespace sw {

// Object tags, and the explosion kinds that the battle data hub spawns by name.
struct Tags {
  static constexpr const char* player = "Player";
  static constexpr const char* SupportShip = "SupportShip";
  static constexpr const char* enemy = "enemy";
  static constexpr const char* bullet_enemy = "bullet_enemy";
  static constexpr const char* bullet_player = "bullet_player";
  static constexpr const char* coin = "coin";
  static constexpr const char* gem = "gem";
  static constexpr const char* star = "Star";
  static constexpr const char* ShipCard = "ShipCard";
  static constexpr const char* EnergyArena = "EnergyArena";
  static constexpr const char* EffectHome = "EffectHome";
  static constexpr const char* Explosion = "Explosion";
  static constexpr const char* Blackhole = "Blackhole";
  static constexpr const char* ParticleTrigger = "ParticleTrigger";
  static constexpr const char* RESPAWN = "Respawn";

  static constexpr const char* Explosion_Spark = "Explosion_Spark";
  static constexpr const char* Explosion_Small = "Explosion_Small";
  static constexpr const char* Explosion_Medium = "Explosion_Medium";
  static constexpr const char* Explosion_Big = "Explosion_Big";
  static constexpr const char* Explosion_Player = "Explosion_Player";
  static constexpr const char* Explosion_GunBoss = "Explosion_GunBoss";
};

}  // namespace sw
