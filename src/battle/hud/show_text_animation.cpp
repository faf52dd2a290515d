/*
 * Plays a pick-up label: setting a value writes the text and starts a routine that grows, drifts
 * and fades the label, then returns its object to the pool.
 */
#include "battle/hud/show_text_animation.hpp"

#include <fmt/format.h>

namespace sw {

void ShowTextAnimation::Describe(Fields& f) { f("textMesh", textMesh); }

void ShowTextAnimation::OnWake() {
  if (coloured_) return;
  coloured_ = true;
  textMesh->color = color;
}

void ShowTextAnimation::SetTextValue(int value) {
  textMesh->text = fmt::format("+{}", value);
  StartRoutine(FloatAway());
}

// Steps once per rendered frame, so it goes on while the battle is paused.
Routine ShowTextAnimation::FloatAway() {
  float alpha = 1;
  Transform& t = transform();
  t.SetLocalScale({1, 1});
  Vec2 at = t.position();
  Vec2 target{at.x + Random::Range(-kDrift, kDrift), at.y + kRise};
  while (alpha > kEndAlpha) {
    // Takes off 2% of the remaining alpha per frame (1, 0.98, 0.9604), which nears zero without
    // reaching it, so the loop needs kEndAlpha, passed after about 194 frames.
    alpha += (0 - alpha) * kFadeRate;
    textMesh->color.a = alpha;
    Vec2 s = t.localScale();
    t.SetLocalScale(s + (kEndScale - s) * kMoveRate);
    Vec2 p = t.position();
    t.SetPosition(p + (target - p) * kMoveRate);
    co_await NextFrame();
  }
  textMesh->color.a = 0;
  Pool::Despawn(object());
}

void ShowTextAnimation::OnDisable() { StopAllRoutines(); }

SW_COMPONENT(ShowTextAnimation);

}  // namespace sw
