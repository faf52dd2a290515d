/*
 * Runs volleys and turns side by side: Sweep starts a Stream per firing barrel on the owner, then
 * waits only for Turn and the rest. The later stream lasts about 0.5 + 10 x 0.12 = 1.7 seconds of
 * the 3.5-second half cycle, so it is over before the next volley.
 */
#include "bosses/campaign/common/barrel_sweep.hpp"

#include <algorithm>

#include "platform/engine.hpp"

namespace sw {

Routine BarrelSweep::Sweep(Component* owner, std::vector<Ref<Transform>> barrels, Shot shot) {
  for (const Ref<Transform>& barrel : barrels)
    if (Transform* t = barrel.get()) t->SetLocalRotation(0);
  const int firing = std::min(kFiringBarrels, static_cast<int>(barrels.size()));
  for (bool left = true;; left = !left) {
    for (int i = 0; i < firing; ++i)
      owner->StartRoutine(Stream(i, static_cast<float>(i) * kSecondBarrelDelay, kShots, kShotGap, shot));
    co_await Turn(barrels, left ? kLeftAngle : kRightAngle);
    co_await Seconds(kRest);
  }
}

Routine BarrelSweep::Stream(int index, float delay, int count, float gap, Shot shot) {
  co_await Seconds(delay);
  for (int i = 0; i < count; ++i) {
    shot(index);
    co_await Seconds(gap);
  }
}

Routine BarrelSweep::Turn(std::vector<Ref<Transform>> barrels, float angle) {
  // From -20 to 10 takes the full 2 seconds; the first turn, from 0, arrives early and holds.
  for (float elapsed = 0; elapsed < kTurnSeconds; elapsed += Time::delta()) {
    for (const Ref<Transform>& barrel : barrels)
      if (Transform* t = barrel.get())
        t->SetLocalRotation(MoveTowardsAngle(t->localRotation(), angle, kTurnRate * Time::delta()));
    co_await NextFrame();
  }
}

}  // namespace sw
