/*
 * Runs a flash as a routine on the owning component, with done_ as the gate that refuses a second
 * one until the fall has finished.
 */
#include "foundation/effects/hit_flash.hpp"

#include <algorithm>

namespace sw {

bool HitFlash::Start(Component& owner) {
  if (!done_) return false;
  owner_ = &owner;
  running_ = owner.StartRoutine(Flash());
  return true;
}

void HitFlash::Rest() {
  // Stopped before painting, or the routine's next step would tint the sprites again; done_ is
  // then set by hand because the stopped routine cannot do it.
  if (owner_) owner_->StopRoutine(running_);
  done_ = true;
  Paint(OutColor);
}

void HitFlash::Paint(Color c) const {
  for (const Ref<Sprite>& r : renderers)
    if (Sprite* s = r.get()) s->additive = c;
}

Routine HitFlash::Flash() {
  done_ = false;
  co_await NextFrame();
  for (float t = 0; t < 1;) {
    t = std::min(1.f, t + Time::delta() / transitionInDuration);
    Paint(Color::Lerp(OutColor, InColor, t));
    co_await EndOfFrame();
  }
  co_await Fall();
  done_ = true;
  co_await NextFrame();
}

Routine HitFlash::Fall() {
  for (float t = 0; t < 1;) {
    t = std::min(1.f, t + Time::delta() / transitionOutDuration);
    Paint(Color::Lerp(InColor, OutColor, t));
    co_await EndOfFrame();
  }
}

}  // namespace sw
