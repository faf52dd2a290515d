// Every medium enemy template of the real content through a life, at every difficulty: it comes in, fires, rams
// the ship, is killed with its medium explosion, and does it all again when the pool hands it out once more.
#include <gtest/gtest.h>

#include <string>

#include "../../battle/battle_fixture.hpp"
#include "platform/particles/particle_system.hpp"
#include "support/offscreen_runtime.hpp"

namespace sw {
namespace {

const char* const kKinds[] = {"MediumEnemy1", "MediumEnemy3",  "MediumEnemy8",  "MediumEnemy5Pink", "MediumEnemy5Red",
                              "MediumEnemy2", "MediumEnemy10", "MediumEnemy11", "MediumEnemy4",     "MediumEnemy4Laser",
                              "MediumEnemy5", "MediumEnemy7",  "mEnemy25",      "mEnemy13",         "MEnemy14",
                              "mEnemy9",      "mEnemy18",      "MediumEnemy16"};

class MediumLife : public test::OffscreenRuntime, public ::testing::WithParamInterface<std::tuple<const char*, int>> {
 protected:
  void SetUp() override {
    OffscreenRuntime::SetUp();
    auto& links = EnemyLinks::Get();
    links.player = [this] { return ship.get(); };
    links.levelRunner = [] { return true; };
    links.countKill = [this] { ++kills; };
    links.checkTotalEnemyInWave = [this] { ++waveChecks; };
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
    player.transform().SetPosition({0, -3.5f});
    player.Add<CircleCollider>().radius = 0.3f;
    ship = player.Add<test::FakeShip>();
  }
  void TearDown() override { EnemyLinks::Get() = {}; }
  // Shots in flight, and flames burning.
  static int LiveShots() {
    int n = 0;
    World::Get().ForEachObject([&](const Object& o) {
      if (!o.activeInHierarchy()) return;
      n += o.CompareTag("bullet_enemy");
      if (const ParticleSystem* flame = o.Get<ParticleSystem>(); flame && o.CompareTag("ParticleTrigger"))
        n += flame->particleCount() > 0;
    });
    return n;
  }

  Ref<test::FakeShip> ship;
  int kills = 0, waveChecks = 0;
};

TEST_P(MediumLife, EntersFiresRamsDiesAndLivesAgainFromThePool) {
  auto [kind, difficulty] = GetParam();
  StaticVariable::Choose_difficultly = difficulty;
  Template proto(std::string("Enemies/") + kind);
  Object* first = nullptr;
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Object& e = Pool::Spawn(proto, {0, 7}, 0);
    if (first) {
      EXPECT_EQ(&e, first);  // the same object, back from the pool
    }
    first = &e;
    Enemy& enemy = e.Require<Enemy>();
    EXPECT_TRUE(enemy.mediumEnemy);
    Tween::Move(e.transform(), {0, 2.5f}, 1);
    int shotsBefore = static_cast<int>(ship->hits.size());
    Steps(80);
    EXPECT_TRUE(enemy.insideScreen);
    // The spider acts when its path ends; here it has come to rest.
    if (enemy.Spider && EnemyLinks::Get().spiderActive) EnemyLinks::Get().spiderActive(e);
    int fired = 0;
    for (int i = 0; i < (enemy.Spider ? 12 : 36); ++i) {  // 6 s, several cycles; the spider's lasers burn 3.2 s
      Steps(10);
      fired = std::max(fired, LiveShots());
    }
    EXPECT_GT(fired + static_cast<int>(ship->hits.size()) - shotsBefore, 0) << kind << " never fired";

    // It rams the ship: the ship takes its contact damage.
    size_t hits = ship->hits.size();
    Vec2 home = ship->transform().position();
    ship->transform().SetPosition(e.transform().position());
    Steps(2);
    ASSERT_GT(ship->hits.size(), hits);
    std::vector<int> rammed(ship->hits.begin() + static_cast<long>(hits), ship->hits.end());
    EXPECT_NE(std::find(rammed.begin(), rammed.end(), enemy.EnemyDamage), rammed.end());  // beside any laser burns
    ship->transform().SetPosition(home);

    int killsBefore = kills;
    enemy.DecreaHealth(enemy.health);
    if (enemy.haveDyingOutState) {  // the first death only begins the dying-out; the guns fall silent
      EXPECT_TRUE(e.activeSelf());
      EXPECT_EQ(kills, killsBefore);
      Steps(120);
      int before = LiveShots();
      Steps(240);
      EXPECT_LE(LiveShots(), before);
      enemy.DecreaHealth(enemy.health);
    }
    EXPECT_FALSE(e.activeSelf());
    EXPECT_EQ(kills, killsBefore + 1);
    EXPECT_EQ(waveChecks, life + 1);  // its wave is told it is gone
    Steps(4);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, MediumLife, ::testing::Combine(::testing::ValuesIn(kKinds), ::testing::Values(0, 1, 2)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param)) + "_" + std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace sw
