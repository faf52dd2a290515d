// A designer-made path group that enemies and environment objects fly along.
#pragma once

#include <vector>

#include "foundation/scenery/path_record.hpp"
#include "platform/engine.hpp"

namespace sw {

// A main path and further paths, drawn in the orbit's own frame and placed into the level once by the orbit
// object's local scale and position; shared by every object that follows it.
class Orbit : public Component {
 public:
  void Describe(Fields& f) override;

  // Places the waypoints, once; later calls do nothing. Returns the orbit itself.
  Orbit& Recalculate();

  PathRecord MainOrbit;
  std::vector<PathRecord> AdditonOrbit;
  bool RotateToPath = false;
  bool DontDestroyObject = false;
  bool Suicide = false;
  bool FlyRandom = false;
  AnimationCurve cuver_random;
  bool randomSpeed = false;
  float minSpeed = 0, maxSpeed = 0;
  float fixedSpeed = 0;
  bool isRecalculated = false;

 private:
  void OnWake() override { Recalculate(); }
  void Place(PathRecord& path) const;
};

}  // namespace sw
