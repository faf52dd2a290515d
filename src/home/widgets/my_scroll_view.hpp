// A snapping carousel of equal cells: it follows a drag, glides after a fling and settles one cell in the centre.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine.hpp"
#include "platform/ui/pointer_handler.hpp"

namespace KZV::UIHome {

namespace Animation {
class AnimationUIScale;
}

// A cell of the carousel: it scales from half to full size as it nears the centre.
class ScrollCell : public sw::Component {
 public:
  std::shared_ptr<Animation::AnimationUIScale> animation;

  void UpdateState(float normalizeTime);
  // Makes `action` the only handler of the cell's button.
  void SetAction(std::function<void()> action);

 protected:
  void OnWake() override;
};

// The carousel; its centred cell is the current stage, told to OnStageChange when it changes.
class MyScrollView : public sw::Component, public sw::PointerHandler {
 public:
  // Distance from the snap position below which the idle glide stops.
  static constexpr float kSnapEpsilon = 0.1f;
  // Base smooth time of the idle glide, divided by Sensitivity.
  static constexpr float kSnapSmoothTime = 0.1f;
  // Speed along the axis, pixels per second, at or below which a fling ends.
  static constexpr float kSlowSpeed = 1;

  int Tab = 0;
  sw::Template prefabItem;  // the cell; its size sets the snap spacing
  sw::Ref<sw::RectTransform> content;
  float spacing = 0;
  float Sensitivity = 1;
  float decelerationRate = 0.05f;
  float smoothTime = 0.1f;

  float width = 0, height = 0, sizeOnceItem = 0;
  int maxItem = 0;
  std::vector<sw::Vec2> listPosition;
  std::vector<sw::Ref<ScrollCell>> cells;
  int curIndex = 0;
  bool isScrolling = false, isInertia = false;
  sw::Vec2 velocity, direction;
  std::function<void(int)> OnStageChange;
  std::function<void(int, sw::Object&)> OnFill;

  bool Horizontal() const { return Tab == 0; }
  void Init(int amount);
  void LefpToStage(int index);
  void PreviousStage();
  void NextStage();
  void UpdateCellState();
  // The stage whose snap position is nearest `position` along the axis.
  int GetIndex(float position) const;
  float SmoothTime() const;
  bool IsSlowing() const;

  void OnInitializePotentialDrag(const sw::PointerEvent& e);
  void OnPointerDown(const sw::PointerEvent& e) override { OnInitializePotentialDrag(e); }
  void OnBeginDrag(const sw::PointerEvent& e) override;
  void OnDrag(const sw::PointerEvent& e) override;
  void OnEndDrag(const sw::PointerEvent& e) override;
  bool HandlesDrag() const override { return true; }

  void Describe(sw::Fields& f) override;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  float Axis(sw::Vec2 v) const { return Horizontal() ? v.x : v.y; }
  sw::Vec2 OnAxis(float a) const { return Horizontal() ? sw::Vec2{a, 0} : sw::Vec2{0, a}; }
  float StripLength() const;
  void SmoothStep(sw::Vec2 target, float smooth);
  void Tell(int index);
};

}  // namespace KZV::UIHome
