// The wallet's fly-to-counter effect: six pieces fly from where a reward was won to its counter icon, and each
// arrival moves the counter by a sixth of the amount. The wallet credited the whole amount when the flight began.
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
  // One piece has arrived: shows its share on the counter, and returns the effect to the pool after the last one.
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
  // Shows one share of one currency on its counter and, when it is the last share, clears the amount.
  void ShowShare(int& amount, int& paid, bool last, bool gems);

  int goldPaid_ = 0, gemPaid_ = 0;  // shown so far of the current amounts
};

}  // namespace sw
