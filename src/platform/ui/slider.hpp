// A value between a minimum and a maximum, set by pressing or dragging along it; a fill grows from its start
// and a handle sits at the value.
#pragma once

#include "platform/content/event.hpp"
#include "platform/ui/selectable.hpp"

namespace sw {

class RectTransform;

enum class SliderDirection : uint8_t { LeftToRight, BottomToTop };

class Slider : public Selectable {
 public:
  float minValue = 0, maxValue = 1;
  float value = 0;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  // Stretched from the start of its parent to the value.
  Ref<RectTransform> fillRect;
  // Placed at the value along its parent, which is the area that presses and drags are measured in.
  Ref<RectTransform> handleRect;
  // After every change of the value.
  Event onValueChanged;

  void Describe(Fields& f) override;
  // Clamps (and rounds, for whole numbers) and moves the fill and handle; runs onValueChanged if it changed.
  void SetValue(float v);
  float normalizedValue() const;

  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  bool HandlesDrag() const override { return true; }

 protected:
  void OnEnable() override { ShowValue(); }

 private:
  void SetFromScreen(Vec2 screen);
  void ShowValue();
  const RectTransform& TrackRect() const;
};

}  // namespace sw
