/*
 * Gives the gun bosses their zone moves, limited aim, endless health and death sequence. Zone,
 * OtherZone and PointInZone share one numbering around a centre: 1 high right, 2 low right, 3 high
 * left, 4 low left. A change to it must be made in all three.
 */
#include "bosses/campaign/common/gun_boss_kit.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "battle/damage/health_manager.hpp"
#include "battle/enemy/enemy_links.hpp"
#include "bosses/campaign/common/boss_defeat.hpp"
#include "bosses/campaign/common/boss_endless.hpp"
#include "bosses/campaign/common/gun_boss_manager.hpp"
#include "foundation/data/general_data.hpp"
#include "foundation/effects/camera_shake.hpp"
#include "foundation/state/static_funtion.hpp"
#include "foundation/state/tags.hpp"
#include "platform/engine.hpp"

namespace sw {

namespace {

constexpr float kDownAxis = 90;  // degrees from the direction to the ship to the rotation that faces it down

}  // namespace

// A point on a centre line counts as left or low, so the centre itself is in zone 4.
int GunBossKit::Zone(Vec2 p, Vec2 centre) {
  if (p.x > centre.x) return p.y > centre.y ? 1 : 2;
  return p.y > centre.y ? 3 : 4;
}

int GunBossKit::OtherZone(int here) {
  int zones[3], n = 0;
  // From zone 2 the candidates are 1, 3 and 4, and the draw below picks an index from 0 to 2.
  for (int z = 1; z <= 4; ++z)
    if (z != here && n < 3) zones[n++] = z;
  return zones[Random::Range(0, 3)];
}

Vec2 GunBossKit::PointInZone(int zone, Vec2 centre) {
  const float r = GeneralData::ScreenRangeX;
  const bool right = zone <= 2, high = zone == 1 || zone == 3;
  const float x =
      right ? Random::Range(centre.x + kZoneInset, r - kZoneEdge) : Random::Range(kZoneEdge - r, centre.x - kZoneInset);
  const float y =
      high ? Random::Range(centre.y, centre.y + kZoneHeight) : Random::Range(centre.y - kZoneHeight, centre.y);
  return {x, y};
}

bool GunBossKit::AimAngle(const Transform& gun, float minAngle, float maxAngle, float& angle) {
  HealthManager* ship = EnemyLinks::Player();
  if (!ship) return false;
  // Without a ship, angle is left untouched, so callers must test the result. The clamp needs
  // minAngle to be no greater than maxAngle.
  angle = std::clamp(StaticFuntion::GetAngle2Vector(gun.position(), ship->transform().position()) + kDownAxis, minAngle,
                     maxAngle);
  return true;
}

void GunBossKit::ResetHealthEndless(const std::vector<Ref<GunBossManager>>& all) {
  const float growth = BossEndless::Factor(BossEndless::SecondsIntoLevel());
  std::vector<GunBossManager*> parts;
  for (const Ref<GunBossManager>& p : all)
    if (p) parts.push_back(p.get());
  if (parts.empty()) return;
  std::stable_sort(parts.begin(), parts.end(), [](const GunBossManager* a, const GunBossManager* b) {
    return a->BaseHealthGun < b->BaseHealthGun;
  });
  // A weakest part authored without health would divide by zero; it then counts as one.
  const float weakest = static_cast<float>(std::max(1, parts.front()->BaseHealthGun));
  for (GunBossManager* p : parts) {
    // At growth 1, parts of 200 and 500 get 1 and 2.5 times kEndlessBase. BaseHealthGun is only
    // read, so repeated resets do not compound.
    p->health = RoundToInt(growth * kEndlessBase * (static_cast<float>(p->BaseHealthGun) / weakest));
    p->StartHealth = static_cast<float>(p->health);
    DebugLog(fmt::format("healthgunboss {}", p->health));
  }
}

Routine GunBossKit::Death(Ref<Transform> boss, Template finalExplosion) {
  // Ends the tweens on the boss's transform before the blasts start.
  Tween::Kill(*boss);
  if (CameraShake* camera = CameraShake::instance.get())
    camera->Shake(kDeathShakeSeconds, kDeathShakeMagnitude, kDeathShakePower);
  for (int i = 0; i < kDeathBlasts; ++i) {
    // Read again for each blast, so the blasts follow a boss that still moves.
    const Vec2 p = boss->position();
    EnemyLinks::Explosion(Tags::Explosion_Big, {p.x + Random::Range(-kDeathSpreadX, kDeathSpreadX),
                                                p.y + Random::Range(-kDeathSpreadY, kDeathSpreadY)});
    co_await Seconds(kDeathBlastGap);
  }
  Pool::Spawn(finalExplosion, boss->position(), 0);
  co_await Seconds(kDeathFinalWait);
  const Vec2 at = boss->position();
  if (auto& gold = EnemyLinks::Get().spawnGold) {
    gold(at, 0, 15, 25);
    gold(at, 1, 7, 14);
    gold(at, 2, 1, 3);
  }
  // Credit comes last because outside the endless mode it deactivates the boss, whose position the
  // steps above still use.
  BossDefeat::Credit(boss->object(), kKillScore);
}

}  // namespace sw
