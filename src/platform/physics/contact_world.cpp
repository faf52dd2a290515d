/*
 * Keeps a table of proxy slots and turns their overlaps into enter, stay and exit reports. A step
 * sorts the searchable proxies by layer, finds pairs by brute force or through a grid, confirms
 * them with the narrow phase, and merges the sorted pair keys with the contacts kept from the step
 * before. Delivery walks the resulting events, while switching off or removing a proxy reports its
 * exits at once from whichever list is current. Queries leave the grid alone and walk their own
 * per-layer slot index, rebuilt on demand. Sink callbacks may call back into the world, so
 * reporting loops hold indices and copies.
 */
#include "platform/physics/contact_world.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/core/errors.hpp"
#include "platform/physics/narrow_phase.hpp"

namespace sw {
namespace {

// Layer pairs this small are tested pair by pair rather than through a grid.
constexpr uint32_t kBruteForceQueries = 4;
constexpr uint64_t kBruteForcePairs = 256;
// Grid cells are this many times the mean size of what they hold...
constexpr float kCellPerExtent = 2.f;
// ...never smaller than this (units)...
constexpr float kMinCell = 1e-3f;
// ...and never more than this many along an axis.
constexpr int kMaxCellsPerAxis = 1024;

// The lower slot goes in the high half, so both orders of a pair give one key and sorting keys
// sorts by lower slot, then higher. Key(7, 3) and Key(3, 7) both hold 3 above 7.
constexpr uint64_t Key(uint32_t a, uint32_t b) { return a < b ? (uint64_t{a} << 32) | b : (uint64_t{b} << 32) | a; }
constexpr uint32_t Low(uint64_t key) { return static_cast<uint32_t>(key >> 32); }
constexpr uint32_t High(uint64_t key) { return static_cast<uint32_t>(key); }
constexpr bool Involves(uint64_t key, uint32_t slot) { return Low(key) == slot || High(key) == slot; }

template <class A, class B>
bool BoundsMeet(const A& a, const B& b) {
  return a.lower.x <= b.upper.x && b.lower.x <= a.upper.x && a.lower.y <= b.upper.y && b.lower.y <= a.upper.y;
}

// Items and queries go through the same rounding and clamp, so bounds that overlap share a cell;
// anything beyond the grid falls in a border cell.
int Cell(float value, float lower, float inverse, int cells) {
  return Clamp(static_cast<int>((value - lower) * inverse), 0, cells - 1);
}

int CheckedLayer(int layer) {
  if (layer < 0 || layer >= LayerMatrix::kLayers) ThrowBadIndex(layer, LayerMatrix::kLayers);
  return layer;
}

}  // namespace

ContactWorld::ContactWorld() = default;

ContactWorld::Proxy& ContactWorld::Checked(ProxyId id) {
  return const_cast<Proxy&>(static_cast<const ContactWorld&>(*this).Checked(id));
}

const ContactWorld::Proxy& ContactWorld::Checked(ProxyId id) const {
  if (!Contains(id)) throw EngineError("stale or empty collider proxy handle");
  return proxies_[id.index];
}

// The generation tells owners of one slot apart: a handle to slot 3 at generation 0 fails here
// once the slot has moved on to generation 1.
bool ContactWorld::Contains(ProxyId id) const {
  return id.index < proxies_.size() && proxies_[id.index].alive && proxies_[id.index].generation == id.generation;
}

bool ContactWorld::Enabled(ProxyId id) const { return Checked(id).enabled; }
int ContactWorld::Layer(ProxyId id) const { return Checked(id).layer; }
uint32_t ContactWorld::User(ProxyId id) const { return Checked(id).user; }
const Geometry& ContactWorld::Placed(ProxyId id) const { return Checked(id).geometry; }

ProxyId ContactWorld::Add(const ShapeDesc& shape, int layer, uint32_t user, const Affine& pose, bool enabled) {
  // Checked before a slot is taken, so a bad layer throws with the world unchanged.
  CheckedLayer(layer);
  uint32_t slot;
  if (free_.empty()) {
    slot = static_cast<uint32_t>(proxies_.size());
    // This may move the whole table, so no Proxy reference may be held across a sink call that
    // could add one.
    proxies_.emplace_back();
  } else {
    slot = free_.back();
    free_.pop_back();
  }
  // A reused slot keeps its switch-off step, so reports still pending for its last owner stay suppressed.
  Proxy& p = proxies_[slot];
  p.shape = shape;
  p.pose = pose;
  p.geometry = Geometry::Place(shape, pose);
  p.layer = layer;
  p.user = user;
  p.alive = true;
  p.enabled = enabled;
  queryStale_ = true;
  return {slot, p.generation};
}

void ContactWorld::Remove(ProxyId id, ContactSink& sink) {
  // A second Remove from inside this proxy's own exit reports stops here, so the slot is freed
  // once.
  if (!Contains(id)) return;
  Proxy& p = proxies_[id.index];
  uint32_t user = p.user;
  p.alive = p.enabled = false;
  p.offStep = step_;
  queryStale_ = true;
  // The handle goes stale before the first report, and the old id is passed on so that the sink
  // still sees the handle it knows.
  ++p.generation;
  ExitAll(id.index, id, user, sink);
  // Only now may the slot be reused: a report above may add proxies, and must not be handed this one.
  free_.push_back(id.index);
}

void ContactWorld::SetEnabled(ProxyId id, bool enabled, ContactSink& sink) {
  Proxy& p = Checked(id);
  if (p.enabled == enabled) return;
  // Set before the reports go out: a nested call that switches the same proxy off again finds
  // nothing to do.
  p.enabled = enabled;
  queryStale_ = true;
  if (enabled) return;
  p.offStep = step_;
  ExitAll(id.index, id, p.user, sink);
}

// The query index need not be marked stale, as it stores slots and not bounds; a step gathers
// bounds afresh.
void ContactWorld::SetPose(ProxyId id, const Affine& pose) {
  Proxy& p = Checked(id);
  p.pose = pose;
  p.geometry = Geometry::Place(p.shape, pose);
}

void ContactWorld::Place(ProxyId id, const ShapeDesc& shape, const Affine& pose) {
  Proxy& p = Checked(id);
  if (shape.kind == ShapeKind::kCircle && p.shape.kind == ShapeKind::kCircle && p.shape.offset == shape.offset) {
    // Bullets: a moved circle needs only its centre, radius and bounds, with one square root.
    p.pose = pose;
    p.shape.radius = shape.radius;
    Geometry& g = p.geometry;
    g.points[0] = pose.Apply(shape.offset);
    g.count = 1;
    // The radius grows by the longer of the transform's two axes, so the result stays a circle:
    // radius 1 with a = 2, d = 3 and b = c = 0 gives sqrt(max(4, 9)) = 3.
    g.radius = std::fabs(shape.radius) *
               std::sqrt(std::max(pose.a * pose.a + pose.b * pose.b, pose.c * pose.c + pose.d * pose.d));
    g.lower = g.points[0] - Vec2{g.radius, g.radius};
    g.upper = g.points[0] + Vec2{g.radius, g.radius};
    // One test covers all four bounds, because an infinity or NaN in any of them leaves the sum
    // non-finite; opposite infinities add up to NaN.
    g.finite = std::isfinite(g.lower.x + g.lower.y + g.upper.x + g.upper.y);
    return;
  }
  p.pose = pose;
  p.shape = shape;
  p.geometry = Geometry::Place(shape, pose);
}

void ContactWorld::SetShape(ProxyId id, const ShapeDesc& shape) {
  Proxy& p = Checked(id);
  p.shape = shape;
  p.geometry = Geometry::Place(shape, p.pose);
}

// Reports nothing itself. At the next step a pair that still overlaps stays if the new layers
// meet, and exits if they do not.
void ContactWorld::SetLayer(ProxyId id, int layer) {
  Proxy& p = Checked(id);
  if (p.layer == CheckedLayer(layer)) return;
  p.layer = layer;
  queryStale_ = true;
}

// The side in `slot` takes the id and user passed in, since the table may already hold a newer
// generation for it. The other side is read from the table.
Contact ContactWorld::MakeContact(uint64_t key, uint32_t slot, ProxyId id, uint32_t user) const {
  auto side = [&](uint32_t s, ProxyId& outId, uint32_t& outUser) {
    if (s == slot) {
      outId = id, outUser = user;
    } else {
      outId = {s, proxies_[s].generation}, outUser = proxies_[s].user;
    }
  };
  Contact c;
  side(Low(key), c.a, c.userA);
  side(High(key), c.b, c.userB);
  return c;
}

// Tells the sink that each contact it believes this slot has is over. During a delivery the truth
// is in events_, since contacts_ still holds the previous step's pairs; otherwise it is in
// contacts_.
void ContactWorld::ExitAll(uint32_t slot, ProxyId id, uint32_t user, ContactSink& sink) {
  ++exiting_;
  struct Depth {
    int& depth;
    // Runs even when the sink throws; a depth left above zero would make every later Step throw.
    ~Depth() { --depth; }
  } depth{exiting_};
  // Indices, not iterators or references: the sink may switch off further proxies while we report.
  if (delivering_) {
    for (size_t k = 0; k < events_.size(); ++k) {
      Event ev = events_[k];
      if (ev.dead || !Involves(ev.key, slot)) continue;
      // The sink believes in a pair after a delivered enter or stay, or while a stay or exit is
      // still pending. A pending enter was never told, so it needs no exit.
      bool believed = ev.delivered ? ev.kind != Kind::kExit : ev.kind != Kind::kEnter;
      if (!believed) continue;
      // Marked before the call, so that a nested switch-off of the other side does not report the
      // same pair again.
      events_[k].dead = true;
      sink.Exit(MakeContact(ev.key, slot, id, user));
    }
    return;
  }
  for (size_t k = 0; k < contacts_.size(); ++k) {
    Event ev = contacts_[k];
    if (ev.dead || !Involves(ev.key, slot)) continue;
    contacts_[k].dead = true;
    sink.Exit(MakeContact(ev.key, slot, id, user));
  }
}

void ContactWorld::Step(ContactSink& sink) {
  if (delivering_ || exiting_ > 0) throw EngineError("the contact world cannot step from inside a contact report");
  ++step_;
  // Dead contacts are erased here and not in ExitAll, whose loops may be nested over this list.
  std::erase_if(contacts_, [](const Event& e) { return e.dead; });
  Gather();
  fresh_.clear();
  // Gathering has replaced the entries, so a grid left from the last step no longer matches them.
  binnedLayer_ = -1;
  for (int a = 0; a < LayerMatrix::kLayers; ++a) {
    if (layerStart_[a] == layerStart_[a + 1]) continue;
    uint32_t meets = layers_.MeetMask(a);
    // Starting at `a` visits each pair of layers once, including a layer against itself.
    for (int b = a; b < LayerMatrix::kLayers; ++b) {
      if ((meets >> b) & 1u) PairLayers(a, b);
    }
  }
  // The merge below needs both lists in key order. The search finds a pair at most once, so there
  // are no duplicates.
  std::sort(fresh_.begin(), fresh_.end());

  events_.clear();
  size_t i = 0, j = 0;
  // A key only in the old list is an exit, only in the new one an enter, in both a stay. Old 5, 7
  // and new 7, 9 give exit 5, stay 7, enter 9.
  while (i < contacts_.size() || j < fresh_.size()) {
    if (j == fresh_.size() || (i < contacts_.size() && contacts_[i].key < fresh_[j])) {
      events_.push_back({contacts_[i++].key, Kind::kExit, false, false});
    } else if (i == contacts_.size() || fresh_[j] < contacts_[i].key) {
      events_.push_back({fresh_[j++], Kind::kEnter, false, false});
    } else {
      events_.push_back({fresh_[j++], Kind::kStay, false, false});
      ++i;
    }
  }
  Deliver(sink);
}

void ContactWorld::Deliver(ContactSink& sink) {
  delivering_ = true;
  // Whatever a report throws, the world keeps what the sink was told.
  struct Finish {
    ContactWorld& world;
    ~Finish() {
      world.delivering_ = false;
      world.KeepBelieved();
    }
  } finish{*this};
  for (size_t k = 0; k < events_.size(); ++k) {
    Event ev = events_[k];
    if (ev.dead) continue;
    uint32_t a = Low(ev.key), b = High(ev.key);
    // Either side switched off during this delivery: its exits went out then, and it gets nothing more now.
    if (proxies_[a].offStep == step_ || proxies_[b].offStep == step_) continue;
    // Set before the call: if the sink throws from this report, it still counts as told.
    events_[k].delivered = true;
    // kNone matches no slot, so both sides come from the table.
    Contact c = MakeContact(ev.key, ProxyId::kNone, {}, 0);
    switch (ev.kind) {
      case Kind::kEnter:
        sink.Enter(c);
        break;
      case Kind::kStay:
        sink.Stay(c);
        break;
      case Kind::kExit:
        sink.Exit(c);
        break;
    }
  }
}

// Rebuilds the contacts from what the sink was told. If delivery broke off, an unsent enter is
// dropped and comes up again next step if the overlap lasts, while an unsent exit keeps its pair
// so that a later step can end it. Copying in event order keeps the list sorted for the next
// merge.
void ContactWorld::KeepBelieved() {
  contacts_.clear();
  for (const Event& ev : events_) {
    bool believed = ev.delivered ? ev.kind != Kind::kExit : ev.kind != Kind::kEnter;
    if (!ev.dead && believed) contacts_.push_back({ev.key, Kind::kStay, false, false});
  }
}

void ContactWorld::Gather() {
  // A shape placed by a broken pose (a zero scale inverted, say) has no place on a grid; it meets nothing.
  auto searched = [](const Proxy& p) { return p.alive && p.enabled && p.geometry.finite; };
  // A counting sort by layer. Counts go one place up, so the running sum turns them into starts:
  // proxies on layers 0, 2, 0 give starts 0, 2, 2, 3.
  std::array<uint32_t, LayerMatrix::kLayers + 1> cursor{};
  for (const Proxy& p : proxies_) {
    if (searched(p)) ++cursor[p.layer + 1];
  }
  for (int l = 0; l < LayerMatrix::kLayers; ++l) cursor[l + 1] += cursor[l];
  // Copied before the fill below moves each cursor on to the end of its layer.
  layerStart_ = cursor;
  entries_.resize(cursor[LayerMatrix::kLayers]);
  for (uint32_t slot = 0; slot < proxies_.size(); ++slot) {
    const Proxy& p = proxies_[slot];
    if (searched(p)) entries_[cursor[p.layer]++] = {p.geometry.lower, p.geometry.upper, slot};
  }
}

void ContactWorld::PairLayers(int a, int b) {
  bool same = a == b;
  // Binning the larger side lets the smaller one do the querying; on a tie `a` stays put.
  if (!same && layerStart_[b + 1] - layerStart_[b] > layerStart_[a + 1] - layerStart_[a]) std::swap(a, b);
  // Now `a` is the larger set.
  uint32_t largeBegin = layerStart_[a], largeEnd = layerStart_[a + 1];
  uint32_t smallBegin = layerStart_[b], smallEnd = layerStart_[b + 1];
  uint32_t small = smallEnd - smallBegin, large = largeEnd - largeBegin;
  if (small == 0) return;
  // Four queries against 1000 entries go pair by pair, as do 16 by 16, which is exactly 256; 17 by
  // 16 makes 272 and takes the grid. The product is widened first so that it cannot wrap.
  if (small <= kBruteForceQueries || uint64_t{small} * large <= kBruteForcePairs) {
    BruteForce(smallBegin, smallEnd, largeBegin, largeEnd, same);
    return;
  }
  // The grid outlives this call, so following pairs with the same larger layer reuse it.
  if (binnedLayer_ != a) Bin(largeBegin, largeEnd);
  binnedLayer_ = a;
  for (uint32_t q = smallBegin; q < smallEnd; ++q) QueryGrid(entries_[q], q, largeBegin, same);
}

void ContactWorld::BruteForce(uint32_t smallBegin, uint32_t smallEnd, uint32_t largeBegin, uint32_t largeEnd,
                              bool same) {
  for (uint32_t q = smallBegin; q < smallEnd; ++q) {
    // Within one layer both ranges are the same, so starting after q skips self-pairs and repeats:
    // three entries give 01, 02 and 12.
    for (uint32_t k = same ? q + 1 : largeBegin; k < largeEnd; ++k) {
      if (BoundsMeet(entries_[q], entries_[k])) TestPair(entries_[q].slot, entries_[k].slot);
    }
  }
}

void ContactWorld::Bin(uint32_t begin, uint32_t end) {
  uint32_t n = end - begin;
  Vec2 lower = entries_[begin].lower, upper = entries_[begin].upper;
  float extent = 0;
  for (uint32_t k = begin; k < end; ++k) {
    const Entry& e = entries_[k];
    lower = {std::min(lower.x, e.lower.x), std::min(lower.y, e.lower.y)};
    upper = {std::max(upper.x, e.upper.x), std::max(upper.y, e.upper.y)};
    extent += std::max(e.upper.x - e.lower.x, e.upper.y - e.lower.y);
  }
  Vec2 span = upper - lower;
  // The mean size keeps an entry from covering many cells, and the area term keeps the cell count
  // near n. For 100 unit-sized entries spread over 100 by 100, the terms are 2 and 10, so cells
  // are 10 wide and there are 11 along each axis.
  float cell = std::max({kCellPerExtent * extent / n, std::sqrt(span.x * span.y / n), kMinCell});
  gridLower_ = lower;
  gridUpper_ = upper;
  cellInverse_ = 1 / cell;
  cellsX_ = Clamp(static_cast<int>(span.x * cellInverse_) + 1, 1, kMaxCellsPerAxis);
  cellsY_ = Clamp(static_cast<int>(span.y * cellInverse_) + 1, 1, kMaxCellsPerAxis);

  // Counting sort of the entries into every cell their bounds cover.
  cellStart_.assign(static_cast<size_t>(cellsX_) * cellsY_ + 1, 0);
  auto forCells = [&](const Entry& e, auto&& visit) {
    int x0 = Cell(e.lower.x, gridLower_.x, cellInverse_, cellsX_),
        x1 = Cell(e.upper.x, gridLower_.x, cellInverse_, cellsX_);
    int y0 = Cell(e.lower.y, gridLower_.y, cellInverse_, cellsY_),
        y1 = Cell(e.upper.y, gridLower_.y, cellInverse_, cellsY_);
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) visit(y * cellsX_ + x);
    }
  };
  for (uint32_t k = begin; k < end; ++k) forCells(entries_[k], [&](int c) { ++cellStart_[c]; });
  uint32_t total = 0;
  // Each cell now holds the end of its run, and the fill below counts it down to the start. Counts
  // 2, 0, 1 become ends 2, 2, 3 and finally starts 0, 2, 2, with the extra last element staying at
  // 3.
  for (size_t c = 0; c + 1 < cellStart_.size(); ++c) cellStart_[c] = total += cellStart_[c];
  cellStart_.back() = total;
  cellItems_.resize(total);
  for (uint32_t k = end; k-- > begin;) {
    forCells(entries_[k], [&](int c) { cellItems_[--cellStart_[c]] = k - begin; });
  }
  // Queries count stamps from 1, so 0 means not yet seen.
  stamps_.assign(n, 0);
  stamp_ = 0;
}

// Tests one entry against the binned layer. An item covering several cells turns up in each of
// them, and its stamp lets only the first through.
void ContactWorld::QueryGrid(const Entry& query, uint32_t queryPosition, uint32_t begin, bool same) {
  if (query.upper.x < gridLower_.x || query.upper.y < gridLower_.y || query.lower.x > gridUpper_.x ||
      query.lower.y > gridUpper_.y) {
    return;
  }
  ++stamp_;
  int x0 = Cell(query.lower.x, gridLower_.x, cellInverse_, cellsX_);
  int x1 = Cell(query.upper.x, gridLower_.x, cellInverse_, cellsX_);
  int y0 = Cell(query.lower.y, gridLower_.y, cellInverse_, cellsY_);
  int y1 = Cell(query.upper.y, gridLower_.y, cellInverse_, cellsY_);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      int c = y * cellsX_ + x;
      for (uint32_t i = cellStart_[c]; i < cellStart_[c + 1]; ++i) {
        uint32_t k = cellItems_[i];
        if (stamps_[k] == stamp_) continue;
        stamps_[k] = stamp_;
        uint32_t position = begin + k;
        // Within one layer each pair is found once, from its earlier entry.
        if (same && position <= queryPosition) continue;
        if (BoundsMeet(query, entries_[position])) TestPair(query.slot, entries_[position].slot);
      }
    }
  }
}

void ContactWorld::TestPair(uint32_t slotA, uint32_t slotB) {
  if (Overlaps(proxies_[slotA].geometry, proxies_[slotB].geometry)) fresh_.push_back(Key(slotA, slotB));
}

// The same counting sort as in Gather, but over slots alone, and without the test for finite
// bounds.
void ContactWorld::IndexForQueries() const {
  if (!queryStale_) return;
  queryStale_ = false;
  std::array<uint32_t, LayerMatrix::kLayers + 1> cursor{};
  for (const Proxy& p : proxies_) {
    if (p.alive && p.enabled) ++cursor[p.layer + 1];
  }
  for (int l = 0; l < LayerMatrix::kLayers; ++l) cursor[l + 1] += cursor[l];
  queryStart_ = cursor;
  querySlots_.resize(cursor[LayerMatrix::kLayers]);
  for (uint32_t slot = 0; slot < proxies_.size(); ++slot) {
    const Proxy& p = proxies_[slot];
    if (p.alive && p.enabled) querySlots_[cursor[p.layer]++] = slot;
  }
}

int ContactWorld::OverlapCircle(Vec2 centre, float radius, std::span<OverlapHit> out, uint32_t mask) const {
  IndexForQueries();
  Geometry circle = Geometry::Circle(centre, radius);
  size_t count = 0;
  // Clearing the lowest set bit each round visits layers in rising order: mask 0b1010 gives layer
  // 1, then 3.
  for (uint32_t layers = mask; layers && count < out.size(); layers &= layers - 1) {
    int layer = std::countr_zero(layers);
    for (uint32_t i = queryStart_[layer]; i < queryStart_[layer + 1] && count < out.size(); ++i) {
      const Proxy& p = proxies_[querySlots_[i]];
      if (Overlaps(circle, p.geometry)) out[count++] = {{querySlots_[i], p.generation}, p.user};
    }
  }
  return static_cast<int>(count);
}

// Sweeps the shape past every indexed proxy in the mask. Unlike an overlap query it cannot stop at
// a full buffer, because a later proxy may be nearer.
int ContactWorld::Cast(const Geometry& shape, Vec2 direction, float distance, std::span<RayHit> out,
                       uint32_t mask) const {
  // The full-buffer test below reads the last element, so there must be one.
  if (out.empty()) return 0;
  IndexForQueries();
  distance = Clamp(distance, 0.f, kMaxCastDistance);
  Vec2 unit = direction.Normalized();
  Geometry end = shape.Translated(unit * distance);
  // The union of the start and end bounds encloses the whole straight path, so proxies outside it
  // can be skipped before the costlier sweep.
  Entry swept{{std::min(shape.lower.x, end.lower.x), std::min(shape.lower.y, end.lower.y)},
              {std::max(shape.upper.x, end.upper.x), std::max(shape.upper.y, end.upper.y)},
              0};
  size_t count = 0, capacity = out.size();
  for (uint32_t layers = mask; layers; layers &= layers - 1) {
    int layer = std::countr_zero(layers);
    for (uint32_t i = queryStart_[layer]; i < queryStart_[layer + 1]; ++i) {
      uint32_t slot = querySlots_[i];
      const Proxy& p = proxies_[slot];
      if (!BoundsMeet(swept, p.geometry)) continue;
      SweepHit h;
      if (!Sweep(shape, unit, distance, p.geometry, h)) continue;
      if (count == capacity && h.distance >= out[capacity - 1].distance) continue;
      // Insert in distance order; a full buffer drops its farthest hit.
      size_t at = count < capacity ? count++ : capacity - 1;
      // With hits at 3 and 8 in a buffer of two, a new hit at 5 overwrites the 8. Equal distances
      // keep the order in which they were found.
      for (; at > 0 && out[at - 1].distance > h.distance; --at) out[at] = out[at - 1];
      out[at] = {{slot, p.generation}, p.user, h.point, h.normal, distance > 0 ? h.distance / distance : 0, h.distance};
    }
  }
  return static_cast<int>(count);
}

int ContactWorld::Raycast(Vec2 origin, Vec2 direction, float distance, std::span<RayHit> out, uint32_t mask) const {
  return Cast(Geometry::Point(origin), direction, distance, out, mask);
}

int ContactWorld::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, std::span<RayHit> out,
                             uint32_t mask) const {
  return Cast(Geometry::Circle(origin, radius), direction, distance, out, mask);
}

int ContactWorld::BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance, std::span<RayHit> out,
                          uint32_t mask) const {
  return Cast(Geometry::Box(origin, size, angle), direction, distance, out, mask);
}

}  // namespace sw
