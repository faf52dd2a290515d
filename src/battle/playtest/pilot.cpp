// The play scripts' pilot: a bot that flies the player's ship by touches alone, dodging enemy shots, lining up
// under enemies and picking up what drops, and tapping what a tutorial's pointing hand points at. "pilot immortal"
// also keeps the ship's health full.
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/player/player_client.hpp"
#include "battle/player/player_links.hpp"
#include "foundation/data/general_data.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/app/play_commands.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/shape.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/scene/scene_camera.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/widget_probe.hpp"

namespace sw {
namespace {

constexpr int kLanes = 15;
constexpr float kHomeY = -2.6f;            // where the pilot likes to fly, world units
constexpr float kLookAheadSeconds = 1.6f;  // how soon a shot must cross the ship's line to count as danger
constexpr float kStrokeDanger = 0.5f;      // seconds: a shot this close is dangerous anywhere on the way
constexpr float kMinFallSpeed = 0.2f;      // world units a second: slower shots are not coming down
constexpr float kAssumedFallSpeed = 4;     // world units a second, for a shot that moves without a body
constexpr float kRamWidth = 0.75f;         // world units: an enemy this near the ship's lane rams it
constexpr float kMaxEnemySpeed = 15;       // world units a second: a faster jump is a reuse, not a flight
constexpr float kShotWidth = 0.55f;        // half-width of the lane an enemy shot threatens
constexpr size_t kFlameSample = 3;         // every third particle of a flame counts as a shot
constexpr int kImmortalReserve = 1000000;  // health an immortal pilot's ship holds above its full health
constexpr float kStepSeconds = 0.2f;       // length of one steering stroke
constexpr float kFollowLift = 0.5f;        // the follow steering keeps the ship this far above the finger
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

// An enemy shot as the pilot sees it: where it is and how it moves.
// Something that can hurt the ship, as the pilot sees it: where it is, how it moves and how wide it hits.
struct Threat {
  Vec2 at, velocity;
  float halfWidth;  // world units
};

// Where a threat crosses the ship's line, and in how many seconds; false if it never comes down to it.
bool Crossing(const Threat& t, float shipY, float& x, float& seconds) {
  float dy = t.at.y - shipY;
  if (std::fabs(dy) < t.halfWidth) return x = t.at.x, seconds = 0, true;
  if (t.velocity.y >= -kMinFallSpeed || dy < 0) return false;
  seconds = dy / -t.velocity.y;
  x = t.at.x + t.velocity.x * seconds;
  return seconds < kLookAheadSeconds;
}

// The score of flying at x: away from where shots and diving enemies will cross, under the other enemies, over
// pickups.
float LaneScore(float x, Vec2 ship, const std::vector<Threat>& threats, const std::vector<Vec2>& enemies,
                const std::vector<Vec2>& loot) {
  float score = -kStayWeight * std::fabs(x - ship.x);
  for (const Threat& t : threats) {
    float crossX, seconds;
    if (!Crossing(t, ship.y, crossX, seconds)) continue;
    // A lane is threatened along the whole way from here to it, so the ship does not fly through a shot.
    float lo = std::min(ship.x, x) - t.halfWidth, hi = std::max(ship.x, x) + t.halfWidth;
    float urgency = 1 - seconds / (kLookAheadSeconds + 1);
    if (std::fabs(crossX - x) < t.halfWidth)
      score -= kDangerWeight * urgency;
    else if (seconds < kStrokeDanger && crossX > lo && crossX < hi)
      score -= kDangerWeight * 0.5f * urgency;
  }
  float nearest = 1e9f;
  for (Vec2 e : enemies) nearest = std::min(nearest, std::fabs(e.x - x));
  if (!enemies.empty()) score += kAimWeight / (1 + nearest);
  for (Vec2 l : loot) score += kCollectWeight / (1 + std::fabs(l.x - x) + std::fabs(l.y - ship.y) * 0.5f);
  return score;
}

// Enemies fly by tweens, not bodies: their velocity is read from where they were a frame ago.
std::unordered_map<const Object*, Vec2>& LastSeen() {
  static std::unordered_map<const Object*, Vec2> seen;
  return seen;
}

// A tutorial shows a hand named "Hand" over the button it wants pressed; a player would press it.
bool FollowTheHand() {
  constexpr float kOnButton = 0.05f;  // world units between the hand and the button it sits on
  std::vector<Vec2> hands;
  World::Get().ForEachObject([&](Object& o) {
    if (o.activeInHierarchy() && o.name() == "Hand") hands.push_back(o.transform().position());
  });
  if (hands.empty()) return false;
  bool tapped = false;
  World::Get().ForEachObject([&](Object& o) {
    if (tapped || !o.activeInHierarchy() || !o.Get<Button>()) return;
    for (Vec2 hand : hands) {
      if ((o.transform().position() - hand).Length() > kOnButton) continue;
      Tappability t = IsTappable(o);
      if (!t.tappable) continue;
      Input::InjectTap(t.screen);
      tapped = true;
      return;
    }
  });
  return tapped;
}

void Steer() {
  PlayerClient* player = PlayerClient::instance.get();
  if (!player || !player->isActiveAndEnabled()) return;
  if (S().immortal && player->StartHealth > 0 && !player->is_died) {
    // Full health and a reserve above it, so that no single hit, a beam's say, takes the ship down between two
    // frames; the bar shows full, as its share is held to 1.
    player->currentHealth = static_cast<int>(player->StartHealth) + kImmortalReserve;
    player->percentHealth = 1;
  }
  if (Time::scale() <= 0 || StaticVariable::isPause || Input::injecting()) return;
  if (FollowTheHand()) return;
  std::vector<Threat> threats;
  std::vector<Vec2> enemies, loot;
  std::unordered_map<const Object*, Vec2> seen;
  World::Get().ForEachObject([&](Object& o) {
    if (!o.activeInHierarchy()) return;
    if (o.CompareTag("bullet_enemy")) {
      Body* body = o.Get<Body>();
      threats.push_back({o.transform().position(), body ? body->velocity() : Vec2{0, -kAssumedFallSpeed}, kShotWidth});
      // A beam or a flame is long: where its live shape reaches down to the ship's line, that stretch of the
      // line is threatened now, wherever the object's own point is.
      Collider* zone = o.Get<Collider>();
      if (zone && zone->enabled()) {
        Geometry g = Geometry::Place(zone->Shape(), o.transform().World());
        float shipY = kHomeY;
        if (g.finite && g.lower.y < shipY + kShotWidth && g.upper.y > shipY - kShotWidth)
          threats.push_back({{(g.lower.x + g.upper.x) / 2, shipY}, {0, 0}, (g.upper.x - g.lower.x) / 2 + kShotWidth});
      }
    } else if (o.CompareTag("ParticleTrigger")) {
      // A burner's flame hurts with each of its particles: each is a shot of its own, where it is and how it
      // flies (sampled, as a flame holds dozens).
      if (ParticleSystem* flame = o.Get<ParticleSystem>()) {
        auto particles = flame->particles();
        for (size_t i = 0; i < particles.size(); i += kFlameSample)
          threats.push_back({flame->WorldPosition(particles[i]), particles[i].velocity, kShotWidth});
      }
    } else if (o.CompareTag("enemy")) {
      Vec2 at = o.transform().position();
      // Aimed at only while shots can reach it: a boss's broken or still closed part has its collider off.
      Collider* hull = o.Get<Collider>();
      if (!hull || hull->enabled()) enemies.push_back(at);
      auto last = LastSeen().find(&o);
      Vec2 velocity = last != LastSeen().end() ? (at - last->second) / Time::kFrameSeconds : Vec2{0, 0};
      if (velocity.Length() > kMaxEnemySpeed) velocity = {0, 0};  // a pooled enemy reused elsewhere
      threats.push_back({at, velocity, kRamWidth});
      seen[&o] = at;
    } else if (o.CompareTag("coin") || o.CompareTag("gem") || o.CompareTag("item")) {
      loot.push_back(o.transform().position());
    }
  });
  LastSeen() = std::move(seen);
  Vec2 ship = player->transform().position();
  float range = GeneralData::ScreenRangeX - 0.4f;
  float bestX = ship.x, best = -1e9f;
  Camera view = View();
  for (int i = 0; i < kLanes; ++i) {
    float x = -range + 2 * range * static_cast<float>(i) / (kLanes - 1);
    // The follow steering puts the finger below the lane; a finger on a HUD button would press it.
    if (StaticVariable::TouchControlType == 0 && EventSystem::IsOverUi(view.WorldToScreen({x, kHomeY - kFollowLift})))
      continue;
    float s = LaneScore(x, ship, threats, enemies, loot);
    if (s > best) best = s, bestX = x;
  }
  Vec2 goal{bestX, kHomeY};
  if (StaticVariable::TouchControlType == 0) {
    Vec2 finger = goal - Vec2{0, kFollowLift};
    Input::InjectDrag(view.WorldToScreen(finger), view.WorldToScreen(finger), kStepSeconds);
  } else {
    // A drag moves the ship by the finger's way: start under the ship, away from the buttons.
    Vec2 from = ship - Vec2{0, 0.8f};
    if (EventSystem::IsOverUi(view.WorldToScreen(from))) return;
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
