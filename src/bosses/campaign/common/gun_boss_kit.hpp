// What bosses 1 and 2, built of breakable gun parts, share: wandering between four zones round a centre, the aim
// of their turrets, the endless health of their parts and the chain of explosions that ends them.
#pragma once

#include <vector>

#include "platform/content/templates.hpp"
#include "platform/core/routine.hpp"

namespace sw {

class GunBossManager;

// The recipes of the bosses made only of breakable parts.
struct GunBossKit {
  static constexpr float kEndlessBase = 900 * 20;  // health of the weakest part
  static constexpr float kZoneInset = 0.5f, kZoneEdge = 1.5f, kZoneHeight = 1;
  static constexpr int kDeathBlasts = 7;
  static constexpr float kDeathBlastGap = 0.5f, kDeathFinalWait = 1.4f;
  static constexpr float kDeathSpreadX = 2, kDeathSpreadY = 1;
  static constexpr float kDeathShakeSeconds = 5.5f, kDeathShakeMagnitude = 0.4f, kDeathShakePower = 0.3f;
  static constexpr int kKillScore = 500;

  // Zone 1 (right, high), 2 (right, low), 3 (left, high) or 4 (left, low) of a point around a centre; a point
  // on the centre's lines counts as left or low.
  static int Zone(Vec2 p, Vec2 centre);
  // One of the three other zones, each as likely.
  static int OtherZone(int here);
  // A random point of a zone: from half a unit beside the centre to a unit and a half inside the screen's edge,
  // and up to a unit above or below the centre.
  static Vec2 PointInZone(int zone, Vec2 centre);

  // The local angle that turns a gun's down axis toward the player's ship, held to [minAngle, maxAngle]; false
  // while no ship is out.
  static bool AimAngle(const Transform& gun, float minAngle, float maxAngle, float& angle);

  // Every part's health in the endless mode: 18000 × (1 + 0.03 t) for the weakest part, t the seconds since the
  // level began, and in proportion to the authored health for the others.
  static void ResetHealthEndless(const std::vector<Ref<GunBossManager>>& parts);

  // The death of `boss`: its moves stopped, a long shake, seven big blasts about it, the final explosion, its
  // gold, the kill and score, then the end of the level (the boss deactivated) or, in the endless mode, of the
  // segment.
  static Routine Death(Ref<Transform> boss, Template finalExplosion);
};

}  // namespace sw
