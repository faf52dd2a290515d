// Moves a plain object along an orbit and back into the pool at its end.
#pragma once

#include "foundation/scenery/orbit.hpp"
#include "platform/engine.hpp"

namespace sw {

// Flies an environment object (a cloud, debris) along its orbit's main path, then each further path in turn,
// and returns it to the pool at the end.
class MoveToOrbit : public Component {
 public:
  void Describe(Fields& f) override { f("_Orbit", _Orbit, kOptional); }

  void StartMoving();
  // Follows the main path in the coordinates of the object's parent.
  void StartLocalMoving();
  // Follows further path `index`, then the next ones.
  void ContinueMoveInOrbit(int index);
  void DeSpawnGameobject();

  Ref<Orbit> _Orbit;
  Ref<Transform> m_transform;

 private:
  void OnWake() override { m_transform = transform(); }
  void OnDisable() override;
  void Begin(bool local);
};

}  // namespace sw
