// Pool bookkeeping: a free list per source object and a record per member. Members that are destroyed behind
// the pool's back drop out when next met.
#include "platform/content/pool.hpp"

#include <unordered_map>
#include <vector>

#include "platform/content/clone.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"

namespace sw {
namespace {

struct Member {
  Ref<Object> object;
  Object* source;
  bool out = false;
  size_t outSlot = 0;
};

struct PoolState {
  std::unordered_map<Object*, std::vector<Ref<Object>>> free;  // by source
  std::unordered_map<Object*, Member> members;                 // by member
  std::vector<Object*> out;                                    // handed out, for DespawnAll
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

Member* Find(const Object& o) {
  auto& members = State().members;
  auto it = members.find(const_cast<Object*>(&o));
  if (it == members.end()) return nullptr;
  // A different object may now live at a destroyed member's address.
  if (it->second.object.get() != &o) {
    members.erase(it);
    return nullptr;
  }
  return &it->second;
}

void MarkOut(Member& m, Object& o) {
  auto& out = State().out;
  m.out = true;
  m.outSlot = out.size();
  out.push_back(&o);
}

void MarkIn(Member& m) {
  auto& s = State();
  Object* last = s.out.back();
  s.out[m.outSlot] = last;
  if (auto it = s.members.find(last); it != s.members.end()) it->second.outSlot = m.outSlot;
  s.out.pop_back();
  m.out = false;
}

// A new copy may take the address of a member destroyed behind the pool's back: forget that one first.
void Enrol(Object& o, Object& source) {
  auto& members = State().members;
  if (auto it = members.find(&o); it != members.end()) {
    if (it->second.out) MarkIn(it->second);
    members.erase(it);
  }
  members.emplace(&o, Member{Ref<Object>(o), &source});
}

Object& Take(Object& source, Vec2 position, float rotation, Transform* parent,
             const std::function<void(Object&)>& setup) {
  PoolState& s = State();
  World& world = World::Get();
  auto& list = s.free[&source];
  Object* o = nullptr;
  while (!list.empty() && !o) {
    o = list.back().get();
    list.pop_back();
  }
  if (!o) {
    o = &Clone(source, {.scene = &world.poolScene(), .active = false});
    Enrol(*o, source);
  }
  Member& m = s.members[o];
  if (parent) o->transform().SetParent(parent, false);
  o->transform().SetLocalScale(source.transform().localScale());
  o->transform().SetPose(position, rotation);
  MarkOut(m, *o);
  if (setup) setup(*o);
  o->SetActive(true);
  return *o;
}

}  // namespace

Object& Pool::Spawn(const Template& t, Vec2 position, float rotation, Transform* parent,
                    const std::function<void(Object&)>& setup) {
  return Take(t.prototype(), position, rotation, parent, setup);
}

Object& Pool::Spawn(Object& live, Vec2 position, float rotation, Transform* parent,
                    const std::function<void(Object&)>& setup) {
  return Take(live, position, rotation, parent, setup);
}

void Pool::Despawn(Object& o) {
  Member* m = Find(o);
  if (!m) {
    o.Destroy();
    return;
  }
  if (!m->out) return;
  MarkIn(*m);
  o.SetActive(false);
  World::Get().MoveToScene(o, World::Get().poolScene());
  State().free[m->source].push_back(m->object);
}

bool Pool::IsSpawned(const Object& o) {
  const Member* m = Find(o);
  return m && m->out;
}

void Pool::Prewarm(const Template& t, int count) {
  Object& source = t.prototype();
  PoolState& s = State();
  auto& list = s.free[&source];
  for (int i = 0; i < count; ++i) {
    Object& o = Clone(source, {.scene = &World::Get().poolScene(), .active = false});
    Enrol(o, source);
    list.push_back(Ref<Object>(o));
  }
}

void Pool::DespawnAll() {
  auto& out = State().out;
  // Despawning swaps the last one in; walk from the end. Destroyed members drop out on the way.
  while (!out.empty()) {
    Object* o = out.back();
    auto it = State().members.find(o);
    if (it == State().members.end() || it->second.object.get() != o) {
      out.pop_back();
      if (it != State().members.end()) State().members.erase(it);
      continue;
    }
    Despawn(*o);
    if (!out.empty() && out.back() == o && !IsSpawned(*o)) out.pop_back();
  }
}

size_t Pool::spawnedCount() { return State().out.size(); }

}  // namespace sw
