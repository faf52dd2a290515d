// The aircraft carrier: a path enemy whose aircraft wait parked on its deck and take off one by one.
#pragma once

#include <vector>

#include "foundation/scenery/path_record.hpp"

namespace sw {

class Enemy;

// Parks the aircraft that the wave runner puts on board in three groups on its deck spots, then launches groups
// 1 and 2 along take-off paths, the last parked first; each aircraft that is airborne flies its own level path.
// Group 3 stays on deck.
class AircraftCarrier : public Component {
 public:
  static constexpr float kParkDelay = 0.5f;                  // seconds after the enable
  static constexpr float kGapMin = 0.3f, kGapMax = 0.5f;     // seconds between take-offs
  static constexpr float kLaunchMin = 6.5f, kLaunchMax = 9;  // seconds before a group's first take-off
  static constexpr float kGrowDelay = 0.2f;                  // seconds into the take-off
  static constexpr int kTakeOffResolution = 10;
  static constexpr int kParkedOrder = 1, kFlyingOrder = 5;  // draw orders of the aircraft

  void Describe(Fields& f) override;

  Ref<Transform> pointOfAircraft1, pointOfAircraft2, pointOfAircraft3;
  std::vector<Ref<Transform>> listChildEnemy1, listChildEnemy2, listChildEnemy3;
  int def_childCount = 0;
  Vec2 defScaleChild{0.6f, 0.6f};
  std::vector<PathRecord> orbitTakeOff1, orbitTakeOff2;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine setAircraftToPoint();
  Routine Ie_AitrCraftTakeOff(int group);
  void EnemyChildStartTakeOff(Transform& aircraft, const PathRecord& path);
  void EnemyChildTakeoffDone(Transform& aircraft);
  std::vector<Ref<Transform>>* List(int group);
};

}  // namespace sw
