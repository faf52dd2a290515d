// Making tweens and changing their settings; the engine steps them.
#include "platform/tween/tween.hpp"

#include <algorithm>

#include "platform/core/component.hpp"
#include "platform/core/curve.hpp"
#include "platform/core/errors.hpp"
#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"
#include "platform/tween/color_target.hpp"
#include "platform/tween/tween_engine.hpp"

namespace sw {
namespace {

// Fills in pooled tween records and changes their settings through handles. A factory asks the
// engine for a record, aims it at its target and writes the end values; Value tweens also take
// their start here, while the other kinds leave it to the engine's first step. Settings look the
// record up again on each call and do nothing once the tween has ended. Some of them count only
// before that first step, because the engine works out the change and the duration there. Chain
// calls hand their tweens to the engine's Place, which lays them on the chain's timeline.
TweenRecord& RecordOf(const Tween& t) { return TweenEngine::Get().At(TweenEngine::Get().SlotOf(t)); }

// The first anchor decides whether the tween lives on: the object's own for transforms, the
// component's for colours and values. The object's anchor is kept as well, so that killing by
// object finds both sorts and error reports can name the object.
void Aim(TweenRecord& r, Object& object, const AnchorPtr& anchor) {
  r.anchor = anchor;
  r.objectAnchor = object.anchor();
  r.object = &object;
}

Tween OnTransform(TweenKind kind, Transform& target, float seconds, uint8_t axes, float a, float b = 0) {
  Tween t = TweenEngine::Get().Create(kind, seconds);
  TweenRecord& r = RecordOf(t);
  Aim(r, target.object(), target.object().anchor());
  r.transform = &target;
  r.axes = axes;
  r.to[0] = a, r.to[1] = b;
  return t;
}

Tween OnColor(TweenKind kind, Component& target, float seconds) {
  auto* color = dynamic_cast<ColorTarget*>(&target);
  // Checked before Create, so a refused target leaves no live record behind in the pool.
  if (!color) throw EngineError(target.object().Path() + ": " + target.typeName() + " has no colour to tween");
  Tween t = TweenEngine::Get().Create(kind, seconds);
  TweenRecord& r = RecordOf(t);
  Aim(r, target.object(), target.anchor());
  r.color = color;
  return t;
}

Tween Shake(TweenKind kind, Transform& target, float seconds, float strength, int vibrato, float randomness) {
  Tween t = OnTransform(kind, target, seconds, kAxisX | kAxisY, 0);
  TweenRecord& r = RecordOf(t);
  r.strength = strength;
  // At least one shake a second, and a turn of at most 180 degrees either side, which already
  // covers every direction.
  r.vibrato = std::max(vibrato, 1);
  r.randomness = Clamp(randomness, 0.f, 180.f);
  return t;
}

// Timing is fixed once a chain has laid a tween out.
void RequireUnchained(const TweenRecord& r) {
  if (r.parent != kNoSlot) throw EngineError("a tween in a chain keeps the timing it was placed with");
}

bool IsPath(const TweenRecord& r) { return r.kind == TweenKind::Path; }

}  // namespace

Tween Tween::Move(Transform& target, Vec2 to, float seconds) {
  return OnTransform(TweenKind::Move, target, seconds, kAxisX | kAxisY, to.x, to.y);
}
Tween Tween::MoveX(Transform& target, float x, float seconds) {
  return OnTransform(TweenKind::Move, target, seconds, kAxisX, x);
}
Tween Tween::MoveY(Transform& target, float y, float seconds) {
  // The y value goes in the second channel; the 0 in the first is ignored because the x axis is
  // not set.
  return OnTransform(TweenKind::Move, target, seconds, kAxisY, 0, y);
}
Tween Tween::Rotate(Transform& target, float degrees, float seconds) {
  return OnTransform(TweenKind::Rotate, target, seconds, kAxisX, degrees);
}
Tween Tween::Scale(Transform& target, Vec2 to, float seconds) {
  return OnTransform(TweenKind::Scale, target, seconds, kAxisX | kAxisY, to.x, to.y);
}
Tween Tween::Scale(Transform& target, float to, float seconds) { return Scale(target, Vec2{to, to}, seconds); }

Tween Tween::Recolor(Component& target, Color to, float seconds) {
  Tween t = OnColor(TweenKind::Recolor, target, seconds);
  TweenRecord& r = RecordOf(t);
  r.to[0] = to.r, r.to[1] = to.g, r.to[2] = to.b, r.to[3] = to.a;
  return t;
}
Tween Tween::Fade(Component& target, float alpha, float seconds) {
  Tween t = OnColor(TweenKind::Fade, target, seconds);
  RecordOf(t).to[0] = alpha;
  return t;
}

Tween Tween::ShakePosition(Transform& target, float seconds, float strength, int vibrato, float randomness) {
  return Shake(TweenKind::ShakePosition, target, seconds, strength, vibrato, randomness);
}
Tween Tween::ShakeRotation(Transform& target, float seconds, float strength, int vibrato, float randomness) {
  return Shake(TweenKind::ShakeRotation, target, seconds, strength, vibrato, randomness);
}

Tween Tween::Value(Component& owner, float from, float to, float seconds, std::function<void(float)> set) {
  Tween t = TweenEngine::Get().Create(TweenKind::ValueFloat, seconds);
  TweenRecord& r = RecordOf(t);
  Aim(r, owner.object(), owner.anchor());
  r.from[0] = from, r.to[0] = to;
  // Both value kinds are captured over two channels. A reused record still holds old numbers in
  // the second, which would otherwise count toward the distance of a speed-based tween.
  r.from[1] = r.to[1] = 0;
  r.setFloat = std::move(set);
  return t;
}
Tween Tween::Value(Component& owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> set) {
  Tween t = TweenEngine::Get().Create(TweenKind::ValueVec2, seconds);
  TweenRecord& r = RecordOf(t);
  Aim(r, owner.object(), owner.anchor());
  r.from[0] = from.x, r.from[1] = from.y, r.to[0] = to.x, r.to[1] = to.y;
  r.setVec2 = std::move(set);
  return t;
}

Tween Tween::Path(Transform& target, std::span<const Vec2> waypoints, float seconds, PathKind kind, int resolution) {
  // Build makes the same check, but only at the first step; here a wrong count throws to the
  // caller, before a record is taken.
  PathCurve::CheckWaypoints(kind, waypoints.size());
  Tween t = OnTransform(TweenKind::Path, target, seconds, kAxisX | kAxisY, 0);
  TweenRecord& r = RecordOf(t);
  r.pathKind = kind;
  r.resolution = std::max(resolution, 1);
  // Copied, because the span's storage may be gone or reused by the time the path is built.
  r.waypoints.assign(waypoints.begin(), waypoints.end());
  return t;
}

Tween Tween::Chain() { return TweenEngine::Get().Create(TweenKind::Chain, 0); }

int Tween::Kill(const Object& target, bool complete) {
  // Tweens are matched by the identity of the object's anchor.
  return TweenEngine::Get().KillObject(target.anchor().get(), complete);
}
int Tween::Kill(const Transform& target, bool complete) { return Kill(target.object(), complete); }

Tween& Tween::Ease(Easing ease) {
  // Switches any curve off, so the latest Ease call wins.
  if (auto* r = TweenEngine::Get().Find(*this)) r->ease = ease, r->useCurve = false;
  return *this;
}

Tween& Tween::Ease(const AnimationCurve& curve) {
  if (auto* r = TweenEngine::Get().Find(*this)) {
    // An empty curve (content that gives none) leaves the ease as it was.
    if (curve.empty()) return *this;
    r->curve = curve;
    r->useCurve = true;
  }
  return *this;
}

Tween& Tween::Delay(float seconds) {
  if (auto* r = TweenEngine::Get().Find(*this)) {
    // Place has already worked out the entry's span from the delay, duration and loops, so a later
    // change would no longer fit the chain's timeline.
    RequireUnchained(*r);
    r->delay = std::max(seconds, 0.f);
  }
  return *this;
}

Tween& Tween::Loop(int count, LoopKind kind) {
  if (auto* r = TweenEngine::Get().Find(*this)) {
    RequireUnchained(*r);
    // Any negative count means endless, and 0 still plays once.
    r->loops = count < 0 ? kEndless : std::max(count, 1);
    r->loopKind = kind;
  }
  return *this;
}

Tween& Tween::BySpeed() {
  if (auto* r = TweenEngine::Get().Find(*this)) {
    RequireUnchained(*r);
    if (r->kind == TweenKind::Chain || r->kind == TweenKind::ShakePosition || r->kind == TweenKind::ShakeRotation)
      throw EngineError("only a tween that covers a distance can go by speed");
    // The duration field holds the speed until the first step turns it into seconds. After that
    // step it already is seconds, so the call is ignored.
    if (!r->captured) r->bySpeed = true;
  }
  return *this;
}

Tween& Tween::Local() {
  // Ignored once the start is captured: that start was read in one set of coordinates and cannot
  // be written back in the other.
  if (auto* r = TweenEngine::Get().Find(*this); r && !r->captured) {
    if (r->kind != TweenKind::Move && r->kind != TweenKind::Rotate && r->kind != TweenKind::Path)
      throw EngineError("only moves, rotations and paths have a choice of coordinates");
    r->local = true;
  }
  return *this;
}

Tween& Tween::Unscaled() {
  // The engine reads this only for tweens outside a chain; a chained tween follows its chain's
  // clock.
  if (auto* r = TweenEngine::Get().Find(*this)) r->unscaled = true;
  return *this;
}

Tween& Tween::FullTurns() {
  // Read only when the start is captured, so it has to be set before the first step.
  if (auto* r = TweenEngine::Get().Find(*this)) r->fullTurns = true;
  return *this;
}

Tween& Tween::Closed() {
  if (auto* r = TweenEngine::Get().Find(*this); r && IsPath(*r)) r->closed = true;
  return *this;
}

Tween& Tween::FacePath(float lookAhead, Vec2 forward) {
  if (auto* r = TweenEngine::Get().Find(*this); r && IsPath(*r)) {
    r->facePath = true;
    r->lookAhead = Clamp01(lookAhead);
    // A zero vector has no angle, so it counts as the up axis, at 0 degrees. PathComponent's
    // default forward, along z, takes this way.
    r->forwardAngle = forward.LengthSquared() > 0 ? forward.Angle() : 0.f;
  }
  return *this;
}

Tween& Tween::OnStart(OwnerToken owner, std::function<void()> call) {
  // One callback is held for each event, so a second call replaces the first.
  if (auto* r = TweenEngine::Get().Find(*this)) r->onStart = {owner, std::move(call)};
  return *this;
}

Tween& Tween::OnStep(OwnerToken owner, std::function<void()> call) {
  if (auto* r = TweenEngine::Get().Find(*this)) r->onStep = {owner, std::move(call)};
  return *this;
}

Tween& Tween::OnDone(OwnerToken owner, std::function<void()> call) {
  if (auto* r = TweenEngine::Get().Find(*this)) r->onDone = {owner, std::move(call)};
  return *this;
}

namespace {
// Gives null for an ended chain, which makes the chain calls do nothing, and throws for a running
// tween of another kind.
TweenRecord* ChainOf(const Tween& t) {
  TweenRecord* r = TweenEngine::Get().Find(t);
  if (r && r->kind != TweenKind::Chain) throw EngineError("only a chain holds other tweens");
  return r;
}
}  // namespace

Tween& Tween::Append(Tween tween) {
  // The chain's duration is its end so far: appending 1 s and then 2 s starts them at 0 and 1 and
  // leaves a length of 3.
  if (auto* r = ChainOf(*this)) TweenEngine::Get().Place(slot_, tween, r->duration);
  return *this;
}

Tween& Tween::Join(Tween tween) {
  // Only placing a tween moves lastStart, so pauses and calls in between do not change what Join
  // lines up with.
  if (auto* r = ChainOf(*this)) TweenEngine::Get().Place(slot_, tween, r->lastStart);
  return *this;
}

Tween& Tween::Insert(float at, Tween tween) {
  if (ChainOf(*this)) TweenEngine::Get().Place(slot_, tween, std::max(at, 0.f));
  return *this;
}

Tween& Tween::AppendInterval(float seconds) {
  // Adds no entry; the later end alone pushes back whatever is appended next.
  if (auto* r = ChainOf(*this)) r->duration += std::max(seconds, 0.f);
  return *this;
}

Tween& Tween::AppendCall(OwnerToken owner, std::function<void()> call) {
  if (auto* r = ChainOf(*this)) {
    ChainEntry entry;
    // A call takes no time. Several appended in a row share one start and run in the order they
    // were added.
    entry.start = r->duration;
    entry.call = {owner, std::move(call)};
    r->entries.push_back(std::move(entry));
  }
  return *this;
}

bool Tween::Running() const {
  TweenEngine& engine = TweenEngine::Get();
  const TweenRecord* r = engine.Find(*this);
  // Find rejects ended tweens and stale handles; Alive adds the case of a target destroyed since
  // the last step.
  return r && engine.Alive(*r);
}

void Tween::Kill(bool complete) {
  if (auto* r = TweenEngine::Get().Find(*this)) TweenEngine::Get().Kill(*r, complete);
}

float Tween::duration() const {
  auto* r = TweenEngine::Get().Find(*this);
  // Until the start is captured, a speed-based tween's field holds its speed, not seconds.
  if (!r || (r->bySpeed && !r->captured)) return 0;
  return r->duration;
}

}  // namespace sw
