/*
 * Turns the one-based stored quality into a child index: 2 activates child 1, while 0 or a number
 * past the last child changes nothing.
 */
#include "foundation/scenery/set_background_quality.hpp"

namespace sw {

void SetBackgroundQuality::OnStart() {
  int64_t index = Engine::prefs().GetInt("QualityGraphic") - 1;
  if (index < 0 || index >= transform().childCount()) return;
  transform().child(static_cast<int>(index)).object().SetActive(true);
}

SW_COMPONENT(SetBackgroundQuality);

}  // namespace sw
