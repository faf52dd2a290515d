// The bullet storm: N bullets flying at 4 units a second in random directions through a 6 by 11 field, half
// against a block of 100 targets and half against one ship. A bullet that hits or leaves the field is taken
// back and another is sent from a random place. Built twice: once on the engine's own objects, pool and
// contacts, and once as sensor bodies in a Box2D world, to show what the contact search saves.
#pragma once

#include <cstdint>
#include <memory>

namespace sw {

struct StormShape {
  static constexpr float kFieldWidth = 6, kFieldHeight = 11;
  static constexpr float kSpeed = 4;  // units a second
  static constexpr float kBulletRadius = 0.05f;
  static constexpr float kTargetRadius = 0.15f;
  static constexpr int kTargetColumns = 10, kTargetRows = 10;
  static constexpr float kTargetSpacingX = 0.6f, kTargetSpacingY = 0.5f;
  static constexpr float kShipRadius = 0.3f;
};

class Storm {
 public:
  virtual ~Storm() = default;
  // One logic frame.
  virtual void Frame() = 0;
  long hits() const { return hits_; }

 protected:
  long hits_ = 0;
};

std::unique_ptr<Storm> MakeEngineStorm(int bullets, uint64_t seed);
std::unique_ptr<Storm> MakeBox2DStorm(int bullets, uint64_t seed);

}  // namespace sw
