#include "foundation/scenery/auto_scale.hpp"

namespace sw {

namespace {

// Puts a widget's pivot at `local` in its parent through its anchored position, so the canvas's layout, which
// places widgets by their anchors every frame, keeps it there.
void PlaceAt(RectTransform& widget, Vec2 local) {
  if (!widget.parentRect()) {
    widget.transform().SetLocalPosition(local);
    return;
  }
  widget.SetAnchoredPosition(widget.anchoredPosition + (local - widget.transform().localPosition()));
}

}  // namespace

void AutoScale::OnStart() {
  screenWidth = Engine::device().renderSize().x;
  constexpr int kPlacedButtons = 4;
  for (int i = 0; i < static_cast<int>(mainButtons.size()) && i < kPlacedButtons; ++i) {
    RectTransform& button = *mainButtons[i];
    Transform& t = button.transform();
    button.Apply();  // where its anchors put it now
    if (i == 0) {
      // The first button goes to a point of the canvas, not of its row.
      PlaceAt(button, t.parent() ? t.parent()->InverseTransformPoint(kFirstButtonAt) : kFirstButtonAt);
    } else {
      PlaceAt(button, {0, t.localPosition().y});
    }
  }
  for (const Ref<RectTransform>& button : mainButtons)
    button->SetSizeDelta({screenWidth * kButtonShare, button->sizeDelta.y});
}

SW_COMPONENT(AutoScale);

}  // namespace sw
