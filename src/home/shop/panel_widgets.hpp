// The widgets of a reward panel, written on the panel itself so that their references resolve inside its
// template. The panel's controller runs on an always-active object elsewhere on the home screen and takes the
// widgets over when it wakes.
#pragma once

#include <string_view>

#include "platform/engine.hpp"

namespace sw {

// Carries a widget record `W` (plain references with a Describe) on a panel's root.
template <class W>
class PanelWidgets : public Component, public W {
 public:
  void Describe(Fields& f) override { W::Describe(f); }
};

// Copies the widgets of the panel at `panelPath` (from the home screen's root) into `into`; an empty path leaves
// them as they are. A path that names no such panel is reported.
template <class W>
void TakeWidgets(Component& controller, std::string_view panelPath, W& into) {
  if (panelPath.empty()) return;
  Transform* panel = controller.transform().root().Find(panelPath);
  auto* widgets = panel ? panel->object().Get<PanelWidgets<W>>() : nullptr;
  if (!widgets) {
    ReportError(controller.object().Path(), "no panel widgets at \"" + std::string(panelPath) + "\"");
    return;
  }
  into = static_cast<const W&>(*widgets);
}

}  // namespace sw
