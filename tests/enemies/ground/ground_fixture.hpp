// What the ground-unit tests share: the real game with a battle's links recorded, a screen area, the player's
// ship, and a way to watch what a unit fires, frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../../battle/battle_fixture.hpp"
#include "support/offscreen_runtime.hpp"

namespace sw::test {

class GroundFixture : public OffscreenRuntime {
 protected:
  static constexpr float kJump = 3;  // world units in one frame: more than any shot flies or falls

  void SetUp() override {
    OffscreenRuntime::SetUp();
    auto& links = EnemyLinks::Get();
    links.player = [this] { return ship.get(); };
    links.levelRunner = [] { return true; };
    links.countKill = [this] { ++kills; };
    links.checkTotalEnemyInWave = [this] { ++waveChecks; };
    links.addTarget = [this](Transform& t) { targets.push_back(&t); };
    links.removeTarget = [this](Transform& t) { std::erase(targets, &t); };
    Object& data = World::Get().Create("GeneralData");
    data.SetActive(false);
    GeneralData& hub = data.Add<GeneralData>();
    for (const char* name : {"Explosion_Spark", "Explosion_Small", "Explosion_Medium", "Explosion_Big",
                             "Explosion_Player", "Explosion_GunBoss"})
      hub.ExplosionPrefabs.emplace_back(std::string("Effects/") + name);
    GeneralData::instance = hub;
    GeneralData::BaseHealthEnemy = 100;
    World& world = World::Get();
    Object& area = world.Create("ScreenArea");
    area.SetLayer(Enemy::kScreenAreaLayer);
    area.Add<BoxCollider>().size = BattleLinks::ScreenRange() * 2.f;
    Object& player = world.Create("Player");
    player.SetTag("Player");
    player.SetLayer(Physics::layers().IndexOf("Player"));
    player.transform().SetPosition({0, -0.5f});
    player.Add<CircleCollider>().radius = 0.3f;
    ship = player.Add<FakeShip>();
    carrier = world.Create("Carrier").transform();
  }
  void TearDown() override { EnemyLinks::Get() = {}; }

  // Steps until `seconds` have passed since `start` and notes each frame in which objects named `name` came out
  // of the pool: when (seconds since `start`) and how many, merging frames closer than `merge` seconds. An object
  // that is new, or has jumped since the last frame, has come (back) from the pool; `angles` gets their turns.
  std::vector<std::pair<double, int>> Spawns(const char* name, double start, double seconds, double merge = 0,
                                             std::vector<float>* angles = nullptr) {
    std::vector<std::pair<double, int>> spawns;
    std::map<const Object*, Vec2> was;
    World::Get().ForEachObject([&](const Object& o) {
      if (o.activeInHierarchy() && o.name() == name) was[&o] = o.transform().position();
    });
    while (Time::time() - start < seconds) {
      Steps(1);
      std::map<const Object*, Vec2> now;
      int fresh = 0;
      World::Get().ForEachObject([&](const Object& o) {
        if (!o.activeInHierarchy() || o.name() != name) return;
        Vec2 at = now[&o] = o.transform().position();
        auto it = was.find(&o);
        if (it != was.end() && (it->second - at).Length() < kJump) return;
        ++fresh;
        if (angles) angles->push_back(o.transform().rotation());
      });
      double t = Time::time() - start;
      if (fresh && !spawns.empty() && t - spawns.back().first < merge)
        spawns.back().second += fresh;
      else if (fresh)
        spawns.emplace_back(t, fresh);
      was = std::move(now);
    }
    return spawns;
  }
  // Spawns a unit on its carrier inside the screen and steps until it has entered; returns the moment it did.
  double Enter(const std::string& kind, Object** unit = nullptr) {
    Object& e = Pool::Spawn(Template("Enemies/" + kind), {0, 2}, 0, carrier.get());
    while (!e.Require<Enemy>().insideScreen) Steps(1);
    if (unit) *unit = &e;
    return Time::time();
  }

  Ref<FakeShip> ship;
  Ref<Transform> carrier;
  std::vector<Transform*> targets;
  int kills = 0, waveChecks = 0;
};

}  // namespace sw::test
