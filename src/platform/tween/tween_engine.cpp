// Stepping tweens. Every tween is shown by time, not by increments: Goto(t) works out the loop and the fraction
// of it that `t` falls in and writes the value there, so chains can run their children forwards, backwards and
// from the start again with the same code.
#include "platform/tween/tween_engine.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "platform/core/errors.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/tween/color_target.hpp"

namespace sw {
namespace {

// Seconds: a time this close to an end reaches it, since sixty steps of 1/60 s do not add up to exactly 1 s.
constexpr double kTimeSlack = 1e-5;
// The fewest shakes a shake tween makes, however short it is.
constexpr int kMinShakes = 2;
// Squared length under which a facing direction is too short to turn by.
constexpr float kMinFacing = 1e-10f;

// The owner is tested at the moment of the call, so a callback whose owner has gone is skipped.
void Invoke(const TweenCall& c) {
  if (c.call && c.owner.Alive()) c.call();
}

// Loops count from 0, so a yoyo plays loop 0 forwards and loop 1 backwards.
bool Backwards(const TweenRecord& r, int loop) { return r.loopKind == LoopKind::Yoyo && (loop & 1) != 0; }

// The straight-line length over all channels, so a diagonal move by speed keeps its speed: a
// change of (3, 4) counts as 5.
float Distance(const float* change, int channels) {
  float sum = 0;
  for (int i = 0; i < channels; ++i) sum += change[i] * change[i];
  return std::sqrt(sum);
}

// The shake offset at eased progress e: straight runs from one drawn offset to the next, from and back to none.
Vec2 ShakeOffset(const TweenRecord& r, float e) {
  const int n = static_cast<int>(r.shakes.size());
  if (n == 0) return {};
  // With 4 offsets, e = 0.375 gives pos 1.5: halfway between offsets 0 and 1.
  float pos = Clamp01(e) * static_cast<float>(n);
  int i = static_cast<int>(pos);
  // At e = 1 the index equals n, one past the end, so the last offset is returned directly.
  if (i >= n) return r.shakes[n - 1];
  Vec2 prev = i == 0 ? Vec2{} : r.shakes[i - 1];
  return Vec2::Lerp(prev, r.shakes[i], pos - static_cast<float>(i));
}

}  // namespace

TweenEngine& TweenEngine::Get() {
  static TweenEngine engine;
  return engine;
}

Tween TweenEngine::Create(TweenKind kind, float seconds) {
  if (!registered_) {
    // The step is registered once, when the first tween is made.
    registered_ = true;
    World::Get().OnPhase(Phase::Tweens, [this] { Step(); });
  }
  uint32_t slot;
  if (!free_.empty()) {
    // The free list is a heap with the smallest slot on top, so low slots are used again first.
    std::pop_heap(free_.begin(), free_.end(), std::greater<>());
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(records_.size());
    // Each record has its own allocation, so references to records stay valid when a callback
    // creates tweens and this vector grows.
    records_.push_back(std::make_unique<TweenRecord>());
    // Room for every slot at once, so putting a record back in Free does not allocate.
    free_.reserve(records_.size());
  }
  TweenRecord& r = *records_[slot];
  r.state = TweenRecord::Live;
  r.kind = kind;
  // For a tween later set to go by speed, this field holds the speed until Capture.
  r.duration = std::max(seconds, 0.f);
  r.ease = kind == TweenKind::Chain ? Easing::Linear : Easing::OutQuad;
  active_.push_back(slot);
  return Tween(slot, r.generation);
}

TweenRecord* TweenEngine::Find(const Tween& t) {
  // Also catches an empty handle, whose slot is the largest possible number.
  if (t.slot_ >= records_.size()) return nullptr;
  TweenRecord& r = *records_[t.slot_];
  // Free raises the generation, so a handle to an earlier tween in this slot no longer matches.
  if (r.generation != t.generation_ || r.state != TweenRecord::Live) return nullptr;
  // A tween in a chain ends with its chain.
  for (uint32_t up = r.parent; up != kNoSlot; up = records_[up]->parent)
    if (records_[up]->state != TweenRecord::Live) return nullptr;
  return &r;
}

// Works in two passes. The first advances the tweens and only marks ended ones, so that records
// held by running code are not recycled under it; the second returns them to the pool.
void TweenEngine::Step() {
  // Tweens made during the step begin at the next one.
  const size_t count = active_.size();
  // Goes by index because callbacks can add to the list and move its storage.
  for (size_t i = 0; i < count; ++i) {
    TweenRecord& r = *records_[active_[i]];
    // Skips tweens killed earlier in this step, and chained ones, which their chain moves.
    if (r.state != TweenRecord::Live || r.parent != kNoSlot) continue;
    // A lost target ends the tween here, before any callback can run.
    if (!Alive(r)) {
      r.state = TweenRecord::Dead;
      continue;
    }
    r.time += r.unscaled ? Time::unscaledDelta() : Time::delta();
    try {
      if (Goto(r, r.time, false)) r.state = TweenRecord::Dead;
    } catch (const std::exception& e) {
      // An exception ends only the tween that raised it; the others still step.
      Report(r, e.what());
    } catch (...) {
      Report(r, "unknown exception");
    }
  }
  // Ended tweens go back to the pool; chained ones leave the list, their chain steps them.
  size_t out = 0;
  for (size_t i = 0; i < active_.size(); ++i) {
    uint32_t slot = active_[i];
    TweenRecord& r = *records_[slot];
    // Freeing a chain frees its children and clears their parent, so a child placed during this
    // step can turn up here already free. The state test keeps it from being listed again.
    if (r.parent != kNoSlot || r.state == TweenRecord::Free) continue;
    if (r.state == TweenRecord::Dead) {
      Free(slot);
      continue;
    }
    // Compacting in place keeps the survivors in order, so tweens on the same target keep writing
    // in the same order.
    active_[out++] = slot;
  }
  active_.resize(out);
}

void TweenEngine::Report(TweenRecord& r, const char* what) {
  r.state = TweenRecord::Dead;
  // The object pointer is followed only while its anchor is alive, since the object may have been
  // destroyed.
  bool known = r.objectAnchor && r.objectAnchor->alive && r.object;
  ReportError(known ? r.object->Path() : std::string("tween"), what);
}

bool TweenEngine::Alive(const TweenRecord& r) const {
  if (r.kind != TweenKind::Chain) return r.anchor && r.anchor->alive;
  // A chain with only pauses in it still runs its time. Otherwise it lives while at least one
  // entry has a living target or callback owner.
  if (r.entries.empty()) return true;
  for (const ChainEntry& e : r.entries) {
    if (e.slot == kNoSlot) {
      if (e.call.owner.Alive()) return true;
    } else if (const TweenRecord& c = *records_[e.slot]; c.state == TweenRecord::Live && Alive(c)) {
      return true;
    }
  }
  return false;
}

// Searches nested chains too, so an object counts as held however deep its tween sits.
bool TweenEngine::Holds(const TweenRecord& r, const Anchor* object) const {
  if (r.objectAnchor.get() == object) return true;
  for (const ChainEntry& e : r.entries)
    if (e.slot != kNoSlot && Holds(*records_[e.slot], object)) return true;
  return false;
}

int TweenEngine::KillObject(const Anchor* object, bool complete) {
  int killed = 0;
  // Tweens that completion callbacks start on the same object live on.
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenRecord& r = *records_[active_[i]];
    // Only top-level tweens are killed and counted; a chain holding the object goes as a whole, as
    // one.
    if (r.state != TweenRecord::Live || r.parent != kNoSlot || !Holds(r, object)) continue;
    Kill(r, complete);
    ++killed;
  }
  return killed;
}

void TweenEngine::Kill(TweenRecord& r, bool complete) {
  if (r.state != TweenRecord::Live) return;
  // The doneReported test stops a completion callback that kills its own tween with complete set
  // from completing it again.
  if (complete && !r.doneReported && Alive(r)) {
    try {
      Complete(r);
    } catch (const std::exception& e) {
      Report(r, e.what());
    } catch (...) {
      Report(r, "unknown exception");
    }
  }
  // Only marked here; the next Step returns the record to the pool.
  r.state = TweenRecord::Dead;
}

void TweenEngine::Complete(TweenRecord& r) {
  if (!r.captured) {
    // The end time depends on the duration, which a speed-based tween gets only in Capture, so the
    // tween is first begun at the end of its delay.
    Goto(r, r.delay, false);
    // The start callback may have killed it, or a tween with no duration may already have
    // finished.
    if (r.state != TweenRecord::Live || r.doneReported) return;
  }
  if (r.loops < 0) {
    // An endless tween completes the loop it is in.
    double lt = std::max(0.0, r.time - r.delay);
    // With duration 1 and 2.5 s played, floor gives 2 and the tween becomes one of 3 loops, ending
    // at 3 s.
    r.loops = r.duration > 0 ? static_cast<int>(std::floor(lt / r.duration)) + 1 : 1;
  }
  Goto(r, r.delay + static_cast<double>(r.duration) * r.loops, false);
}

bool TweenEngine::Goto(TweenRecord& r, double t, bool quiet) {
  // Applies only before the start is captured. Later, a time before the delay's end is held to 0
  // and shows the start value, which rewinding relies on.
  if (!r.captured && t < r.delay - kTimeSlack) return false;
  double lt = std::max(0.0, t - r.delay);
  if (!r.captured) {
    r.captured = true;
    Capture(r);
  }
  // Quiet moves, used for backward passes and rewinding, write values but run none of the tween's
  // own callbacks.
  if (!r.startReported && !quiet) {
    r.startReported = true;
    Invoke(r.onStart);
    // The start callback may kill the tween, and then no value may be written any more.
    if (r.state != TweenRecord::Live) return true;
  }

  const int loops = std::max(r.loops, 1);
  int loop;
  float frac;
  bool done;
  // The end is tested first because exact division would open a new loop there: with duration 0.5
  // and 3 loops, 1.5 s has to be the end of loop 2, not the start of loop 3.
  if (r.duration <= 0 || (r.loops >= 0 && lt >= static_cast<double>(r.duration) * loops - kTimeSlack)) {
    // A tween with no duration, even an endless one, ends at once: nothing else would ever end it.
    loop = loops - 1, frac = 1, done = true;
  } else {
    // At 0.7 s with duration 0.5, q is 1.4: loop 1, fraction 0.4. An infinite duration gives 0 and
    // so holds the start.
    double q = lt / r.duration;
    loop = static_cast<int>(std::floor(q));
    frac = static_cast<float>(q - loop), done = false;
  }

  if (r.kind == TweenKind::Chain)
    GotoChain(r, loop, frac);
  else
    Apply(r, loop, frac);
  if (r.state != TweenRecord::Live) return true;
  if (quiet) return done;
  Invoke(r.onStep);
  if (r.state != TweenRecord::Live) return true;
  // Completion is reported once a run; a looping chain clears the flag in its children for each
  // new pass.
  if (done && !r.doneReported) {
    r.doneReported = true;
    Invoke(r.onDone);
  }
  return done;
}

float TweenEngine::Eased(const TweenRecord& r, float p) const {
  p = Clamp01(p);
  return r.useCurve ? r.curve.Evaluate(p) : ApplyEasing(r.ease, p);
}

void TweenEngine::Capture(TweenRecord& r) {
  // Stays 0 for shakes and chains, which BySpeed refuses. For the rest it turns a speed into
  // seconds: 6 units at 3 a second take 2 s, and no distance gives a duration of 0, which ends at
  // once.
  float distance = 0;
  switch (r.kind) {
    case TweenKind::Move: {
      Vec2 p = r.local ? r.transform->localPosition() : r.transform->position();
      r.from[0] = p.x, r.from[1] = p.y;
      // An axis that is not tweened gets no change, so it adds nothing to the distance.
      r.change[0] = (r.axes & kAxisX) ? r.to[0] - p.x : 0.f;
      r.change[1] = (r.axes & kAxisY) ? r.to[1] - p.y : 0.f;
      distance = Distance(r.change, 2);
      break;
    }
    case TweenKind::Rotate: {
      float a = r.local ? r.transform->localRotation() : r.transform->rotation();
      r.from[0] = a;
      // From 350 to 10 degrees the full difference is -340, while the shortest way is 20.
      r.change[0] = r.fullTurns ? r.to[0] - a : DeltaAngle(a, r.to[0]);
      distance = std::fabs(r.change[0]);
      break;
    }
    case TweenKind::Scale: {
      Vec2 s = r.transform->localScale();
      r.from[0] = s.x, r.from[1] = s.y;
      r.change[0] = r.to[0] - s.x, r.change[1] = r.to[1] - s.y;
      distance = Distance(r.change, 2);
      break;
    }
    case TweenKind::Recolor: {
      Color c = r.color->tweenColor();
      const float now[4] = {c.r, c.g, c.b, c.a};
      for (int i = 0; i < 4; ++i) r.from[i] = now[i], r.change[i] = r.to[i] - now[i];
      distance = Distance(r.change, 4);
      break;
    }
    case TweenKind::Fade:
      r.from[0] = r.color->tweenColor().a;
      r.change[0] = r.to[0] - r.from[0];
      distance = std::fabs(r.change[0]);
      break;
    case TweenKind::ShakePosition:
    case TweenKind::ShakeRotation: {
      // Each shake heads roughly opposite to the last, weaker as the shake fades; the last returns to rest.
      int n = std::max(kMinShakes, RoundToInt(static_cast<float>(r.vibrato) * r.duration));
      // A vibrato of 10 over 0.5 s makes 5 shakes; over 0.1 s it would make 1, which is raised to
      // 2.
      r.shakes.resize(n);
      float angle = Random::Range(0.f, 360.f);
      for (int i = 0; i < n - 1; ++i) {
        if (i > 0) angle += 180.f + Random::Range(-r.randomness, r.randomness);
        // With 5 shakes, the first four have 1, 0.8, 0.6 and 0.4 of the full strength.
        float strength = r.strength * (1.f - static_cast<float>(i) / static_cast<float>(n));
        r.shakes[i] = Vec2::FromAngle(angle) * strength;
      }
      r.shakes[n - 1] = {};
      // A reused record may still hold the last offset of an earlier shake, which Apply would
      // subtract from the target.
      r.applied = {};
      break;
    }
    case TweenKind::ValueFloat:
    case TweenKind::ValueVec2:
      for (int i = 0; i < 2; ++i) r.change[i] = r.to[i] - r.from[i];
      distance = Distance(r.change, 2);
      break;
    case TweenKind::Path: {
      Vec2 p = r.local ? r.transform->localPosition() : r.transform->position();
      r.from[0] = p.x, r.from[1] = p.y;
      // Built only now, so that the path leaves from where the target stands when the tween
      // begins.
      r.path.Build(r.pathKind, p, r.waypoints, r.closed, r.resolution);
      Vec2 end = r.path.points().back();
      // The shift from start to end, by which Incremental moves each loop on; a closed path has
      // none and repeats in place.
      r.change[0] = end.x - p.x, r.change[1] = end.y - p.y;
      distance = r.path.length();
      break;
    }
    case TweenKind::Chain:
      break;
  }
  // At speed 0 the tween never arrives: it holds its start for good, until it is killed.
  if (r.bySpeed) r.duration = r.duration > 0 ? distance / r.duration : std::numeric_limits<float>::infinity();
}

void TweenEngine::Apply(TweenRecord& r, int loop, float frac) {
  const bool back = Backwards(r, loop);
  // A backward loop eases the mirrored time, so it retraces the values of the way out instead of
  // easing afresh.
  const float e = Eased(r, back ? 1.f - frac : frac);
  const float k = r.loopKind == LoopKind::Incremental ? static_cast<float>(loop) : 0.f;
  // From 0 with a change of 2, loop 3 of an Incremental tween at e = 0.5 gives 0 + 2 * 3.5 = 7.
  auto value = [&](int i) { return r.from[i] + r.change[i] * (k + e); };
  Transform* tf = r.transform;

  switch (r.kind) {
    case TweenKind::Move: {
      // Reads the position afresh, so an axis this tween does not own keeps what others wrote to
      // it.
      Vec2 p = r.local ? tf->localPosition() : tf->position();
      if (r.axes & kAxisX) p.x = value(0);
      if (r.axes & kAxisY) p.y = value(1);
      r.local ? tf->SetLocalPosition(p) : tf->SetPosition(p);
      break;
    }
    case TweenKind::Rotate:
      r.local ? tf->SetLocalRotation(value(0)) : tf->SetRotation(value(0));
      break;
    case TweenKind::Scale:
      tf->SetLocalScale({value(0), value(1)});
      break;
    case TweenKind::Recolor:
      r.color->SetTweenColor({value(0), value(1), value(2), value(3)});
      break;
    case TweenKind::Fade:
      // Only the alpha is replaced, on the current colour, so a fade and another change of the
      // colour can overlap.
      r.color->SetTweenColor(r.color->tweenColor().WithAlpha(value(0)));
      break;
    case TweenKind::ShakePosition: {
      Vec2 o = ShakeOffset(r, e);
      // Takes off the offset added last time before adding the new one, so movement from elsewhere
      // is kept.
      tf->SetLocalPosition(tf->localPosition() - r.applied + o);
      r.applied = o;
      break;
    }
    case TweenKind::ShakeRotation: {
      Vec2 o = ShakeOffset(r, e);
      // A rotation has one channel, so only the x part of the offset is used.
      tf->SetLocalRotation(tf->localRotation() - r.applied.x + o.x);
      r.applied = o;
      break;
    }
    case TweenKind::ValueFloat:
      r.setFloat(value(0));
      break;
    case TweenKind::ValueVec2:
      r.setVec2({value(0), value(1)});
      break;
    case TweenKind::Path: {
      const bool local = r.local;
      const float length = r.path.length(), d = e * length;
      const Vec2 offset{r.change[0] * k, r.change[1] * k};
      const Vec2 p = r.path.PointAt(d) + offset;
      local ? tf->SetLocalPosition(p) : tf->SetPosition(p);
      if (!r.facePath) break;
      // On the way back both the look-ahead and the path's direction turn round, so the target
      // faces where it is going.
      const float sign = back ? -1.f : 1.f;
      Vec2 dir{};
      // PointAt stops at the path's ends, so near the end the point ahead can meet the target. The
      // path's own direction then takes over below.
      if (r.lookAhead > 0) dir = r.path.PointAt(d + sign * r.lookAhead * length) + offset - p;
      if (dir.LengthSquared() < kMinFacing) dir = r.path.DirectionAt(d) * sign;
      // A path with no length gives no direction, and the rotation is left as it is.
      if (dir.LengthSquared() < kMinFacing) break;
      float angle = dir.Angle() - r.forwardAngle;
      local ? tf->SetLocalRotation(angle) : tf->SetRotation(angle);
      break;
    }
    case TweenKind::Chain:
      break;
  }
}

void TweenEngine::GotoChain(TweenRecord& r, int loop, float frac) {
  const float length = r.duration;
  const bool back = Backwards(r, loop);
  const float at = Eased(r, back ? 1.f - frac : frac) * length;
  // chainLoop is -1 before the first pass, so that pass only records its number and resets
  // nothing.
  if (loop != r.chainLoop) {
    if (r.chainLoop >= 0) {
      // Finishes the pass that was under way, then sets the children up for the new one.
      Backwards(r, r.chainLoop) ? PlayBackward(r, 0) : PlayForward(r, length);
      if (r.state != TweenRecord::Live) return;
      // A yoyo turns round where it stands; the other kinds put the targets back to their start
      // values first.
      if (r.loopKind != LoopKind::Yoyo) Rewind(r);
      for (ChainEntry& e : r.entries) {
        e.state = ChainEntry::Waiting;
        if (e.slot == kNoSlot) continue;
        TweenRecord& c = *records_[e.slot];
        // Lets the children report again in the new pass. Their captured starts are kept, so each
        // pass covers the same change.
        c.startReported = c.doneReported = false;
      }
    }
    r.chainLoop = loop;
  }
  back ? PlayBackward(r, at) : PlayForward(r, at);
}

void TweenEngine::PlayForward(TweenRecord& chain, float to) {
  // By index: a call may add to the chain.
  for (size_t i = 0; i < chain.entries.size(); ++i) {
    ChainEntry& e = chain.entries[i];
    // Entries that have finished, or whose start has not come yet, are left alone.
    if (e.state == ChainEntry::Done || e.start > to + kTimeSlack) continue;
    if (e.slot == kNoSlot) {
      e.state = ChainEntry::Done;
      // Moved out before it runs, because the call may add entries and so move the storage it
      // lives in. It is put back afterwards for the next loop.
      TweenCall call = std::move(e.call);
      Invoke(call);
      if (i < chain.entries.size()) chain.entries[i].call = std::move(call);
    } else {
      TweenRecord& c = *records_[e.slot];
      const float span = e.span;
      // For an entry at 1 s with a span of 2, chain time 2.5 is 1.5 on the child's own clock, its
      // delay included.
      float local = std::clamp(to - e.start, 0.f, span);
      // A child that was killed or lost its target is passed over, and the rest of the chain plays
      // on.
      if (c.state != TweenRecord::Live || !Alive(c)) {
        e.state = ChainEntry::Done;
        continue;
      }
      // Set before Goto, whose callbacks may add entries and leave this reference dangling; the
      // line after looks the entry up again by index.
      e.state = local >= span - kTimeSlack ? ChainEntry::Done : ChainEntry::Running;
      if (Goto(c, local, false)) chain.entries[i].state = ChainEntry::Done;
    }
    if (chain.state != TweenRecord::Live) return;
  }
}

// Runs from the last entry to the first, so where two tweens share a target the earlier one writes
// last.
void TweenEngine::PlayBackward(TweenRecord& chain, float to) {
  for (size_t i = chain.entries.size(); i-- > 0;) {
    ChainEntry& e = chain.entries[i];
    if (e.state == ChainEntry::Done) continue;
    if (e.slot == kNoSlot) {
      // Calls run forwards only.
      if (e.start >= to) e.state = ChainEntry::Done;
      continue;
    }
    // Time has not come back into this entry yet: one from 1 to 2 s waits while the chain is at
    // 2.5.
    if (e.start + e.span < to - kTimeSlack) continue;
    TweenRecord& c = *records_[e.slot];
    if (c.state != TweenRecord::Live || !Alive(c)) {
      e.state = ChainEntry::Done;
      continue;
    }
    e.state = to <= e.start + kTimeSlack ? ChainEntry::Done : ChainEntry::Running;
    // The result is ignored: at its far end the child reports that it is done, yet it still has to
    // play back to its start.
    Goto(c, std::max(to - e.start, 0.f), true);
    if (chain.state != TweenRecord::Live) return;
  }
}

void TweenEngine::Rewind(TweenRecord& chain) {
  // Latest first, so the earliest tween's start value is the one left on a shared target.
  for (size_t i = chain.entries.size(); i-- > 0;) {
    const ChainEntry& e = chain.entries[i];
    if (e.slot == kNoSlot) continue;
    TweenRecord& c = *records_[e.slot];
    // A child that has not begun has changed nothing and has no start value to go back to.
    if (c.state == TweenRecord::Live && c.captured && Alive(c)) Goto(c, 0, true);
  }
}

void TweenEngine::Place(uint32_t chainSlot, const Tween& child, float start) {
  TweenRecord* c = Find(child);
  // A tween that has already ended is left out, and the chain stays as it was.
  if (!c) return;
  if (child.slot_ == chainSlot) throw EngineError("a chain cannot hold itself");
  if (c->parent != kNoSlot) throw EngineError("this tween is in a chain already");
  if (c->loops < 0) throw EngineError("an endless tween has no end to chain after");
  if (c->bySpeed) throw EngineError("a speed-based tween has no length until it begins, so it cannot be chained");
  TweenRecord& chain = *records_[chainSlot];
  // From here on Step no longer advances the child itself and drops it from its list.
  c->parent = chainSlot;
  // A delay of 0.5 and two loops of 1 s give a span of 2.5.
  float span = c->delay + c->duration * static_cast<float>(c->loops);
  ChainEntry entry;
  entry.slot = child.slot_;
  entry.start = start;
  entry.span = span;
  chain.entries.push_back(std::move(entry));
  // An insert that ends inside the chain leaves its length alone; one that ends later extends it.
  chain.duration = std::max(chain.duration, start + span);
  chain.lastStart = start;
}

void TweenEngine::Free(uint32_t slot) {
  TweenRecord& r = *records_[slot];
  // Children have left the active list, so they are freed here along with their chain.
  for (const ChainEntry& e : r.entries)
    if (e.slot != kNoSlot) Free(e.slot);
  r.entries.clear();
  // Cuts off the handles given out so far, so they cannot reach the next tween that uses this
  // slot.
  r.generation++;
  r.state = TweenRecord::Free;
  r.axes = kAxisX | kAxisY;
  r.parent = kNoSlot;
  r.local = false;
  r.anchor.reset();
  r.objectAnchor.reset();
  r.object = nullptr;
  r.transform = nullptr;
  r.color = nullptr;
  r.delay = 0;
  r.loops = 1;
  r.loopKind = LoopKind::Restart;
  r.bySpeed = r.unscaled = r.captured = r.startReported = r.doneReported = false;
  r.time = 0;
  r.useCurve = false;  // the curve keeps its keys' storage for the next use
  r.fullTurns = r.closed = r.facePath = false;
  r.lookAhead = r.forwardAngle = 0;
  // Clearing keeps the storage, so the next path or shake in this record can reuse it.
  r.waypoints.clear();
  r.shakes.clear();
  // Dropping the functions also releases whatever they captured, instead of holding it while the
  // record waits in the pool.
  r.setFloat = nullptr;
  r.setVec2 = nullptr;
  r.onStart = {};
  r.onStep = {};
  r.onDone = {};
  r.lastStart = 0;
  r.chainLoop = -1;
  free_.push_back(slot);
  std::push_heap(free_.begin(), free_.end(), std::greater<>());
}

}  // namespace sw
