// Tells the player in the game, in their language and once a run, when their progress is at risk: a damaged save
// that was set aside at the start, or saves that fail (a save file or folder that cannot be written). Standard
// error has the details; the store goes on trying every frame.
#include <string>

#include "platform/app/engine.hpp"
#include "platform/app/runtime.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/services/device_plugin.hpp"
#include "platform/storage/pref_store.hpp"

namespace sw {
namespace {

constexpr const char* kSetAsideKey = "save_set_aside_notice";
constexpr const char* kFailingKey = "save_failing_notice";
constexpr int kLongToast = 1;
// A second notice waits for the first to fade, in unscaled seconds.
constexpr double kNoticeGap = DevicePlugin::kLongToastSeconds + 0.5;

// What this run has told; reset by each start.
struct Told {
  bool running = false, setAside = false, failing = false;
  double lastShown = 0;
};

Told& State() {
  static Told told;
  return told;
}

void Tell(Told& told, const char* key) {
  DevicePlugin::Shared().ShowToast(DevicePlugin::Shared().String(key), kLongToast, ToastStyle::Default);
  told.lastShown = Time::unscaledTime();
}

// Runs in the input phase of every frame, after the last frame's save.
void Watch() {
  Told& told = State();
  if (!told.running || Time::unscaledTime() - told.lastShown < kNoticeGap) return;
  if (!told.setAside && !Engine::startNotice().empty()) {
    told.setAside = true;
    Tell(told, kSetAsideKey);
  } else if (!told.failing && Engine::installed().prefs && !Engine::prefs().lastError().empty()) {
    told.failing = true;
    Tell(told, kFailingKey);
  }
}

const bool kRegistered = Runtime::AddStartHook(
    [](Runtime&) {
      static const bool kWatching = (World::Get().OnPhase(Phase::Input, &Watch), true);
      (void)kWatching;
      State() = Told{};
      State().running = true;
      State().lastShown = Time::unscaledTime() - kNoticeGap;
    },
    [](Runtime&) { State().running = false; });

}  // namespace
}  // namespace sw
