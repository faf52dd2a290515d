// The daily panels' tests: an engine with its own preferences and clock, a game-data folder of its own for the
// catalogue templates and the gift calendar, and builders of the panels' widgets in code.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../foundation/state/engine_fixture.hpp"
#include "foundation/state/kzv_prefs.hpp"
#include "foundation/state/static_funtion.hpp"

namespace sw::test {

class DailyFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    const char* old = std::getenv("STARWAKE_ASSETS");
    oldAssets = old ? old : "";
    std::filesystem::create_directories(dir / "assets" / "data");
    // The texts' fonts and tables come with the game's localisation data.
    auto source = std::filesystem::path(__FILE__).parent_path() / "../../../assets/data/Localize";
    std::filesystem::copy(source, dir / "assets" / "data" / "Localize", std::filesystem::copy_options::recursive);
    setenv("STARWAKE_ASSETS", (dir / "assets").c_str(), 1);
  }
  void TearDown() override {
    Close();
    if (oldAssets.empty())
      unsetenv("STARWAKE_ASSETS");
    else
      setenv("STARWAKE_ASSETS", oldAssets.c_str(), 1);
    EngineFixture::TearDown();
  }

  // Destroys what the test made (at the end of a frame, as the engine does).
  void Close() {
    for (Object* o : made) o->Destroy();
    made.clear();
    World::Get().Frame();
  }

  // Writes a text resource of the test's game data ("Quests/Test" is data/Quests/Test.xml).
  void Resource(const std::string& name, const std::string& text) {
    auto path = dir / "assets" / "data" / (name + ".xml");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

  Object& Root(const std::string& name, bool active = true) {
    Object& o = World::Get().Create(name);
    o.SetActive(active);
    made.push_back(&o);
    return o;
  }
  static Object& Make(const std::string& name, Object& parent, bool active = true) {
    Object& o = World::Get().Create(name, &parent.transform());
    o.SetActive(active);
    return o;
  }
  template <class T>
  static T& With(const std::string& name, Object& parent, bool active = true) {
    return Make(name, parent, active).Add<T>();
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) World::Get().Frame();
  }
  void Seconds(double s, int perSecond = 60) {
    for (int i = 0; i < static_cast<int>(s * perSecond); ++i) {
      clock.Advance(1.0 / perSecond);
      World::Get().Frame();
    }
  }

  static int Gold() { return StaticFuntion::GetGold(); }
  static int Gems() { return StaticFuntion::GetGem(); }

  std::string oldAssets;
  std::vector<Object*> made;
};

}  // namespace sw::test
