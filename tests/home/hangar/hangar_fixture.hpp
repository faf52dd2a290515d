// The hangar page and its controllers as the home screen holds them, in a scene of their own on the real content,
// with a fresh wallet, and arena 0 set as a test needs it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../support/offscreen_runtime.hpp"
#include "foundation/data/gladiator_data.hpp"
#include "home/hangar/main_ship_ui.hpp"
#include "home/hangar/tiny_ship_ui.hpp"
#include "home/navigation/try_spend.hpp"
#include "platform/engine.hpp"

namespace sw::test {

class HangarTest : public OffscreenRuntime {
 protected:
  void SetUp() override {
    OffscreenRuntime::SetUp();
    Engine::prefs().DeleteAll();  // the runtime's data folder outlives the run
    namespace fs = std::filesystem;
    scenes_ = fs::path(::testing::TempDir()) /
              (std::string("hangar_scene_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(scenes_);
    std::ofstream(scenes_ / "HangarTest.xml") << R"(<scene name="HangarTest">
  <object name="Home">
    <RectTransform/>
    <Canvas sortingLayer="UI" order="100"/>
    <object name="MapCanvas">
      <RectTransform anchorMin="0 0" anchorMax="1 1" anchoredPosition="0 25" sizeDelta="0 -350"/>
      <object name="ShipUpgrade" base="Home/Hangar"/>
    </object>
    <object name="Controllers"><object name="Hangar" base="Home/HangarLogic"/></object>
  </object>
</scene>)";
    Scenes::LoadFolder(scenes_.string());
  }
  void TearDown() override {
    OffscreenRuntime::TearDown();
    std::filesystem::remove_all(scenes_);
  }

  // Loads the page; preferences set before it are what the panels wake with.
  void Open() {
    Scenes::Load("HangarTest");
    Steps(2);
    ASSERT_NE(KZV::UIHome::MainShipUI::instance(), nullptr);
    ASSERT_NE(KZV::UIHome::TinyShipUI::instance(), nullptr);
  }
  KZV::UIHome::MainShipUI& Main() { return *KZV::UIHome::MainShipUI::instance(); }
  KZV::UIHome::TinyShipUI& Tiny() { return *KZV::UIHome::TinyShipUI::instance(); }

  static void SetPref(const std::string& key, int value) { Engine::prefs().SetInt(key, value); }
  static int Pref(const std::string& key) { return static_cast<int>(Engine::prefs().GetInt(key)); }
  // A wallet set by hand starts a new tap: the spend check does not take the next spend for a repeat.
  static void Wallet(int gold, int gem) {
    SetPref("gold", gold), SetPref("gem", gem);
    ResetSpendGuard();
  }

  // Wins every round of arena 0, or none.
  static void ArenaZero(bool done) {
    auto& arena = GladiatorData::GetData();
    for (auto& level : arena.arenas.at(0).levels) level.process = done ? level.requireWin : 0;
    arena.ComputeUnlocks();
  }

  // Shown by its own flag: a family's panel may be off screen while the test drives it.
  template <class T>
  static bool Shown(const Ref<T>& r) {
    if constexpr (std::is_same_v<T, Object>)
      return r && r->activeSelf();
    else
      return r && r->object().activeSelf();
  }
  static std::string TextOf(const Ref<Text>& t) { return t ? t->text : "<none>"; }
  static Vec2 At(const Ref<Button>& b) { return b->object().Require<RectTransform>().anchoredPosition; }

 private:
  std::filesystem::path scenes_;
};

}  // namespace sw::test
