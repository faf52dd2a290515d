// The tween engine: a pool of tween records, stepped once a frame in the world's Tweens phase, before animators
// and particles. Records are reused, so once the pool is warm neither stepping nor starting tweens allocates.
// Internal to the tween folder; game code uses Tween.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/curve.hpp"
#include "platform/core/math.hpp"
#include "platform/core/ref.hpp"
#include "platform/tween/path_curve.hpp"
#include "platform/tween/tween.hpp"

namespace sw {

class ColorTarget;
class Object;
class Transform;

enum class TweenKind : uint8_t {
  Move,
  Rotate,
  Scale,
  Recolor,
  Fade,
  ShakePosition,
  ShakeRotation,
  ValueFloat,
  ValueVec2,
  Path,
  Chain,
};

inline constexpr uint32_t kNoSlot = UINT32_MAX;
inline constexpr uint8_t kAxisX = 1, kAxisY = 2;

struct TweenCall {
  OwnerToken owner;
  std::function<void()> call;
};

// One item on a chain's timeline: a tween (by slot) or a call.
struct ChainEntry {
  enum State : uint8_t { Waiting, Running, Done };
  uint32_t slot = kNoSlot;
  float start = 0;  // seconds into the chain
  float span = 0;   // the tween's delay and all its loops
  State state = Waiting;
  TweenCall call;
};

// Everything one tween needs; plain data reset between uses.
struct TweenRecord {
  enum State : uint8_t { Free, Live, Dead };

  uint32_t generation = 0;
  State state = Free;
  TweenKind kind = TweenKind::Move;
  uint8_t axes = kAxisX | kAxisY;
  bool local = false;         // moves, rotations and paths: in the parent's coordinates
  uint32_t parent = kNoSlot;  // the chain that steps it

  // The target: its life, its object's life (to kill by object), and what is written.
  AnchorPtr anchor;
  AnchorPtr objectAnchor;
  Object* object = nullptr;  // for messages; valid while objectAnchor is alive
  Transform* transform = nullptr;
  ColorTarget* color = nullptr;

  // Timing. `duration` is seconds of one loop, or a speed until the first step when bySpeed.
  float duration = 0;
  float delay = 0;
  int loops = 1;
  LoopKind loopKind = LoopKind::Restart;
  bool bySpeed = false;
  bool unscaled = false;
  double time = 0;  // seconds since the tween was made, delay included
  bool captured = false;
  bool startReported = false;
  bool doneReported = false;

  Easing ease = Easing::OutQuad;
  bool useCurve = false;
  AnimationCurve curve;

  // Values as up to four channels: start, target (as given) and change (set at the first step).
  float from[4] = {}, to[4] = {}, change[4] = {};
  bool fullTurns = false;

  // Shakes: the strength, the shake offsets drawn at the first step, and the offset last applied.
  float strength = 0;
  int vibrato = Tween::kDefaultVibrato;
  float randomness = Tween::kDefaultRandomness;
  std::vector<Vec2> shakes;
  Vec2 applied{};

  // Paths.
  PathKind pathKind = PathKind::Linear;
  int resolution = PathCurve::kDefaultResolution;
  bool closed = false;
  bool facePath = false;
  float lookAhead = 0;
  float forwardAngle = 0;
  std::vector<Vec2> waypoints;
  PathCurve path;

  std::function<void(float)> setFloat;
  std::function<void(Vec2)> setVec2;
  TweenCall onStart, onStep, onDone;

  // Chains.
  std::vector<ChainEntry> entries;
  float lastStart = 0;
  int chainLoop = -1;  // the loop whose pass the children are in
};

class TweenEngine {
 public:
  static TweenEngine& Get();

  // A fresh live record of a kind; registers the engine with the world on first use.
  Tween Create(TweenKind kind, float seconds);
  // The live record a handle names, or null.
  TweenRecord* Find(const Tween& t);
  TweenRecord& At(uint32_t slot) { return *records_[slot]; }
  uint32_t SlotOf(const Tween& t) const { return t.slot_; }

  void Step();
  // False once the target (or every target of a chain) is gone, even before the step drops the record.
  bool Alive(const TweenRecord& r) const;
  void Kill(TweenRecord& r, bool complete);
  int KillObject(const Anchor* object, bool complete);
  // Places a tween on a chain's timeline at `start`.
  void Place(uint32_t chainSlot, const Tween& child, float start);

 private:
  TweenEngine() = default;
  bool Holds(const TweenRecord& r, const Anchor* object) const;
  // Shows the record as it is `t` seconds after it was made; true once it has ended. `quiet` holds back the
  // callbacks (chains rewinding).
  bool Goto(TweenRecord& r, double t, bool quiet);
  void GotoChain(TweenRecord& r, int loop, float frac);
  void PlayForward(TweenRecord& chain, float to);
  void PlayBackward(TweenRecord& chain, float to);
  void Rewind(TweenRecord& chain);
  void Capture(TweenRecord& r);
  void Apply(TweenRecord& r, int loop, float frac);
  float Eased(const TweenRecord& r, float p) const;
  void Complete(TweenRecord& r);
  void Free(uint32_t slot);
  void Report(TweenRecord& r, const char* what);

  std::vector<std::unique_ptr<TweenRecord>> records_;
  std::vector<uint32_t> free_;    // a min-heap: the lowest free slot goes first, so runs reuse records alike
  std::vector<uint32_t> active_;  // top-level tweens in the order they were made
  bool registered_ = false;
};

}  // namespace sw
