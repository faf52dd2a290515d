// Calls on references that content may leave unset: each does nothing with an empty Ref or a null pointer.
//
//   PlayIfSet(muzzleFlash);      // a particle system, a sound, anything with Play()
//   StopIfSet(alarm);
//   ShowIfSet(warning, false);   // an object, or the object of a component or transform
//   if (ShownIfSet(panel)) ...   // set, and active by its own flag
#pragma once

#include <type_traits>

#include "platform/core/object.hpp"

namespace sw {
namespace detail {
template <class T>
Object& ObjectOf(T& thing) {
  if constexpr (std::is_base_of_v<Object, T>)
    return thing;
  else
    return thing.object();
}
}  // namespace detail

template <class P>
void PlayIfSet(const P& p) {
  if (p) p->Play();
}

template <class P>
void StopIfSet(const P& p) {
  if (p) p->Stop();
}

template <class P>
void ShowIfSet(const P& p, bool shown) {
  if (p) detail::ObjectOf(*p).SetActive(shown);
}

template <class P>
bool ShownIfSet(const P& p) {
  return p && detail::ObjectOf(*p).activeSelf();
}

}  // namespace sw
