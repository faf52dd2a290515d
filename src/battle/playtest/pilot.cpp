// The play scripts' pilot: a bot that flies the player's ship by touches alone, dodging enemy shots, lining up
// under enemies and picking up what drops, and tapping what a tutorial's pointing hand points at. "pilot immortal"
// also keeps the ship's health full; "pilot health" prints the ship's health.
//
// It plays as a fair human would: it notices a shot a reaction time after it appears, reads each shot's course
// and how that course bends (homing and curving shots), and every few frames picks, among places over the lower
// screen, the one whose way there and stay stay clearest of everything over the next second, moving the ship no
// faster than a thumb drags it.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/enemy/enemy.hpp"
#include "battle/player/player_client.hpp"
#include "battle/player/player_links.hpp"
#include "battle/player/player_touch_control.hpp"
#include "foundation/data/general_data.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/app/play_commands.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/shape.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/scene/scene_camera.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/widget_probe.hpp"

namespace sw {
namespace {

// Looking ahead.
constexpr int kSampleFrames = 3;  // frames between two looks along the way ahead
constexpr int kSamples = 18;      // looks ahead: 54 frames, 0.9 s
constexpr int kHorizonFrames = kSampleFrames * kSamples;
constexpr float kBlastReach = 0.5f;    // world units: a landing blast whose size cannot be read
constexpr int kNoticeFrames = 9;       // a new shot is seen this long after it appears: reaction time
constexpr float kBurstReach = 0.6f;    // world units from a watched shot within which its burst is seen
constexpr float kMaxTurn = 8;          // degrees a frame: a faster turn of a course is a jump, not a turn
constexpr float kMaxTurnAhead = 120;   // degrees: a bending course is followed at most this far round
constexpr float kMaxJump = 0.3f;       // world units a frame: a longer jump is a reuse, not a flight
constexpr float kMaxSpeedUp = 0.005f;  // world units a frame, per frame: a shot's steepest speed-up
constexpr float kFarAbove = 3;         // world units above the screen beyond which nothing counts

// Where the pilot flies.
constexpr int kColumns = 15, kRows = 6;
constexpr float kLowY = -4.2f, kHighY = -1.2f;  // world units: the band of places it picks from
constexpr float kHomeY = -2.6f;                 // where it likes to fly when nothing presses
constexpr float kSideMargin = 0.4f;             // world units kept from the sides of the screen
constexpr float kNudges[] = {0.25f, 0.55f};     // world units: small dodges around the ship, in eight ways
constexpr float kHandSpeed = 0.2f;              // world units a frame: the fastest a thumb drags the ship
constexpr int kSteerDelayFrames = 1;            // frames before a planned stroke starts to move the ship
constexpr int kStrokeMoves = 1;                 // finger moves in one steering stroke (down, moves, up)
constexpr float kFollowLift = 0.5f;             // the follow steering keeps the ship this far above the finger

// What a place is worth.
constexpr float kHitCost = 10;           // a predicted hit, when it comes now; later ones cost less
constexpr float kNearCost = 2;           // a near miss with no clearance left
constexpr float kSafeClearance = 0.35f;  // world units of clearance under which a miss costs
constexpr float kRamWeight = 1.5f;       // an enemy's hull costs this much more than a shot
constexpr float kAimWeight = 1.5f, kCollectWeight = 2, kStayWeight = 0.1f, kHomeWeight = 0.15f;
constexpr float kCrowdCost = 6.f;    // for flying onto an enemy, whose guns fire at point-blank range there
constexpr float kCrowdReach = 2.5f;  // world units from an enemy within which that cost grows
constexpr float kKeepWeight = 0.2f;  // for staying near the place picked last time, against dithering
constexpr float kKeepReach = 0.5f;   // world units: beyond this the last pick weighs no further

// Shots and flames.
constexpr float kFlameSpread = 0.6f;       // a flame particle hurts within this share of its size
constexpr size_t kFlameSample = 3;         // every third particle of a flame counts as a shot
constexpr int kImmortalReserve = 1000000;  // health an immortal pilot's ship holds above its full health

struct PilotState {
  bool on = false, immortal = false, installed = false;
  uint64_t strokeFrame = 0;  // the frame the last steering stroke was queued in
  Vec2 lastGoal{0, kHomeY};
};
PilotState& S() {
  static PilotState s;
  return s;
}

// Whether a thumb at `screen` would cover a HUD button, whether or not the HUD takes touches this moment (it
// takes none while a finger steers).
bool OverHud(Vec2 screen) {
  PlayerTouchControl* steering = PlayerTouchControl::instance.get();
  Canvas* hud = steering ? steering->graphicRaycaster.get() : nullptr;
  const bool took = hud && hud->receivesInput;
  if (hud) hud->receivesInput = true;
  const bool over = EventSystem::IsOverUi(screen);
  if (hud) hud->receivesInput = took;
  return over;
}

Camera View() {
  Camera view = EventSystem::view();
  if (SceneCamera* camera = SceneCamera::Main()) view.SetView(camera->centre(), camera->halfHeight);
  return view;
}

// A convex hull of up to four points, grown by a radius: a placed collider, a shot or a flame particle.
struct Hull {
  Vec2 points[Geometry::kMaxPoints]{};
  int count = 1;
  float radius = 0;

  static Hull Of(const Geometry& g) {
    Hull h;
    h.count = std::max(1, g.count);
    for (int i = 0; i < h.count; ++i) h.points[i] = g.points[i];
    h.radius = g.radius;
    return h;
  }
  static Hull Dot(Vec2 at, float radius) {
    Hull h;
    h.points[0] = at, h.radius = radius;
    return h;
  }
};

// How far p lies from the segment a-b.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  float len2 = ab.LengthSquared();
  float t = len2 > 1e-10f ? Clamp01(Vec2::Dot(p - a, ab) / len2) : 0.f;
  return Vec2::Distance(p, a + ab * t);
}

// How far p lies outside the hull, radius included (negative inside it).
float HullDistance(Vec2 p, const Hull& h) {
  if (h.count == 1) return Vec2::Distance(p, h.points[0]) - h.radius;
  if (h.count == 2) return SegmentDistance(p, h.points[0], h.points[1]) - h.radius;
  bool inside = true;
  float nearest = 1e9f;
  for (int i = 0; i < h.count; ++i) {
    Vec2 a = h.points[i], b = h.points[(i + 1) % h.count];
    // Points wind counter-clockwise, or clockwise under a mirroring pose: inside is the same side of every edge.
    float side = Vec2::Cross(b - a, p - a);
    if (side < 0) inside = false;
    nearest = std::min(nearest, SegmentDistance(p, a, b));
  }
  if (!inside) {
    // A clockwise hull has every point on the negative side.
    inside = true;
    for (int i = 0; i < h.count && inside; ++i)
      inside = Vec2::Cross(h.points[(i + 1) % h.count] - h.points[i], p - h.points[i]) <= 0;
  }
  return inside ? -h.radius : nearest - h.radius;
}

// Something that can hurt the ship, as the pilot sees it, and where it will be at each look ahead.
struct Threat {
  Hull hull;  // where it hurts now
  float weight = 1;
  int armFrames = 0;                // frames before it starts to hurt (a warned beam)
  int lifeFrames = kHorizonFrames;  // frames before it is gone
  Vec2 pivot;                       // the point a turning shape turns about
  float spin = 0;                   // degrees a frame the shape turns (a sweeping beam)
  Vec2 offset[kSamples + 1];        // how far it has moved at each look (0: now)
  Vec2 lower, upper;                // world bounds of everything it covers ahead, grown by the ship's reach
};

// Fills in where a threat moving at `velocity` world units a frame, its course turning `turn` degrees a frame and
// its speed growing by `speedUp`, has gone at each look ahead, and the bounds of what it covers.
void Predict(Threat& t, Vec2 velocity, float turn, float speedUp, float shipRadius) {
  float speed = velocity.Length(), turned = 0;
  Vec2 direction = velocity.Normalized(), at{};
  t.offset[0] = {};
  for (int k = 1; k <= kSamples; ++k) {
    for (int f = 0; f < kSampleFrames; ++f) {
      if (std::fabs(turned) < kMaxTurnAhead) direction = direction.Rotated(turn), turned += turn;
      speed = std::max(0.f, speed + speedUp);
      at += direction * speed;
    }
    t.offset[k] = at;
  }
  Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  if (t.spin != 0) {
    // A turning shape sweeps a disc about its pivot.
    float reach = 0;
    for (int i = 0; i < t.hull.count; ++i) reach = std::max(reach, Vec2::Distance(t.hull.points[i], t.pivot));
    lo = t.pivot - Vec2{reach, reach}, hi = t.pivot + Vec2{reach, reach};
  } else {
    for (int i = 0; i < t.hull.count; ++i)
      lo = {std::min(lo.x, t.hull.points[i].x), std::min(lo.y, t.hull.points[i].y)},
      hi = {std::max(hi.x, t.hull.points[i].x), std::max(hi.y, t.hull.points[i].y)};
  }
  Vec2 moveLo{}, moveHi{};
  for (int k = 1; k <= kSamples; ++k)
    moveLo = {std::min(moveLo.x, t.offset[k].x), std::min(moveLo.y, t.offset[k].y)},
    moveHi = {std::max(moveHi.x, t.offset[k].x), std::max(moveHi.y, t.offset[k].y)};
  float grow = t.hull.radius + shipRadius + kSafeClearance;
  t.lower = lo + moveLo - Vec2{grow, grow}, t.upper = hi + moveHi + Vec2{grow, grow};
}

// How far the ship at `ship` is from a threat at look k (its hull moved and turned as predicted).
float ClearanceAt(const Threat& t, int k, Vec2 ship) {
  Vec2 p = ship - t.offset[k];
  if (t.spin != 0) p = t.pivot + (p - t.pivot).Rotated(-t.spin * static_cast<float>(k * kSampleFrames));
  return HullDistance(p, t.hull);
}

// The ship's way to a place: straight, at the thumb's pace, then a stay. A stroke planned now moves the ship from
// the next frame's steering on, after that frame's physics.
struct Way {
  Vec2 from, to;
  float speed;  // world units a frame
  Vec2 At(int frames) const {
    Vec2 d = to - from;
    float len = d.Length(), go = speed * static_cast<float>(std::max(0, frames - kSteerDelayFrames));
    return go >= len ? to : from + d * (go / len);
  }
};

// What a way costs in danger: each threat costs by the first look at which it would hit the ship, or by how near
// it comes when it misses.
float Danger(const Way& way, float shipRadius, const std::vector<Threat>& threats) {
  Vec2 lo{std::min(way.from.x, way.to.x), std::min(way.from.y, way.to.y)};
  Vec2 hi{std::max(way.from.x, way.to.x), std::max(way.from.y, way.to.y)};
  Vec2 ships[kSamples + 1];
  for (int k = 0; k <= kSamples; ++k) ships[k] = way.At(k * kSampleFrames);
  float danger = 0;
  for (const Threat& t : threats) {
    if (t.upper.x < lo.x || t.lower.x > hi.x || t.upper.y < lo.y || t.lower.y > hi.y) continue;
    float closest = 1e9f;
    for (int k = 1; k <= kSamples; ++k) {
      int frames = k * kSampleFrames;
      if (frames < t.armFrames || frames - kSampleFrames > t.lifeFrames) continue;
      float clear = ClearanceAt(t, k, ships[k]) - shipRadius;
      // Between two looks a small fast shot may pass the ship: its relative way counts, not only its ends.
      if (t.hull.count == 1 && t.spin == 0 && clear > 0) {
        Vec2 a = ships[k - 1] - t.offset[k - 1], b = ships[k] - t.offset[k];
        clear = std::min(clear, SegmentDistance(t.hull.points[0], a, b) - t.hull.radius - shipRadius);
      }
      if (clear < 0) {
        closest = clear;
        danger += kHitCost * t.weight * (1 - 0.5f * static_cast<float>(frames) / kHorizonFrames);
        break;
      }
      closest = std::min(closest, clear);
    }
    if (closest >= 0 && closest < kSafeClearance) {
      float share = 1 - closest / kSafeClearance;
      danger += kNearCost * t.weight * share * share;
    }
  }
  return danger;
}

// What the pilot remembers of each moving thing from the last frame: where it was, how it moved, how long it has
// been in sight.
struct Seen {
  Vec2 at, velocity;  // world units, world units a frame
  float rotation = 0;
  int frames = 0;
  bool moving = false;  // velocity holds a reading
  bool shot = false;
};

std::unordered_map<const Object*, Seen>& Memory() {
  static std::unordered_map<const Object*, Seen> seen;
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

// What the pilot sees this frame.
struct Sight {
  std::vector<Threat> threats;
  std::vector<Vec2> enemies, loot;
};

// Reads a moving thing's course from the last frame's sighting, and remembers this one.
// A shot that bursts from one the pilot was watching is seen at once: the player's eye was on it.
Seen Track(const Object& o, bool shot, const std::vector<Vec2>& watched, std::unordered_map<const Object*, Seen>& now) {
  Vec2 at = o.transform().position();
  Seen s{at, {}, o.transform().rotation(), 0, false, shot};
  auto last = Memory().find(&o);
  if (last != Memory().end() && Vec2::Distance(at, last->second.at) <= kMaxJump) {
    s.frames = last->second.frames + 1;
    s.velocity = at - last->second.at;
    s.moving = true;
  } else if (shot) {
    for (Vec2 w : watched)
      if (Vec2::Distance(w, at) < kBurstReach) s.frames = kNoticeFrames;
  }
  now[&o] = s;
  return s;
}

void Look(Sight& sight, float shipRadius) {
  std::unordered_map<const Object*, Seen> now;
  // Seconds of play in a frame ahead: the slow motion between two strokes lasts a frame and is not foreseen.
  const float frameTime = Time::kFrameSeconds;
  float top = GeneralData::ScreenRangeY + kFarAbove;
  std::vector<Vec2> watched;  // where the shots in sight were last frame
  for (const auto& [o, seen] : Memory())
    if (seen.shot && seen.frames >= kNoticeFrames) watched.push_back(seen.at);
  auto add = [&](Threat t, Vec2 velocity, float turn, float speedUp) {
    Predict(t, velocity, turn, speedUp, shipRadius);
    sight.threats.push_back(t);
  };
  // A course's bend and speed-up from two frames' readings; a first reading bends nothing.
  auto bend = [](const Seen& last, Vec2 velocity, float& turn, float& speedUp) {
    turn = speedUp = 0;
    if (!last.moving || velocity.LengthSquared() < 1e-8f || last.velocity.LengthSquared() < 1e-8f) return;
    float t = DeltaAngle(last.velocity.Angle(), velocity.Angle());
    if (std::fabs(t) <= kMaxTurn) turn = t;
    speedUp = Clamp(velocity.Length() - last.velocity.Length(), -kMaxSpeedUp, kMaxSpeedUp);
  };
  // Metal blocks and doors crush a ship that rams them, whatever their tag.
  const uint32_t crushingLayers = Physics::Mask({"MetalBox"});
  World::Get().ForEachObject([&](Object& o) {
    if (!o.activeInHierarchy()) return;
    bool crushing = o.layer() >= 0 && o.layer() < 32 && ((crushingLayers >> o.layer()) & 1u);
    bool shot = o.CompareTag("bullet_enemy"), enemy = !shot && (o.CompareTag("enemy") || crushing);
    if (shot || enemy) {
      auto last = Memory().find(&o);
      Seen before = last != Memory().end() ? last->second : Seen{};
      Seen s = Track(o, shot, watched, now);
      if (s.at.y > top) return;
      Collider* zone = o.Get<Collider>();
      if (enemy && o.CompareTag("enemy") && (!zone || zone->enabled())) sight.enemies.push_back(s.at);
      if (s.frames < kNoticeFrames) return;
      // A body's velocity is read as it is (bodies step in whole physics steps, so positions jump unevenly);
      // a shot moved by its own code or a tween is read from where it was.
      Seen& kept = now[&o];
      if (Body* b = o.Get<Body>(); b && shot) kept.velocity = b->velocity() * frameTime, kept.moving = true;
      Vec2 velocity = kept.velocity;
      float turn = 0, speedUp = 0;
      bend(before, velocity, turn, speedUp);
      // A falling shot shows where it will land, and its blast goes off there: a player keeps out of the blast's
      // reach around the mark until the mark has gone, then out of the blast itself while it burns.
      if (shot && !zone) {
        Transform* mark = o.transform().Find("Mark");
        Transform* blast = o.transform().Find("Blast");
        Collider* reach = blast ? blast->object().Get<Collider>() : nullptr;
        if (mark && reach && (mark->object().activeInHierarchy() || blast->object().activeInHierarchy())) {
          Vec2 at = mark->object().activeInHierarchy() ? mark->position() : blast->position();
          Geometry g = Geometry::Place(reach->Shape(), blast->World());
          Threat t;
          t.hull = Hull::Dot(at, g.finite ? Hull::Of(g).radius : kBlastReach);
          add(t, {}, 0, 0);
          return;
        }
      }
      // An enemy hurts by ramming only where its hull is live and its ram does damage (ground hulls do none).
      if (enemy && !crushing && ((zone && !zone->enabled()) || !o.Get<Enemy>() || o.Get<Enemy>()->EnemyDamage <= 0))
        return;
      Threat t;
      t.weight = enemy ? kRamWeight : 1;
      bool warned = false;
      if (shot && zone && !zone->enabled()) {
        // A beam that warns before it burns: a player steps out of the warned line.
        Transform* warning = o.transform().Find("Warning");
        warned = warning && warning->object().activeInHierarchy();
        if (!warned) {
          t.hull = Hull::Dot(s.at, 0.15f);
          add(t, velocity, turn, speedUp);
          return;
        }
      }
      if (zone && (zone->enabled() || warned)) {
        Geometry g = Geometry::Place(zone->Shape(), o.transform().World());
        if (!g.finite) return;
        t.hull = Hull::Of(g);
      } else {
        t.hull = Hull::Dot(s.at, 0.15f);
      }
      if (s.moving && before.moving) {
        float spin = DeltaAngle(before.rotation, s.rotation);
        if (std::fabs(spin) <= kMaxTurn && t.hull.count > 1) t.spin = spin, t.pivot = s.at;
      }
      add(t, velocity, turn, speedUp);
    } else if (o.CompareTag("ParticleTrigger")) {
      // A burner's flame hurts with each of its particles: each is a shot of its own, where it is and how it
      // flies (sampled, as a flame holds dozens). While it burns, the stream it feeds stays where it is.
      ParticleSystem* flame = o.Get<ParticleSystem>();
      if (!flame) return;
      auto particles = flame->particles();
      for (size_t i = 0; i < particles.size(); i += kFlameSample) {
        const Particle& p = particles[i];
        if (p.age < kNoticeFrames * Time::kFrameSeconds) continue;
        Threat t;
        Vec2 at = flame->WorldPosition(p);
        t.hull = Hull::Dot(at, p.startSize * kFlameSpread);
        t.lifeFrames = static_cast<int>((p.lifetime - p.age) / frameTime);
        add(t, p.velocity * frameTime, 0, 0);
        if (flame->isEmitting()) {
          Threat stream;
          stream.hull = t.hull;
          add(stream, {}, 0, 0);
        }
      }
    } else if (o.CompareTag("coin") || o.CompareTag("gem") || o.CompareTag("item")) {
      sight.loot.push_back(o.transform().position());
    }
  });
  Memory() = std::move(now);
}

// What a place is worth besides its danger: under an enemy but not near one on the way there, over a pickup, near
// home, near where the ship is.
float Worth(const Way& way, const Sight& sight) {
  Vec2 place = way.to;
  float worth = -kStayWeight * Vec2::Distance(place, way.from) - kHomeWeight * std::fabs(place.y - kHomeY) -
                kKeepWeight * std::min(kKeepReach, Vec2::Distance(place, S().lastGoal));
  float nearest = 1e9f;
  for (Vec2 e : sight.enemies) {
    if (e.y > place.y + kFollowLift && e.y < GeneralData::ScreenRangeY)
      nearest = std::min(nearest, std::fabs(e.x - place.x));
    // An enemy's guns fire at point-blank range near it, quicker than a player can react: keep away all the way.
    float closest = 1e9f;
    for (int k = 0; k <= kSamples; k += 2) closest = std::min(closest, Vec2::Distance(e, way.At(k * kSampleFrames)));
    float near = 1 - closest / kCrowdReach;
    if (near > 0) worth -= kCrowdCost * near;
  }
  if (nearest < 1e9f) worth += kAimWeight / (1 + nearest);
  for (Vec2 l : sight.loot) worth += kCollectWeight / (1 + Vec2::Distance(l, place));
  return worth;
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
  if (Time::scale() <= 0 || StaticVariable::isPause) return;
  Collider* body = player->object().Get<Collider>();
  float shipRadius = body ? Hull::Of(Geometry::Place(body->Shape(), player->transform().World())).radius : 0.3f;
  Vec2 ship = player->transform().position();
  // The pilot watches every frame, so that each shot's course and bend are read from one frame to the next.
  Sight sight;
  Look(sight, shipRadius);
  if (Input::injecting()) {
    // A player's thumb stays down between two strokes: the finger is called off before it would lift, since a
    // lift slows time for the item buttons.
    if (Time::frame() == S().strokeFrame + 1 + kStrokeMoves) Input::CancelAll();
    return;
  }
  if (FollowTheHand()) return;

  float range = GeneralData::ScreenRangeX - kSideMargin;
  PlayerTouchControl* control = PlayerTouchControl::instance.get();
  float speed = std::min(kHandSpeed, control ? control->speedMove : kHandSpeed);
  Camera view = View();
  std::vector<Vec2> places{ship};
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < kRows; ++r)
      places.push_back({-range + 2 * range * static_cast<float>(c) / (kColumns - 1),
                        kLowY + (kHighY - kLowY) * static_cast<float>(r) / (kRows - 1)});
  for (float reach : kNudges)
    for (int way = 0; way < 8; ++way) places.push_back(ship + Vec2::FromAngle(45.f * static_cast<float>(way)) * reach);
  Vec2 best = ship;
  float bestScore = -1e9f;
  for (Vec2 place : places) {
    place = {Clamp(place.x, -range, range), Clamp(place.y, kLowY, kHighY)};
    // The follow steering puts the finger below the place; a finger on a HUD button would press it.
    if (StaticVariable::TouchControlType == 0 && OverHud(view.WorldToScreen(place - Vec2{0, kFollowLift}))) continue;
    Way way{ship, place, speed};
    float score = Worth(way, sight) - Danger(way, shipRadius, sight.threats);
    if (score > bestScore) bestScore = score, best = place;
  }
  S().lastGoal = best;
  // One stroke moves the ship as far as the thumb goes in it, toward the place picked.
  constexpr int kStrokeFrames = kStrokeMoves + 2;
  Vec2 goal = Way{ship, best, speed}.At(kStrokeFrames + kSteerDelayFrames);
  float stroke = kStrokeMoves * Time::kFrameSeconds;
  S().strokeFrame = Time::frame();
  if (StaticVariable::TouchControlType == 0) {
    Vec2 finger = goal - Vec2{0, kFollowLift};
    // A finger on its way that would land on a HUD button goes to the place picked, which was checked.
    if (OverHud(view.WorldToScreen(finger))) finger = best - Vec2{0, kFollowLift};
    Input::InjectDrag(view.WorldToScreen(finger), view.WorldToScreen(finger), stroke);
  } else {
    // A drag moves the ship by the finger's way: start under the ship, away from the buttons.
    Vec2 from = ship - Vec2{0, 0.8f};
    if (OverHud(view.WorldToScreen(from))) return;
    Input::InjectDrag(view.WorldToScreen(from), view.WorldToScreen(from + (goal - ship)), stroke);
  }
}

const bool kPilot = PlayCommands::Add("pilot", [](const std::vector<std::string>& args) -> std::string {
  if (args.size() == 1 && args[0] == "health") {
    // The ship's health as the fight left it, for the balance tools.
    PlayerClient* player = PlayerClient::instance.get();
    if (!player) return "no ship in play";
    fmt::print("pilot: health {} of {}\n", player->currentHealth, RoundToInt(player->StartHealth));
    return "";
  }
  if (args.size() != 1 || (args[0] != "on" && args[0] != "off" && args[0] != "immortal"))
    return "usage: pilot on|off|immortal|health";
  S().on = args[0] != "off";
  S().immortal = args[0] == "immortal";
  if (!S().installed) {
    S().installed = true;
    World::Get().OnPhase(Phase::Input, [] {
      if (!S().on) return;
      auto start = std::chrono::steady_clock::now();
      Steer();
      PlayCommands::AddToolMs(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    });
  }
  return "";
});

}  // namespace
}  // namespace sw
