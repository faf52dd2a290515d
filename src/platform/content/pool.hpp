// The object pool: hands out copies of templates (or of live objects) and takes them back, so a storm of
// bullets allocates nothing once warm. Spawned objects have no parent unless given one; the pool outlives
// scenes and, when a scene unloads, takes back whatever it had handed out, so leaving a battle leaves none of
// its objects active.
#pragma once

#include <string>
#include <vector>

#include "platform/content/templates.hpp"
#include "platform/core/function_ref.hpp"
#include "platform/core/math.hpp"

namespace sw {

class Object;
class Transform;
struct PoolMember;

class Pool {
 public:
  // An active copy at a world position and rotation. `setup` runs before wake and enable.
  static Object& Spawn(const Template& t, Vec2 position, float rotation, Transform* parent = nullptr,
                       FunctionRef<void(Object&)> setup = {});
  static Object& Spawn(Object& live, Vec2 position, float rotation, Transform* parent = nullptr,
                       FunctionRef<void(Object&)> setup = {});
  // Takes an object back; a second despawn is ignored, and an object that is not the pool's is destroyed.
  static void Despawn(Object& o);
  static bool IsSpawned(const Object& o);
  // One of the pool's copies, handed out or waiting.
  static bool IsMember(const Object& o);
  // Makes `count` copies ready in advance.
  static void Prewarm(const Template& t, int count);
  // Takes back everything handed out.
  static void DespawnAll();
  static size_t spawnedCount();

  // The copies the pool holds of one source, handed out or waiting: what a long run watches for growth.
  struct Holding {
    std::string source;  // the source object's name; empty once it has gone
    size_t copies = 0, out = 0;
  };
  // One entry per source that has copies, largest first.
  static std::vector<Holding> Holdings();

 private:
  static int Enrol(Object& o, Object& source);
  static PoolMember* Find(const Object& o);
  static Object& Take(Object& source, Vec2 position, float rotation, Transform* parent,
                      FunctionRef<void(Object&)> setup);
};

}  // namespace sw
