/*
 * Picks the sideways part and the total strength at random, then solves for the vertical part: x 3
 * with strength 5 gives y 4 or -4.
 */
#include "foundation/scenery/random_add_force.hpp"

#include <cmath>

namespace sw {

Vec2 RandomAddForce::DrawForce() const {
  float x = Random::Range(-minForce, minForce);
  float strength = Random::Range(minForce, maxForce);
  float y = std::sqrt(std::max(0.f, strength * strength - x * x));
  return {x, Random::Range(0, 2) == 0 ? -y : y};
}

SW_COMPONENT(RandomAddForce);

}  // namespace sw
