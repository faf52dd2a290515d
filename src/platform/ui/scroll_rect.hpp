// A scroll view: dragging moves its content inside a viewport that clips it, horizontally, vertically or both.
// Past the content's edges it stretches and springs back (elastic) or stops (clamped); let go, it glides on
// and slows (inertia).
#pragma once

#include <cstdint>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/ui/pointer_handler.hpp"

namespace sw {

class RectTransform;

// What happens at the content's edges: nothing, a stretch that springs back, or a stop.
enum class ScrollMovement : uint8_t { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component, public PointerHandler {
 public:
  // The content's parent should be the viewport.
  Ref<RectTransform> content;
  // What clips the content; empty for its own rectangle. It gets a mask if it has none.
  Ref<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;
  ScrollMovement movementType = ScrollMovement::Elastic;
  float elasticity = 0.1f;  // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // what is left of the glide's speed after a second

  void Describe(Fields& f) override;
  bool dragging() const { return dragging_; }
  Vec2 velocity() const { return velocity_; }
  // How far the content lies outside where it may rest, in viewport pixels.
  Vec2 Overshoot() const;

  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
  bool HandlesDrag() const override { return true; }

 protected:
  void OnStart() override;
  void OnLateFrame() override;

 private:
  RectTransform& View() const;
  Vec2 Masked(Vec2 v) const { return {horizontal ? v.x : 0, vertical ? v.y : 0}; }
  // The content's position that brings `position` into bounds, with the overshoot it had.
  Vec2 OvershootAt(Vec2 position) const;
  void MoveContent(Vec2 position);

  bool dragging_ = false;
  Vec2 pressLocal_, contentStart_, velocity_, lastPosition_, springVelocity_;
};

}  // namespace sw
