// An on/off control with a checkmark; toggles in a group act as radio buttons.
#pragma once

#include <vector>

#include "platform/content/event.hpp"
#include "platform/ui/selectable.hpp"

namespace sw {

class ToggleGroup;

class Toggle : public Selectable {
 public:
  bool isOn = false;
  // Shown while on.
  Ref<Graphic> graphic;
  Ref<ToggleGroup> group;
  // After every change of isOn.
  Event onValueChanged;

  void Describe(Fields& f) override;
  void SetIsOn(bool on);
  void OnPointerClick(const PointerEvent&) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

 private:
  friend class ToggleGroup;
  void ShowCheck();
};

// Keeps at most one of its toggles on, and unless it allows switching off, exactly one once any is.
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  void Describe(Fields& f) override;
  // The toggles that name it and are enabled.
  const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }
  Toggle* active() const;

 private:
  friend class Toggle;
  void Add(Toggle& t);
  void Remove(Toggle& t);
  void TurnedOn(Toggle& t);
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace sw
