// What the enemies' guns share: muzzle sparks under fire points, volleys from a row of points or one point of
// it, and the pause range by difficulty.
#pragma once

#include <span>
#include <vector>

#include "battle/recipes/by_difficulty.hpp"

namespace sw {

class ParticleSystem;

// The particle system on the first child of a fire point, or null.
Ref<ParticleSystem> SparkOf(const Transform& point);
// The sparks of every point, in order (null where a point has none).
std::vector<Ref<ParticleSystem>> SparksOf(std::span<const Ref<Transform>> points);
// One bullet from each point, in order, each with its point's pose.
void FireFromEach(const Template& bullet, std::span<const Ref<Transform>> points);
// One bullet from the point at `index`, with its pose, when the row has that point.
void FireFrom(const Template& bullet, std::span<const Ref<Transform>> points, size_t index);

// The shortest and longest pause of a gun by difficulty: copies the current entries; a difficulty outside 0 to 2
// keeps what the template set.
struct PauseRange {
  ByDifficulty<float> min, max;  // seconds
  void CopyCurrent(float& minRandom, float& maxRandom) const {
    min.CopyCurrent(minRandom);
    max.CopyCurrent(maxRandom);
  }
};

}  // namespace sw
