/*
 * Moves background animals by pairing tweens with routines. The penguin runs one endless loop: a
 * straight move, then some turns of the head, with each tween's length also used as the routine's
 * wait, so the steps never overlap. The seagull has no loop; the end of each flight starts the
 * next. The whale only waits and shows its effect again. Disabling either component stops its
 * routines and kills the tweens on its own transform.
 */
#include "enemies/hazards/animals.hpp"

#include "platform/animation/animator.hpp"

namespace sw::Animal {

void Penguin::Describe(Fields& f) { f("_animator", _animator)("tr_head", tr_head); }

// Taken once on waking, so every later wander, even after a disable in mid-move, is still measured
// from the first spot.
void Penguin::OnWake() { startLocalPos = transform().localPosition(); }

void Penguin::OnEnable() { StartRoutine(Wander()); }

void Penguin::OnDisable() {
  StopAllRoutines();
  Tween::Kill(transform());
}

Routine Penguin::Wander() {
  for (;;) {
    Tween::Kill(transform());
    if (_animator) _animator->SetEnabled(true);
    Vec2 target = startLocalPos + Vec2{Random::Range(-kRangeX, kRangeX), Random::Range(-kRangeY, kRangeY)};
    bool walk = Random::Range(0, 100) < kWalkChance;
    float v = walk ? Random::Range(kWalkMin, kWalkMax) : Random::Range(kHopMin, kHopMax);
    if (_animator) {
      _animator->speed = v;
      _animator->Play(walk ? state_move : state_jump, 0, 0);
    }
    if (transform().childCount() > 0) {
      Transform& look = transform().child(0);
      Vec2 s = look.localScale();
      look.SetLocalScale({target.x > transform().localPosition().x ? 1.f : -1.f, s.y});
    }
    // Time is distance over speed: 0.6 units at 0.15 a second take 4 seconds. The wait below uses
    // the same figure, so the looks begin on arrival.
    float seconds = (target - transform().localPosition()).Length() / v;
    Tween::Move(transform(), target, seconds).Local().Ease(Easing::Linear);
    co_await Seconds(seconds);
    int looks = Random::Range(kMinLooks, kMaxLooks);
    for (int i = 0; i < looks; ++i) {
      // The animator stays off while the head is tweened and is switched on again at the top of
      // the outer loop.
      if (_animator) _animator->SetEnabled(false);
      co_await Seconds(Random::Range(kLookDelayMin, kLookDelayMax));
      float turn = Random::Range(kTurnMin, kTurnMax);
      if (tr_head) Tween::Rotate(*tr_head, static_cast<float>(Random::Range(minHeadAngle, maxHeadAngle)), turn).Local();
      co_await Seconds(turn);
    }
  }
}

void SeaAnimal::Describe(Fields& f) { f("type", type)("effectWhale", effectWhale, kOptional); }

void SeaAnimal::OnEnable() {
  if (type == kSeagull) {
    startLocalPos = transform().localPosition();
    Fly();
  } else if (type == kWhale) {
    StartRoutine(Surface());
  }
}

void SeaAnimal::OnDisable() {
  StopAllRoutines();
  Tween::Kill(transform());
}

void SeaAnimal::Fly() {
  Vec2 to = startLocalPos + Vec2{Random::Range(-kDrift, kDrift), Random::Range(-kDrift, kDrift)};
  Tween::Rotate(transform(), static_cast<float>(Random::Range(kTiltMin, kTiltMax)),
                Random::Range(kTiltSecondsMin, kTiltSecondsMax))
      .Local()
      .Ease(Easing::Linear);
  // The target is measured from the start, not from the present place, so the drift never adds up
  // over many flights.
  Tween::Move(transform(), to, Random::Range(kFlyMin, kFlyMax))
      .Local()
      .BySpeed()
      .Ease(Easing::InOutSine)
      .OnDone(*this, [this] { Fly(); });
}

Routine SeaAnimal::Surface() {
  for (;;) {
    co_await Seconds(Random::Range(kSurfaceMin, kSurfaceMax));
    if (Object* effect = effectWhale.get()) {
      effect->transform().SetLocalRotation(0);
      effect->SetActive(true);
    }
  }
}

SW_COMPONENT(Penguin);
SW_COMPONENT(SeaAnimal);

}  // namespace sw::Animal
