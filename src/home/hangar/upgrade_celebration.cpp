#include "home/hangar/upgrade_celebration.hpp"

#include <algorithm>
#include <string>

#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace sw {

SW_COMPONENT(UpgradeCelebration);

void UpgradeCelebration::Describe(Fields& f) { f("damage", damage)("gain", gain)("burst", burst); }

void UpgradeCelebration::Play(int damageGained) {
  StopRoutine(running);
  Finish();
  running = StartRoutine(Celebrate(damageGained));
}

// Puts everything back where it rests: the figure at its size, the label and the ring hidden.
void UpgradeCelebration::Finish() {
  if (damage) damage->SetLocalScale({1, 1});
  if (gain) {
    if (auto* rect = gain->object().Get<RectTransform>(); rect && placed) rect->SetAnchoredPosition(gainHome);
    gain->object().SetActive(false);
  }
  if (burst) burst->object().SetActive(false);
}

Routine UpgradeCelebration::Celebrate(int gained) {
  RectTransform* label = gain ? gain->object().Get<RectTransform>() : nullptr;
  if (label && !placed) gainHome = label->anchoredPosition, placed = true;
  if (gain && gained > 0) {
    gain->text = "+" + std::to_string(gained);
    gain->object().SetActive(true);
  }
  if (burst) burst->object().SetActive(true);
  // Real time: the hangar may open while a battle's slow motion was the last scale set.
  for (float t = 0; t < kSeconds; t += Time::unscaledDelta()) {
    float share = t / kSeconds;
    if (damage) {
      float pop = share < kPopShare ? 1 - std::abs(2 * share / kPopShare - 1) : 0;  // up, then back, in the pop
      float s = 1 + (kPopScale - 1) * pop;
      damage->SetLocalScale({s, s});
    }
    if (gain && label && gain->object().activeSelf()) {
      label->SetAnchoredPosition({gainHome.x, gainHome.y + kRise * share});
      gain->color.a = 1 - share * share;
    }
    if (burst) {
      float s = kBurstFrom + (kBurstTo - kBurstFrom) * share;
      burst->transform().SetLocalScale({s, s});
      burst->color.a = 1 - share;
    }
    co_await NextFrame();
  }
  Finish();
}

}  // namespace sw
