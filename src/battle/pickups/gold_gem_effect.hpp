// The wallet's fly-to-counter effect: six pieces fly from where a reward was won to its counter icon, and each
// arrival credits a sixth of the amount.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// A pooled effect; its first six children fly, each along its own three waypoints and on to the destination.
class GoldGemEffect : public Component {
 public:
  static constexpr int kPieces = 6;

  void Describe(Fields& f) override;

  // Starts the flight at the end of this frame.
  void RunEffect();
  // One piece has arrived: credits its share, and returns the effect to the pool after the last one.
  void FlyDone();

  Ref<Transform> destination;
  AnimationCurve _cuver;
  int totalChild = kPieces;
  int totalGoldAdded = 0, totalGemAdded = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Fly();
  // Credits `share` of one currency and, when it is the last share, clears the amount.
  void Credit(int& amount, int& paid, bool last, bool gems);

  int goldPaid_ = 0, gemPaid_ = 0;  // credited so far of the current amounts
};

}  // namespace sw
