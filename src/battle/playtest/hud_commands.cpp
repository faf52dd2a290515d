// Play-script commands that open the battle HUD and its dialogs over whatever scene runs, with a sample run, so
// they can be seen before a battle plays them:
//   hud open | hud pause | hud resume | hud revive | hud victory | hud defeat
#include "battle/flow/end_game_manager.hpp"
#include "battle/hud/ui_manager.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/render/scene/scene_camera.hpp"

namespace sw {
namespace {

// The sample run's figures.
constexpr int kSampleLevel = 1, kSampleKills = 42, kSampleEnemies = 48, kSampleGold = 1260, kSampleScore = 12480;

bool passed = false;
Ref<Object> hud;

// A fresh HUD with the sample run's counters, the entry started.
std::string OpenHud() {
  if (hud) hud->Destroy();
  EndGameManager::instance = {};
  UIManager::instance = {};
  hud = Ref<Object>(Template("Battle/Hud").Instantiate());
  if (!EndGameManager::instance) return "the HUD has no run manager";
  EndGameManager::instance->onStart();
  EndGameManager::instance->AddCoin(kSampleGold);
  EndGameManager::instance->AddScore(kSampleScore);
  return {};
}

void SampleRun() {
  StaticVariable::Selected_Level = kSampleLevel;
  EndGameLinks::passLevel = [] { return passed; };
  EndGameLinks::setPassLevel = [](bool v) { passed = v; };
  EndGameLinks::totalEnemyKilled = [] { return kSampleKills; };
  EndGameLinks::totalEnemyInGame = [] { return kSampleEnemies; };
}

const bool kHud = PlayCommands::Add("hud", [](const std::vector<std::string>& args) -> std::string {
  if (args.empty()) return "hud open|pause|resume|revive|victory|defeat";
  const std::string& what = args[0];
  if (what == "open") {
    // A scene of its own, so nothing else loads over it.
    World& world = World::Get();
    world.ActivateScene(world.CreateScene("HudPreview"));
    world.Create("Camera").Add<SceneCamera>();
    SampleRun();
    return OpenHud();
  }
  if (!EndGameManager::instance || !UIManager::instance) return "no HUD open: hud open first";
  if (what == "pause") {
    UIManager::instance->ShowPause();
  } else if (what == "resume") {
    UIManager::instance->Resume();
  } else if (what == "revive") {
    EndGameManager::instance->ShowRevive();
  } else if (what == "victory" || what == "defeat") {
    // A run ends once, so each end is shown on a fresh HUD.
    if (std::string error = OpenHud(); !error.empty()) return error;
    passed = what == "victory";
    EndGameManager::instance->ShowDialogEndGame();
  } else {
    return "unknown hud command " + what;
  }
  return {};
});

}  // namespace
}  // namespace sw
