#include "foundation/scenery/auto_scale.hpp"

#include "platform/ui/canvas.hpp"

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

// A point given in canvas pixels from the screen's bottom-left corner, in the world. A canvas's own frame has
// its origin at the screen's centre; the reference canvas is the screen, whatever the window's size.
Vec2 ScreenPointInWorld(const Object& widget, Vec2 fromCorner) {
  const Vec2 inCanvas = fromCorner - Canvas::kReferenceSize * 0.5f;
  const Canvas* canvas = Canvas::Of(widget);
  return canvas ? canvas->transform().TransformPoint(inCanvas) : inCanvas;
}

}  // namespace

void AutoScale::OnStart() {
  screenWidth = Canvas::kReferenceSize.x;
  constexpr int kPlacedButtons = 4;
  for (int i = 0; i < static_cast<int>(mainButtons.size()) && i < kPlacedButtons; ++i) {
    RectTransform& button = *mainButtons[i];
    Transform& t = button.transform();
    button.Apply();  // where its anchors put it now
    if (i == 0) {
      const Vec2 at = ScreenPointInWorld(button.object(), kFirstButtonAt);
      PlaceAt(button, t.parent() ? t.parent()->InverseTransformPoint(at) : at);
    } else {
      PlaceAt(button, {0, t.localPosition().y});
    }
  }
  for (const Ref<RectTransform>& button : mainButtons)
    button->SetSizeDelta({screenWidth * kButtonShare, button->sizeDelta.y});
}

SW_COMPONENT(AutoScale);

}  // namespace sw
