// The one instance of a component that lives on a persistent object: the registered one, else one found among
// the loaded objects, else a new object of the given name that survives scene changes.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/world.hpp"

namespace sw {

template <class T>
T& PersistentInstance(Ref<T>& registered, const char* objectName) {
  if (T* found = registered.get()) return *found;
  World& world = World::Get();
  T* found = nullptr;
  world.ForEachObject([&](Object& o) {
    if (!found) found = o.Get<T>();
  });
  if (!found) {
    Object& o = world.Create(objectName);
    found = &o.Add<T>();
    world.MarkPersistent(o);
  }
  registered = *found;
  return *found;
}

}  // namespace sw
