/*
 * Runs the box through a chain of tweens: growth from a fifth of full size, a pause, the move to
 * the button, then the charge and the return to the pool. Each stage starts in the completion
 * callback of the one before. The same reset runs on waking and on disabling, so a reused box
 * starts small and white.
 */
#include "battle/support/help_box_fly.hpp"

#include "battle/player/player_client.hpp"
#include "platform/ui/button.hpp"

namespace sw {
namespace {

constexpr Vec2 kStartScale{0.2f, 0.2f};

}  // namespace

SW_COMPONENT(HelpBoxfly);

void HelpBoxfly::Describe(Fields& f) {
  f("curveFly", curveFly)("timefly", timefly)("timeScale", timeScale)("timeDelayFly", timeDelayFly);
}

void HelpBoxfly::OnWake() {
  // Depth-first search: children are pushed in reverse so the first child is popped first, and the
  // root's own sprite is passed over.
  std::vector<Transform*> stack{&transform()};
  while (!stack.empty() && !m_sprite) {
    Transform* t = stack.back();
    stack.pop_back();
    if (t != &transform())
      if (Sprite* s = t->object().Get<Sprite>()) m_sprite = *s;
    for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
  }
  ResetState();
}

void HelpBoxfly::ResetState() {
  // Running tweens go first, or they would overwrite the values set below.
  Tween::Kill(transform());
  if (m_sprite) {
    Tween::Kill(m_sprite->object());
    m_sprite->color = Color::White();
  }
  transform().SetLocalScale(kStartScale);
}

void HelpBoxfly::OnEnable() {
  if (!PlayerClient::instance || !PlayerClient::instance->btn_HelpBox)
    throw EngineError(object().Path() + ": the help box has no button to fly to");
  // Read once, so a button that moves later is not followed.
  Vec2 target = PlayerClient::instance->btn_HelpBox->transform().position();
  if (m_sprite) Tween::Recolor(*m_sprite, Color::White(), timeScale).Ease(Easing::Linear);
  Tween::Scale(transform(), Vec2{1, 1}, timeScale).Ease(Easing::Linear).OnDone(*this, [this, target] {
    Tween fly = Tween::Move(transform(), target, timefly).Delay(timeDelayFly);
    if (!curveFly.empty()) fly.Ease(curveFly);
    fly.OnDone(*this, [this] { Arrive(); });
  });
}

void HelpBoxfly::Arrive() {
  if (PlayerClient::instance) PlayerClient::instance->AddHelpBox();
  Pool::Despawn(object());
}

}  // namespace sw
