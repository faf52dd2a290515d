// Toggles and their groups.
#include "platform/ui/toggle.hpp"

#include <algorithm>

#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"
#include "platform/ui/graphic.hpp"

namespace sw {

SW_COMPONENT(Toggle);
SW_COMPONENT(ToggleGroup);

void Toggle::Describe(Fields& f) {
  DescribeSelectable(f);
  f("isOn", isOn)("graphic", graphic, kOptional)("group", group, kOptional)("onValueChanged", onValueChanged,
                                                                            kOptional);
}

void Toggle::OnEnable() {
  if (ToggleGroup* g = group.get()) {
    g->Add(*this);
    // A toggle that arrives already on turns the others off. Their events run, but its own does
    // not, as its value has not changed.
    if (isOn) g->TurnedOn(*this);
  }
  ShowCheck();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* g = group.get()) g->Remove(*this);
}

void Toggle::OnLateFrame() {
  Selectable::OnLateFrame();
  // Repeated each frame, so a direct write to isOn reaches the checkmark too, though without the
  // group's rules or the event.
  ShowCheck();
}

void Toggle::ShowCheck() {
  if (Graphic* g = graphic.get()) g->SetEnabled(isOn);
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn) return;
  ToggleGroup* g = group.get();
  if (g) g->Add(*this);                                               // a group set from code after enabling joins here
  if (!on && g && !g->allowSwitchOff && g->active() == this) return;  // the group keeps one on
  isOn = on;
  ShowCheck();
  // The others go off, with their events, before this toggle's event runs. Their listeners already
  // find this one on.
  if (on && g) g->TurnedOn(*this);
  onValueChanged.Invoke();
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) SetIsOn(!isOn);
}

void ToggleGroup::Describe(Fields& f) { f("allowSwitchOff", allowSwitchOff); }

Toggle* ToggleGroup::active() const {
  // The first in joining order wins if several are on; references that have gone empty are
  // skipped.
  for (auto& t : toggles_)
    if (t && t->isOn) return t.get();
  return nullptr;
}

void ToggleGroup::Add(Toggle& t) {
  if (std::find(toggles_.begin(), toggles_.end(), &t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::Remove(Toggle& t) {
  std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.get() == &t; });
}

void ToggleGroup::TurnedOn(Toggle& on) {
  // Goes by index and rereads the size, because a listener run below may add or remove toggles,
  // which would invalidate iterators.
  for (size_t i = 0; i < toggles_.size(); ++i)
    if (Toggle* t = toggles_[i].get(); t && t != &on && t->isOn) {
      // Set directly, since SetIsOn could refuse to turn off the toggle that active() still
      // returns.
      t->isOn = false;
      t->ShowCheck();
      t->onValueChanged.Invoke();
    }
}

}  // namespace sw
