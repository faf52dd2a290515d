// A few small enemies of the real content fly in over a real background and fire at a ship, run and drawn by the
// runtime on an offscreen context: they enter the screen area, shoot, take hits and die in fire. With
// STARWAKE_SHOTS set to a folder, the frames are saved there as pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../battle/battle_fixture.hpp"
#include "support/offscreen_runtime.hpp"

namespace sw {
namespace {

class SmallEnemyPlay : public test::OffscreenRuntime {
 protected:
  void SetUp() override {
    OffscreenRuntime::SetUp();
    auto& links = EnemyLinks::Get();
    links.player = [this] { return ship.get(); };
    StaticVariable::Choose_difficultly = 2;
    // The battle's data hub, for its explosions only.
    Object& data = World::Get().Create("GeneralData");
    data.SetActive(false);
    GeneralData& hub = data.Add<GeneralData>();
    for (const char* name : {"Explosion_Spark", "Explosion_Small", "Explosion_Medium", "Explosion_Big",
                             "Explosion_Player", "Explosion_GunBoss"})
      hub.ExplosionPrefabs.emplace_back(std::string("Effects/") + name);
    GeneralData::instance = hub;
  }
  void TearDown() override { EnemyLinks::Get() = {}; }
  int LiveShots() const {
    int n = 0;
    World::Get().ForEachObject([&](const Object& o) { n += o.activeInHierarchy() && o.CompareTag("bullet_enemy"); });
    return n;
  }

  Ref<test::FakeShip> ship;
};

TEST_F(SmallEnemyPlay, AWaveFliesInFiresAtTheShipAndDiesInFire) {
  World& world = World::Get();
  Template("Scenery/Background_Violet").Instantiate();
  Object& area = world.Create("ScreenArea");
  area.SetLayer(Enemy::kScreenAreaLayer);
  area.Add<BoxCollider>().size = BattleLinks::ScreenRange() * 2.f;
  Object& player = world.Create("Player");
  player.SetTag("Player");
  player.SetLayer(Physics::layers().IndexOf("Player"));
  player.transform().SetPosition({0, -3});
  player.Add<Sprite>().image = SpriteName("ships/ship");
  player.Add<CircleCollider>().radius = 0.3f;
  ship = player.Add<test::FakeShip>();

  const char* kinds[] = {"SmallEnemy1", "SmallEnemy2", "SmallEnemy3", "SmallEnemy7", "SmallEnemy1"};
  std::vector<Ref<Enemy>> wave;
  for (int i = 0; i < 5; ++i) {
    float x = -2.f + 1.f * static_cast<float>(i);
    Object& e = Pool::Spawn(Template(std::string("Enemies/") + kinds[i]), {x, 6.5f}, 0);
    Tween::Move(e.transform(), {x, i % 2 == 0 ? 3.4f : 2.6f}, 1.2f);
    wave.emplace_back(e.Require<Enemy>());
  }
  Steps(80);
  for (auto& e : wave) EXPECT_TRUE(e->insideScreen);
  Steps(300);  // 5 s of crazy fire
  EXPECT_GT(LiveShots() + static_cast<int>(ship->hits.size()), 0);
  Shot("small_enemies_fire");

  for (int i : {0, 3}) wave[i]->DecreaHealth(wave[i]->health);
  EXPECT_FALSE(wave[0]->object().activeSelf());
  Steps(8);
  Shot("small_enemies_die");
  EXPECT_TRUE(wave[1]->object().activeSelf());
}

}  // namespace
}  // namespace sw
