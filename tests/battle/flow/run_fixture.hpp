// A battle run without a scene file: the run manager with the dialogs it looks up by name, two ship containers,
// a scene to stand in for the loading scene, a clock, and the neighbours' links recorded or reset.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "battle/flow/end_game_manager.hpp"
#include "battle/player/player_links.hpp"
#include "foundation/state/engine_fixture.hpp"
#include "foundation/state/foundation_links.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/content/scenes.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace sw::test {

// Builds a run manager with its dialogs in code and routes the links it calls into plain fields. A
// test chooses the play mode and any extra links first, then calls Run(), because the manager
// reads the mode when it wakes. From there Frames() moves the game and the clock together, while
// the test changes or reads fields such as passed, kills and quests. Those fields are read through
// the links at each call, so a change made after Run() still takes effect. The links and mode
// variables are static and outlive a test, so SetUp sets the starting values and TearDown clears
// the links.
class RunTest : public EngineFixture {
 protected:
  // The base runs first because the scene file is written into its dir, and the folder is loaded
  // only after that file exists.
  void SetUp() override {
    EngineFixture::SetUp();
    std::ofstream(dir / "Loading.xml") << "<scene name=\"Loading\"/>";
    Scenes::LoadFolder(dir.string());
    FoundationLinks::setLoadingTarget = [this](const std::string& name) { loaded.push_back(name); };
    EndGameLinks::dailyQuest = [this](const std::string& key, int v) {
      quests.push_back(key + "+" + std::to_string(v));
    };
    // Both links share one field, so a test can set passed beforehand and afterwards see what the
    // run wrote: the revive test sets it to true and finds it false after a defeat.
    EndGameLinks::passLevel = [this] { return passed; };
    EndGameLinks::setPassLevel = [this](bool v) { passed = v; };
    EndGameLinks::totalEnemyKilled = [this] { return kills; };
    EndGameLinks::totalEnemyInGame = [this] { return enemies; };
    EndGameLinks::unDamaged = [this] { return undamaged; };
    StaticVariable::SetPlaymode(PlayMode::CAMPAIGN_NORMAL);
    StaticVariable::Selected_Level = 1;
    StaticVariable::Choose_difficultly = 0;
    StaticVariable::IsHelpOtherPlayer = false;
    Time::SetScale(1);
    // The revive offer shrinks the physics step along with the time scale, so both start each test
    // at their normal values.
    Time::SetPhysicsStep(0.02f);
  }
  // The links set in SetUp capture this, and the fixture object is gone after the test, so a link
  // left in place would call into freed memory. Links that SetUp does not set, such as challenge,
  // are cleared too, because tests install their own with captured locals.
  void TearDown() override {
    EndGameLinks::dailyQuest = nullptr;
    EndGameLinks::passLevel = nullptr;
    EndGameLinks::setPassLevel = nullptr;
    EndGameLinks::totalEnemyKilled = EndGameLinks::totalEnemyInGame = nullptr;
    EndGameLinks::unDamaged = nullptr;
    EndGameLinks::summaryBossEventTeam = nullptr;
    EndGameLinks::submitPlayerInfo = nullptr;
    EndGameLinks::challenge = nullptr;
    EndGameLinks::vipIndex = nullptr;
    EndGameLinks::vipDoublesGold = nullptr;
    FoundationLinks::setLoadingTarget = nullptr;
    EndGameManager::instance = {};
    Time::SetScale(1);
    EngineFixture::TearDown();
  }

  // The active flag is the object's own. A child made active under a closed dialog stays hidden
  // until the dialog opens.
  static Object& Make(const std::string& name, Object& parent, bool active = true) {
    Object& o = World::Get().Create(name, &parent.transform());
    o.SetActive(active);
    return o;
  }
  static Text& MakeText(const std::string& name, Object& parent) { return Make(name, parent).Add<Text>(); }
  static Button& MakeButton(const std::string& name, Object& parent) { return Make(name, parent).Add<Button>(); }

  // The run manager of the current play mode, woken.
  EndGameManager& Run() {
    Object& root = World::Get().Create("Run");
    // Inactive while it is being built, so the manager added below does not wake before its
    // children and references are in place.
    root.SetActive(false);
    Object& dialog = Make("Dialog", root, false);
    // The object names here and below are lookup keys, so they must match the manager's spelling
    // exactly, odd as some of them are.
    for (const char* t : {"txtSumaryDestroyEnemies", "txtSumaryScore", "txtSumaryGold"}) MakeText(t, dialog);
    MakeButton("bt_watchads", dialog);
    Object& vip = Make("imgVIPReward", dialog, false);
    MakeText("txtVIP_Index", vip);
    Object& levelBar = Make("LevelBar", dialog);
    for (const char* t : {"txtTitleLevel", "txtDifficult", "txtLevel"}) MakeText(t, levelBar);
    Object& bar = Make("MissionBar", dialog);
    Make("Header", bar);
    Object& rows = Make("Rows", bar);
    for (int i = 1; i <= 3; ++i) {
      Object& row = Make("Mission (" + std::to_string(i) + ")", rows);
      MakeText("Detail", row);
      MakeText("txt_reward", row);
      Make("star", row, false);
    }
    Object& revive = Make("Revive", root, false);
    Button& gold = MakeButton("ReviveUsingGold", revive);
    Make("icon", gold.object());
    MakeText("text", gold.object());
    MakeButton("ReviveWatchVideo", revive);
    MakeButton("btnClose", revive);
    MakeText("txt_countdown", revive);
    Object& pause = Make("Pause", root, false);
    Object& pauseBar = Make("LevelBar", pause);
    MakeText("Level", pauseBar);
    MakeText("Difficultly", pauseBar);
    Object& summary = Make("Summary", root, false);
    Object& lines = Make("Lines", summary);
    for (const char* l : {"Win", "Loss", "TimeOver"}) Make(l, lines, false);
    // The ship pointers follow the latest Run(). A test that calls it repeatedly, as the revive
    // budget test does, sees only the last pair here.
    mainShip = &Make("MainShip", root, false);
    tinyShip = &Make("TinyShip", root, false);
    auto& m = root.Add<EndGameManager>();
    m.DialogEndGame = Ref<Object>(dialog);
    m.MissionBar = Ref<Object>(bar);
    m.MenuRevive = Ref<Object>(revive);
    m.MenuPause = Ref<Object>(pause);
    m.SumaryTrial = Ref<Object>(summary);
    m.ContainMainShip = Ref<Object>(*mainShip);
    m.ContainTinyShip = Ref<Object>(*tinyShip);
    // This wakes the manager, and values that depend on the mode, such as maxRevive, can be read
    // as soon as Run() returns.
    root.SetActive(true);
    return m;
  }

  // Frames of 1/60 s with the clock moved on alike, so real-time waits pass too.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // The clock moves before the frame, so the frame already sees the new time. It moves at any
      // time scale: 40 frames are about 0.67 s, enough for the half second a defeat waits even
      // when the game is slowed down.
      clock.Advance(Time::kFrameSeconds);
      World::Get().Frame();
    }
  }

  Button& GoldButton(EndGameManager& m) { return *m.btnReviveUsingGold; }
  std::string GoldText(EndGameManager& m) { return GoldButton(m).object().GetInChildren<Text>(true)->text; }

  // Starting values of a run that is neither won nor undamaged, with 0 of 10 enemies killed.
  bool passed = false, undamaged = false;
  int kills = 0, enemies = 10;
  Object *mainShip = nullptr, *tinyShip = nullptr;
  std::vector<std::string> loaded, quests;
};

}  // namespace sw::test
