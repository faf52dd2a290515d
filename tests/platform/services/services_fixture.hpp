// The engine's services for tests of the outside services and their glue: saved preferences in a fresh folder,
// the main-thread queue run each frame, a set clock, device facts, the baked templates, and a screen to tap.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/app/engine.hpp"
#include "platform/content/templates.hpp"
#include "platform/core/asset_paths.hpp"
#include "platform/core/clock.hpp"
#include "platform/core/device.hpp"
#include "platform/core/main_thread_dispatcher.hpp"
#include "platform/core/real_timers.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/storage/pref_store.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/widget_probe.hpp"

namespace sw::test {

class ServicesTest : public ::testing::Test {
 public:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("services_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    ASSERT_TRUE(prefs.Open(folder_.string()).ok);
    clock.SetUtcOffset(std::chrono::seconds(0));
    Engine::Install(
        {.prefs = &prefs, .dispatcher = &dispatcher, .timers = &timers, .clock = &clock, .device = &device});
    World::Get().OnPhase(Phase::Input, [this] { dispatcher.RunDue(); });
    Templates::LoadFolder(AssetRoot() + "/templates");
    Camera view;
    view.SetDrawable(1080, 1920);
    EventSystem::SetView(view);
    EventSystem::Install();
  }
  void TearDown() override {
    // Ends every object and routine left on screen, so nothing outlives the test.
    World::Get().Shutdown();
    prefs.Close();
    std::filesystem::remove_all(folder_);
  }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) World::Get().Frame();
  }
  static void Seconds(float s) { Frames(static_cast<int>(s * 60) + 1); }
  // The first active object at this path from a root of any scene, or null.
  static Object* Shown(const std::string& path) {
    auto slash = path.find('/');
    Object* root = World::Get().FindRoot(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    Transform* t = root->transform().Find(path.substr(slash + 1));
    return t && t->object().activeInHierarchy() ? &t->object() : nullptr;
  }
  // Taps a widget as a finger would; fails the test when it cannot be tapped.
  static void Tap(const std::string& path) {
    Object* widget = Shown(path);
    ASSERT_NE(widget, nullptr) << path;
    Tappability t = IsTappable(*widget);
    ASSERT_TRUE(t.tappable) << path << ": " << t.reason;
    Input::InjectTap(t.screen);
    Frames(3);
  }

  PrefStore prefs;
  MainThreadDispatcher dispatcher;
  RealTimers timers{dispatcher};
  Clock clock;
  Device device;

 private:
  std::filesystem::path folder_;
};

}  // namespace sw::test
