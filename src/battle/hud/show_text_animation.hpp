// The floating "+N" label shown where a gem was picked up: it grows, drifts up and fades, then goes back to the
// pool.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"

namespace sw {

class WorldText;

// A pooled world-space label.
class ShowTextAnimation : public Component {
 public:
  static constexpr float kFadeRate = 0.02f, kMoveRate = 0.03f, kEndAlpha = 0.02f, kRise = 0.8f, kDrift = 1;
  static constexpr Vec2 kEndScale{2, 2};

  void Describe(Fields& f) override;
  void SetTextValue(int value);

  Ref<WorldText> textMesh;
  Color color{0, 1, 0, 1};  // green

 protected:
  void OnWake() override;
  void OnDisable() override;

 private:
  Routine FloatAway();
  bool coloured_ = false;
};

}  // namespace sw
