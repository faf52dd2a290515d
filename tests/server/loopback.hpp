// Shared by the server tests: running the main-thread dispatcher until something has happened.
#pragma once

#include <chrono>
#include <thread>

#include "platform/core/main_thread_dispatcher.hpp"

namespace sw::test {

// Runs queued main-thread actions until `done` holds or `seconds` pass; says whether it held.
template <class F>
bool PumpUntil(MainThreadDispatcher& dispatcher, F&& done, double seconds = 3.0) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    dispatcher.RunDue();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  dispatcher.RunDue();
  return done();
}

}  // namespace sw::test
