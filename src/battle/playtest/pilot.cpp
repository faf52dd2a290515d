// The play scripts' pilot: a bot that flies the player's ship by touches alone, dodging enemy shots, lining up
// under enemies and picking up what drops. "pilot immortal" also keeps the ship's health full.
#include <string>
#include <vector>

#include "battle/player/player_client.hpp"
#include "battle/player/player_links.hpp"
#include "foundation/data/general_data.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/app/play_commands.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/scene/scene_camera.hpp"
#include "platform/ui/event_system.hpp"

namespace sw {
namespace {

constexpr int kLanes = 15;
constexpr float kHomeY = -2.6f;       // where the pilot likes to fly, world units
constexpr float kLookAhead = 3.5f;    // how far above the ship enemy shots count as danger
constexpr float kShotWidth = 0.55f;   // half-width of the lane an enemy shot threatens
constexpr float kStepSeconds = 0.2f;  // length of one steering stroke
constexpr float kFollowLift = 0.5f;   // the follow steering keeps the ship this far above the finger
constexpr float kDangerWeight = 8, kAimWeight = 1.5f, kCollectWeight = 2, kStayWeight = 0.3f;

struct PilotState {
  bool on = false, immortal = false, installed = false;
};
PilotState& S() {
  static PilotState s;
  return s;
}

Camera View() {
  Camera view = EventSystem::view();
  if (SceneCamera* camera = SceneCamera::Main()) view.SetView(camera->centre(), camera->halfHeight);
  return view;
}

// The score of flying at x: away from shots, under enemies, over pickups.
float LaneScore(float x, Vec2 ship, const std::vector<Vec2>& shots, const std::vector<Vec2>& enemies,
                const std::vector<Vec2>& loot) {
  float score = -kStayWeight * std::fabs(x - ship.x);
  for (Vec2 s : shots)
    if (s.y > kHomeY - 0.5f && s.y < ship.y + kLookAhead && std::fabs(s.x - x) < kShotWidth)
      score -= kDangerWeight * (1 - (s.y - ship.y) / (kLookAhead + 1));
  float nearest = 1e9f;
  for (Vec2 e : enemies) nearest = std::min(nearest, std::fabs(e.x - x));
  if (!enemies.empty()) score += kAimWeight / (1 + nearest);
  for (Vec2 l : loot) score += kCollectWeight / (1 + std::fabs(l.x - x) + std::fabs(l.y - ship.y) * 0.5f);
  return score;
}

void Steer() {
  PlayerClient* player = PlayerClient::instance.get();
  if (!player || !player->isActiveAndEnabled()) return;
  if (S().immortal && player->StartHealth > 0 && !player->is_died) {
    player->currentHealth = static_cast<int>(player->StartHealth);
    player->percentHealth = 1;
  }
  if (Time::scale() <= 0 || StaticVariable::isPause || Input::injecting()) return;
  std::vector<Vec2> shots, enemies, loot;
  World::Get().ForEachObject([&](Object& o) {
    if (!o.activeInHierarchy()) return;
    if (o.CompareTag("bullet_enemy"))
      shots.push_back(o.transform().position());
    else if (o.CompareTag("enemy"))
      enemies.push_back(o.transform().position());
    else if (o.CompareTag("coin") || o.CompareTag("gem") || o.CompareTag("item"))
      loot.push_back(o.transform().position());
  });
  Vec2 ship = player->transform().position();
  float range = GeneralData::ScreenRangeX - 0.4f;
  float bestX = ship.x, best = -1e9f;
  for (int i = 0; i < kLanes; ++i) {
    float x = -range + 2 * range * static_cast<float>(i) / (kLanes - 1);
    float s = LaneScore(x, ship, shots, enemies, loot);
    if (s > best) best = s, bestX = x;
  }
  Vec2 goal{bestX, kHomeY};
  Camera view = View();
  if (StaticVariable::TouchControlType == 0) {
    Vec2 finger = goal - Vec2{0, kFollowLift};
    Input::InjectDrag(view.WorldToScreen(finger), view.WorldToScreen(finger), kStepSeconds);
  } else {
    // A drag moves the ship by the finger's way: start under the ship, away from the buttons.
    Vec2 from = ship - Vec2{0, 0.8f};
    Input::InjectDrag(view.WorldToScreen(from), view.WorldToScreen(from + (goal - ship)), kStepSeconds);
  }
}

const bool kPilot = PlayCommands::Add("pilot", [](const std::vector<std::string>& args) -> std::string {
  if (args.size() != 1 || (args[0] != "on" && args[0] != "off" && args[0] != "immortal"))
    return "usage: pilot on|off|immortal";
  S().on = args[0] != "off";
  S().immortal = args[0] == "immortal";
  if (!S().installed) {
    S().installed = true;
    World::Get().OnPhase(Phase::Input, [] {
      if (S().on) Steer();
    });
  }
  return "";
});

}  // namespace
}  // namespace sw
