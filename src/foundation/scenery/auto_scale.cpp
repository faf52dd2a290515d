#include "foundation/scenery/auto_scale.hpp"

namespace sw {

void AutoScale::OnStart() {
  screenWidth = Engine::device().renderSize().x;
  constexpr int kPlacedButtons = 4;
  for (int i = 0; i < static_cast<int>(mainButtons.size()) && i < kPlacedButtons; ++i) {
    Transform& t = mainButtons[i]->transform();
    t.SetLocalPosition(i == 0 ? kFirstButtonAt : Vec2{0, t.localPosition().y});
  }
  for (const Ref<RectTransform>& button : mainButtons)
    button->SetSizeDelta({screenWidth * kButtonShare, button->sizeDelta.y});
}

SW_COMPONENT(AutoScale);

}  // namespace sw
