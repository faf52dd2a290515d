/*
 * Finds muzzle sparks and fires bullets for rows of fire points, keeping no state of its own. Rows
 * may have gaps: firing passes over an empty point, and the spark lookup answers it with null.
 */
#include "enemies/medium/medium_kit.hpp"

#include "battle/recipes/aim.hpp"
#include "platform/core/if_set.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw {

Ref<ParticleSystem> SparkOf(const Transform& point) {
  if (point.childCount() == 0) return {};
  ParticleSystem* spark = point.child(0).object().Get<ParticleSystem>();
  return spark ? Ref<ParticleSystem>(*spark) : Ref<ParticleSystem>();
}

std::vector<Ref<ParticleSystem>> SparksOf(std::span<const Ref<Transform>> points) {
  std::vector<Ref<ParticleSystem>> sparks;
  // An empty point still takes a slot, so in a row of three with the middle one empty, the last
  // spark stays at index 2.
  for (const Ref<Transform>& p : points) sparks.push_back(p ? SparkOf(*p) : Ref<ParticleSystem>());
  return sparks;
}

void FireFromEach(const Template& bullet, std::span<const Ref<Transform>> points) {
  for (const Ref<Transform>& p : points)
    if (p) Fire(bullet, *p);
}

void FireFrom(const Template& bullet, std::span<const Ref<Transform>> points, size_t index) {
  if (index < points.size() && points[index]) Fire(bullet, *points[index]);
}

}  // namespace sw
