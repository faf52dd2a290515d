// The replaced global operators. Every form goes through malloc, so none pairs with a library's own.
#include "support/allocation_counter.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define SW_COUNT_ALLOCATIONS 0
#else
#define SW_COUNT_ALLOCATIONS 1
#endif

namespace {
// Atomic because any thread may allocate, and initialised at compile time, so allocations made by
// other files' static initialisers are counted too.
std::atomic<long> gAllocations{0};
}  // namespace

namespace sw::test {
long Allocations() { return gAllocations.load(); }
bool CountingAvailable() { return SW_COUNT_ALLOCATIONS != 0; }
}  // namespace sw::test

#if SW_COUNT_ALLOCATIONS
void* operator new(std::size_t size) {
  ++gAllocations;
  // malloc may return null for a size of 0, which would look like a failure here, so at least one
  // byte is requested.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Forwards to the single-object form, so an array counts once.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++gAllocations;
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
// The size is not needed by free. Releasing memory never lowers the count.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#endif
