// A battle without a scene file: the preference store, touch input, a camera, the player's links reset, and
// bullets that write down where and how they left the gun.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/player/player_client.hpp"
#include "battle/player/player_links.hpp"
#include "battle/player/player_touch_control.hpp"
#include "foundation/data/general_data.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/app/engine.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"
#include "platform/content/templates.hpp"
#include "platform/core/component.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/layer_matrix.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/scene/scene_camera.hpp"
#include "platform/storage/pref_store.hpp"
#include "platform/ui/event_system.hpp"
#include "ships/main/weapon_main_ship1.hpp"
#include "ships/tiny/tiny_ship1.hpp"

namespace sw::test {

// Builds a small battle in code and records the shots fired in it. PlayerTest installs the
// services and puts the global state back before each test and again after it; PlayerRigTest adds
// a player whose ships are rated by RigDocument. Bullets made by Bullet carry a ShotNote, which
// appends to the one list kept here, shared by all source files that include this header. A
// fixture that sets its own links must do so after PlayerTest::SetUp, which overwrites them.
inline std::vector<std::string>& Shots() {
  static std::vector<std::string> shots;
  return shots;
}

// On a bullet: each time it leaves the pool it notes "template@x:angle", x being where it spawned.
class ShotNote : public Component {
 public:
  void Describe(Fields& f) override { f("label", label); }
  std::string label;

 protected:
  // Noting on enable rather than on creation means that a reused bullet is counted again. Angles
  // above 180 are written as negative ones and both numbers are rounded: label "B" at x 1.6,
  // turned by 350 degrees, gives "B@2:-10".
  void OnEnable() override {
    Shots().push_back(label + "@" + std::to_string(static_cast<int>(std::lround(transform().position().x))) + ":" +
                      std::to_string(static_cast<int>(std::lround(
                          transform().rotation() > 180 ? transform().rotation() - 360 : transform().rotation()))));
  }
};

// Being inline, this is a single variable however many files include the header, so the type is
// registered once, during static initialization.
inline const bool kShotNoteRegistered = RegisterComponent<ShotNote>("ShotNote");

class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Starts from the installed services and replaces only the preference store, so the others
    // stay as they were.
    Engine::Services s = Engine::installed();
    s.prefs = &prefs;
    Engine::Install(s);
    Input::Install();
    EventSystem::Install();
    Camera view;
    EventSystem::SetView(view);
    World::Get().Create("Camera").Add<SceneCamera>();
    std::string here = __FILE__;
    // The path is cut just after the slash before "tests/", so "/src/tests/battle/x.hpp" leads to
    // "/src/assets/data/physics_layers.xml". If "/tests/" is not found, npos + 1 wraps to 0 and
    // the path becomes relative to the working directory.
    Physics::SetLayers(LayerMatrix::Load(here.substr(0, here.find("/tests/") + 1) + "assets/data/physics_layers.xml"));
    ResetLinks();
    Time::SetScale(1);
    // The list is static and outlives a test, so shots of an earlier one are dropped here.
    Shots().clear();
  }
  void TearDown() override { ResetLinks(); }

  // These are globals that would otherwise carry over from one test to the next. A test that
  // changes one not listed here has to restore it itself.
  static void ResetLinks() {
    StaticVariable::SetPlaymode(PlayMode::CAMPAIGN_NORMAL);
    StaticVariable::delayReady = 0;
    StaticVariable::TestMainShip = StaticVariable::TestTinyShip = -1;
    StaticVariable::bUsedMagnet = StaticVariable::bUsedBooster = StaticVariable::bUsedShield = false;
    StaticVariable::bUsedBomd = StaticVariable::bUsedDoubleHealth = StaticVariable::bUsedDoubleCoin = false;
    StaticVariable::IsHelpOtherPlayer = StaticVariable::isPause = false;
    StaticVariable::TouchControlType = 0;
    GeneralData::ScreenRangeX = 2.8125f, GeneralData::ScreenRangeY = 5;
    GeneralData::BaseHealthEnemy = 0;
    PlayerLinks::UseDocuments();
    PlayerLinks::shouldAssistPlayer = [](int) { return false; };
    PlayerLinks::dealDamage = nullptr;
    PlayerLinks::onPlayerDead = nullptr;
  }

  // An inactive bullet that notes its shots, to be copied by the pool.
  static Template Bullet(const std::string& label) {
    Object& o = World::Get().Create(label);
    // Switched off before the ShotNote goes on, so that the pattern itself does not enter the list
    // as a shot.
    o.SetActive(false);
    o.Add<ShotNote>().label = label;
    return Template(o);
  }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) World::Get().Frame();
  }
  static std::string Joined(const std::vector<std::string>& v) {
    std::string out;
    for (auto& s : v) out += (out.empty() ? "" : " ") + s;
    return out;
  }

  PrefStore prefs;
};

// A player with two main ships and two escorts, ship 0 and escort 0 selected, and its steering.
inline const ShipStats& RigDocument() {
  // Built once and kept for the whole run, because the links hand out its address. Entry u is 100
  // + 10 u, so entry 40 is 500; health is listed from rank C up to S.
  static ShipStats doc = [] {
    ShipStats d;
    for (int u = 0; u <= 100; ++u) d.damage.push_back(100 + 10 * u);
    d.healthRank = {100, 150, 200, 300};
    return d;
  }();
  return doc;
}

class PlayerRigTest : public PlayerTest {
 protected:
  // The player with two main ships and two escorts, ship 0 and escort 0 selected.
  PlayerClient& Player() {
    // Set on every call, so documents that a test links beforehand are replaced. Both links ignore
    // the index: all ships share one document.
    PlayerLinks::mainShipStats = [](int) { return &RigDocument(); };
    PlayerLinks::tinyShipStats = [](int) { return &RigDocument(); };
    Object& root = World::Get().Create("Player");
    // The root stays off until the end, so the player does not wake before its ships exist and its
    // two content links are set.
    root.SetActive(false);
    Object& mains = World::Get().Create("Mains", &root.transform());
    Object& tinies = World::Get().Create("Tinies", &root.transform());
    for (int i = 0; i < 2; ++i) {
      Object& m = World::Get().Create("Main" + std::to_string(i), &mains.transform());
      m.SetActive(false);
      // The index is set while the ship is still off, so it is in place when the ship wakes.
      m.Add<KZV::Ship::MainShip::WeaponMainShip1>().index = i;
      Object& t = World::Get().Create("Tiny" + std::to_string(i), &tinies.transform());
      t.SetActive(false);
      t.Add<KZV::Ship::TinyShip::TinyShip1>().index = i;
    }
    auto& p = root.Add<PlayerClient>();
    root.Add<PlayerTouchControl>();
    p.ContentMainShip = Ref<Transform>(mains.transform());
    p.ContentTinyShip = Ref<Transform>(tinies.transform());
    root.SetActive(true);
    return p;
  }
};

}  // namespace sw::test
