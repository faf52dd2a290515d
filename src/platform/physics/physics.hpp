// What game code asks of contacts: queries over every enabled collider, the layers that meet, and gravity.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/core/math.hpp"
#include "platform/physics/layer_matrix.hpp"

namespace sw {

class Collider;

// A cast's hit: the collider, the touching point on it and its outward normal there, and how far the cast went
// (`fraction` is that over the cast's length). A cast that starts inside a collider hits it at 0.
struct PhysicsHit {
  Collider* collider = nullptr;
  Vec2 point{}, normal{};
  float distance = 0, fraction = 0;
};

// Static queries and settings of the contact system. Queries see enabled colliders on the layers of `mask`, fill
// the caller's buffer and return how many they wrote; casts come nearest first. A collider is seen as the last
// physics step placed it, or as it was when switched on since then.
class Physics {
 public:
  static constexpr uint32_t kAllLayers = LayerMatrix::kAllLayers;

  static int OverlapCircle(Vec2 centre, float radius, std::span<Collider*> out, uint32_t mask = kAllLayers);
  static int Raycast(Vec2 origin, Vec2 direction, float distance, std::span<PhysicsHit> out,
                     uint32_t mask = kAllLayers);
  static int CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, std::span<PhysicsHit> out,
                        uint32_t mask = kAllLayers);
  // `size` is the box's full size, `angle` its turn in degrees.
  static int BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance, std::span<PhysicsHit> out,
                     uint32_t mask = kAllLayers);

  static const LayerMatrix& layers();
  static void SetLayers(const LayerMatrix& layers);
  // The mask of the named layers; throws EngineError on an unknown name.
  static uint32_t Mask(std::initializer_list<std::string_view> names);

  static Vec2 gravity();  // units a second squared
  static void SetGravity(Vec2 gravity);
};

}  // namespace sw
