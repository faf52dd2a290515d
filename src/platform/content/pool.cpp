// Pool bookkeeping: a free list per source object, and a record per member that the member's object points
// back to, so taking and returning needs no search. Members destroyed behind the pool's back drop out when
// next met.
#include "platform/content/pool.hpp"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/content/clone.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"

namespace sw {

struct PoolMember {
  Ref<Object> object;
  Ref<Object> source;
  bool out = false;
  size_t outSlot = 0;
};

namespace {

// The copies of one source waiting to be handed out. The source is held weakly: a live object that served as
// a template may be destroyed, and a new object may later be made at its address.
struct FreeList {
  Ref<Object> source;
  std::vector<Ref<Object>> copies;
};

struct PoolState {
  std::unordered_map<Object*, FreeList> free;  // by source
  std::vector<PoolMember> members;
  std::vector<int> freeMembers;  // record slots of members that were destroyed
  std::vector<int> out;          // records handed out, for DespawnAll
  bool registered = false;
};

PoolState& State() {
  static PoolState s;
  if (!s.registered) {
    s.registered = true;
    World::Get().OnPhase(Phase::SceneUnload, [] { Pool::DespawnAll(); });
  }
  return s;
}

void MarkOut(int slot) {
  auto& s = State();
  PoolMember& m = s.members[slot];
  m.out = true;
  m.outSlot = s.out.size();
  s.out.push_back(slot);
}

void MarkIn(int slot) {
  auto& s = State();
  PoolMember& m = s.members[slot];
  int last = s.out.back();
  s.out[m.outSlot] = last;
  s.members[last].outSlot = m.outSlot;
  s.out.pop_back();
  m.out = false;
}

// Forgets a member whose object is gone.
void Drop(int slot) {
  auto& s = State();
  if (s.members[slot].out) MarkIn(slot);
  s.members[slot] = PoolMember{};
  s.freeMembers.push_back(slot);
}

// The free copies of `source`; copies left over from a destroyed object at the same address are destroyed.
std::vector<Ref<Object>>& FreeCopies(Object& source) {
  FreeList& list = State().free[&source];
  if (list.source.get() != &source) {
    for (const Ref<Object>& copy : list.copies)
      if (Object* o = copy.get()) o->Destroy();
    list.copies.clear();
    list.source = Ref<Object>(source);
  }
  return list.copies;
}

}  // namespace

int Pool::Enrol(Object& o, Object& source) {
  auto& s = State();
  int slot;
  if (!s.freeMembers.empty()) {
    slot = s.freeMembers.back();
    s.freeMembers.pop_back();
  } else {
    slot = static_cast<int>(s.members.size());
    s.members.emplace_back();
  }
  s.members[slot] = PoolMember{Ref<Object>(o), Ref<Object>(source)};
  o.poolSlot_ = slot;
  return slot;
}

PoolMember* Pool::Find(const Object& o) {
  if (o.poolSlot_ < 0) return nullptr;
  PoolMember& m = State().members[o.poolSlot_];
  return m.object.get() == &o ? &m : nullptr;
}

Object& Pool::Take(Object& source, Vec2 position, float rotation, Transform* parent, FunctionRef<void(Object&)> setup) {
  auto& list = FreeCopies(source);
  Object* o = nullptr;
  while (!list.empty() && !o) {
    o = list.back().get();
    list.pop_back();
  }
  if (!o) {
    o = &Clone(source, {.scene = &World::Get().poolScene(), .active = false});
    Enrol(*o, source);
  }
  if (parent) o->transform().SetParent(parent, false);
  o->transform().SetLocalScale(source.transform().localScale());
  o->transform().SetPose(position, rotation);
  MarkOut(o->poolSlot_);
  if (setup) setup(*o);
  o->SetActive(true);
  return *o;
}

Object& Pool::Spawn(const Template& t, Vec2 position, float rotation, Transform* parent,
                    FunctionRef<void(Object&)> setup) {
  return Take(t.prototype(), position, rotation, parent, setup);
}

Object& Pool::Spawn(Object& live, Vec2 position, float rotation, Transform* parent, FunctionRef<void(Object&)> setup) {
  return Take(live, position, rotation, parent, setup);
}

void Pool::Despawn(Object& o) {
  PoolMember* m = Find(o);
  if (!m) {
    o.Destroy();
    return;
  }
  if (!m->out) return;
  MarkIn(o.poolSlot_);
  o.SetActive(false);
  World::Get().MoveToScene(o, World::Get().poolScene());
  // A copy of a source that has gone can never be handed out again.
  if (Object* source = m->source.get())
    FreeCopies(*source).push_back(m->object);
  else
    o.Destroy();
}

bool Pool::IsSpawned(const Object& o) {
  const PoolMember* m = Find(o);
  return m && m->out;
}

bool Pool::IsMember(const Object& o) { return Find(o) != nullptr; }

void Pool::Prewarm(const Template& t, int count) {
  Object& source = t.prototype();
  auto& list = FreeCopies(source);
  for (int i = 0; i < count; ++i) {
    Object& o = Clone(source, {.scene = &World::Get().poolScene(), .active = false});
    Enrol(o, source);
    list.push_back(Ref<Object>(o));
  }
}

void Pool::DespawnAll() {
  auto& s = State();
  // Despawning swaps the last one in; walk from the end. Destroyed members drop out on the way.
  while (!s.out.empty()) {
    int slot = s.out.back();
    if (Object* o = s.members[slot].object.get())
      Despawn(*o);
    else
      Drop(slot);
  }
}

size_t Pool::spawnedCount() {
  auto& s = State();
  // Members destroyed while out are not handed out any more.
  for (size_t i = s.out.size(); i-- > 0;)
    if (!s.members[s.out[i]].object) Drop(s.out[i]);
  return s.out.size();
}

std::vector<Pool::Holding> Pool::Holdings() {
  std::map<const Object*, Holding> bySource;
  for (const PoolMember& m : State().members) {
    if (!m.object) continue;
    const Object* source = m.source.get();
    Holding& h = bySource[source];
    if (source) h.source = source->name();
    ++h.copies;
    if (m.out) ++h.out;
  }
  std::vector<Holding> out;
  for (auto& [source, h] : bySource) out.push_back(std::move(h));
  std::sort(out.begin(), out.end(), [](const Holding& a, const Holding& b) {
    return a.copies != b.copies ? a.copies > b.copies : a.source < b.source;
  });
  return out;
}

}  // namespace sw
