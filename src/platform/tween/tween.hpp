// Handles to tweens: changes of a transform, a colour or a value over time, stepped once a frame after the
// routines. A tween reads its start value at its first step, runs its full time even over no distance, keeps
// running while its target's object is disabled, and is dropped silently (no callbacks) once its target is
// destroyed.
//
//   Tween::MoveY(transform(), 2, 0.2f).BySpeed().Ease(Easing::Linear).OnDone(*this, [this] { Land(); });
//
// Move tweens write only their own axes, so an X move and a Y move on one object both apply. Callbacks belong to
// an owner and are dropped with it; a tween made in a callback during the step begins at the next one. Handles
// are cheap values; a handle to an ended tween does nothing. Once the pool is warm, starting and stepping tweens
// allocates nothing, as long as each callback captures no more than two pointers.
//
// A routine can wait for a tween: `co_await Tween::MoveY(transform(), 2, 1);` goes on at the first routine
// pass after the tween has ended, however it ended (completed, killed by handle or with its target's tweens,
// its target destroyed). The wait leaves nothing on the tween: stopping the routine, or destroying its object,
// while it waits leaves no callback behind.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "platform/core/math.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"
#include "platform/tween/easing.hpp"
#include "platform/tween/path_curve.hpp"

namespace sw {

class AnimationCurve;
class Component;
class Object;
class Transform;

enum class LoopKind : uint8_t {
  Restart,      // every loop plays from the start again
  Yoyo,         // every other loop plays backwards
  Incremental,  // every loop goes on from where the last one ended, by the same change
};

class Tween {
 public:
  static constexpr int kEndless = -1;
  // Shakes a second, and how far (degrees) each shake may turn from the opposite of the last.
  static constexpr int kDefaultVibrato = 10;
  static constexpr float kDefaultRandomness = 90;

  Tween() = default;

  // Moves to a position, or along one of its axes: world coordinates, or the parent's after Local().
  static Tween Move(Transform& target, Vec2 to, float seconds);
  static Tween MoveX(Transform& target, float x, float seconds);
  static Tween MoveY(Transform& target, float y, float seconds);
  // Turns to an angle in degrees, world or (after Local()) local, the shortest way unless FullTurns is set.
  static Tween Rotate(Transform& target, float degrees, float seconds);
  // Changes the local scale.
  static Tween Scale(Transform& target, Vec2 to, float seconds);
  static Tween Scale(Transform& target, float to, float seconds);
  // Changes the colour, or only the alpha, of a component that is a ColorTarget; throws EngineError otherwise.
  static Tween Recolor(Component& target, Color to, float seconds);
  static Tween Fade(Component& target, float alpha, float seconds);
  // Shakes the local position (strength in units) or local rotation (degrees) about wherever it is, fading out
  // and ending where it would be without the shake. Offsets are added, so other moves still apply.
  static Tween ShakePosition(Transform& target, float seconds, float strength, int vibrato = kDefaultVibrato,
                             float randomness = kDefaultRandomness);
  static Tween ShakeRotation(Transform& target, float seconds, float strength, int vibrato = kDefaultVibrato,
                             float randomness = kDefaultRandomness);
  // A value from one end to the other, handed to a setter; the tween lives as long as its owner.
  static Tween Value(Component& owner, float from, float to, float seconds, std::function<void(float)> set);
  static Tween Value(Component& owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> set);
  // Follows a path from the current position through the waypoints, in world coordinates or (after Local())
  // the parent's.
  static Tween Path(Transform& target, std::span<const Vec2> waypoints, float seconds,
                    PathKind kind = PathKind::CatmullRom, int resolution = PathCurve::kDefaultResolution);
  // An empty chain: tweens, pauses and calls laid out on one timeline, itself a tween (linear by default).
  static Tween Chain();

  // Kills every tween of an object, chains holding one included, completing them first when asked (their
  // completion callbacks run then, and only then). Safe from inside a tween's callback. Returns how many.
  static int Kill(const Object& target, bool complete = false);
  static int Kill(const Transform& target, bool complete = false);

  // Settings. Timing settings (Delay, Loop, BySpeed) throw EngineError on a tween already placed in a chain.
  Tween& Ease(Easing ease);
  // A curve over 0..1 as the ease.
  Tween& Ease(const AnimationCurve& curve);
  Tween& Delay(float seconds);
  // Plays `count` times in all (kEndless: until killed). A chain loops Incremental as Restart.
  Tween& Loop(int count, LoopKind kind = LoopKind::Restart);
  // Reads the seconds given as a speed: units a second, or degrees a second for rotations. The duration is
  // then the distance over the speed, known at the first step; at speed 0 the tween holds its start for good.
  Tween& BySpeed();
  // Moves, rotations and paths: works in the parent's coordinates. Set it before the tween begins.
  Tween& Local();
  // Steps with real time, ignoring the time scale.
  Tween& Unscaled();
  // Rotations: turns through the whole difference (720 degrees is two turns) instead of the shortest way.
  Tween& FullTurns();
  // Paths: comes back to the start.
  Tween& Closed();
  // Paths: turns the target about z so that its `forward` axis (local; 0 degrees is up) points along the path,
  // or toward the point `lookAhead` (a fraction of the path) further on.
  Tween& FacePath(float lookAhead = 0, Vec2 forward = {0, 1});
  // Callbacks: when the first step begins (after any delay), after every step, and on completion.
  Tween& OnStart(OwnerToken owner, std::function<void()> call);
  Tween& OnStep(OwnerToken owner, std::function<void()> call);
  Tween& OnDone(OwnerToken owner, std::function<void()> call);

  // Chains: a tween after everything so far, at the same time as the last one placed, or at a time (seconds);
  // a pause; a call. Each throws EngineError on a tween that is not a chain, or when the tween placed is
  // endless, speed-based, already in a chain or the chain itself.
  Tween& Append(Tween tween);
  Tween& Join(Tween tween);
  Tween& Insert(float at, Tween tween);
  Tween& AppendInterval(float seconds);
  Tween& AppendCall(OwnerToken owner, std::function<void()> call);

  // True until the tween has ended, been killed, or lost its target.
  bool Running() const;
  // Stops this tween; completing it first applies its end value and runs its completion callback.
  void Kill(bool complete = false);
  // Seconds of one loop: for a speed-based tween only once it has begun.
  float duration() const;

 private:
  explicit Tween(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}
  friend class TweenEngine;

  uint32_t slot_ = UINT32_MAX;
  uint32_t generation_ = 0;
};

namespace detail {
// The wait of a routine for a tween: a condition tested once a frame, held in the routine's frame. It reads the
// tween by handle, so nothing on the tween's side refers back to the routine.
class TweenWait {
 public:
  explicit TweenWait(Tween tween) : tween_(tween) {}
  bool await_ready() const { return !tween_.Running(); }
  void await_suspend(RoutineCoro h) {
    h.promise().condition = this;
    h.promise().test = [](const void* self) { return !static_cast<const TweenWait*>(self)->tween_.Running(); };
    Suspend(h, WaitKind::Condition, 0);
  }
  void await_resume() const noexcept {}

 private:
  Tween tween_;
};
}  // namespace detail

// Awaiting a tween waits for its end; a tween that is not running (an empty handle, one already over) does not
// wait at all.
inline detail::TweenWait operator co_await(Tween tween) { return detail::TweenWait(tween); }

}  // namespace sw
