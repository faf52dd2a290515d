// The clean-up boundary around the play area.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// Returns to the pool whatever drifts out of the play area: a loose object itself, a child with the pooled group
// that carries it, except for the kinds that leave on their own terms (pushed projectiles, stars).
class BoundaryCollect : public Component {
 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace sw
