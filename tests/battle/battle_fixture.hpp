// A small battle for tests: the shipped layers, a screen area, fake ships, a data hub whose explosions note their
// names, and the level runner's and end of run's calls noted in the same log.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/damage/health_manager.hpp"
#include "battle/enemy/enemy.hpp"
#include "battle/enemy/enemy_links.hpp"
#include "foundation/data/general_data.hpp"
#include "foundation/effects/battle_links.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/content/pool.hpp"
#include "platform/core/layers.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/layer_matrix.hpp"
#include "platform/physics/physics.hpp"

namespace sw::test {

// A ship that notes the damage it is given.
class FakeShip : public HealthManager {
 public:
  void DecreaHealth(int damage) override { hits.push_back(damage); }
  std::vector<int> hits;
};

// What the battle did, in order.
inline std::vector<std::string>& Notes() {
  static std::vector<std::string> notes;
  return notes;
}

// On the data hub's explosions: notes the explosion's name when it goes off.
class ExplosionNote : public Component {
 protected:
  void OnEnable() override { Notes().push_back(object().name()); }
};
inline const bool kExplosionNoteRegistered = RegisterComponent<ExplosionNote>("ExplosionNote");

class BattleFixture : public ::testing::Test {
 protected:
  static constexpr Vec2 kScreen{2.8125f, 5};

  void SetUp() override;
  void TearDown() override;

  // The shipped layer file, by name.
  static int Layer(const char* name);
  // The trigger of the inside of the screen, on its layer.
  Object& ScreenArea();
  FakeShip& Ship(const char* tag, Vec2 at);
  // An inactive enemy to spawn copies of: a circle on the enemy layer and the Enemy component.
  Object& EnemyPrototype(const char* name = "Drone");
  Enemy& SpawnEnemy(Object& prototype, Vec2 at);
  void Run(float seconds);
  std::string Logged() const;

  World& world = World::Get();
  // The battle's difficulty and base enemy health, as the run state and the data hub hold them.
  int& difficulty = StaticVariable::Choose_difficultly;
  int& baseHealth = GeneralData::BaseHealthEnemy;
  double levelStart = 0;
  std::vector<std::string>& log = Notes();
  Ref<GeneralData> hub;
  Ref<FakeShip> player, support;
};

namespace detail {
inline std::string ShippedLayers() {
  std::string here = __FILE__;  // the repository's tests/battle/ folder, perhaps reached through another one
  return here.substr(0, here.rfind("battle_fixture.hpp")) + "../../assets/data/physics_layers.xml";
}
}  // namespace detail

inline int BattleFixture::Layer(const char* name) { return Physics::layers().IndexOf(name); }

inline void BattleFixture::SetUp() {
  LayerMatrix layers = LayerMatrix::Load(detail::ShippedLayers());
  std::vector<std::string> names;
  for (int i = 0; i < Layers::kCount; ++i) names.push_back(layers.Name(i));
  Layers::SetNames(std::move(names));
  Physics::SetLayers(layers);
  Physics::SetGravity({0, 0});
  Time::SetPhysicsStep(Time::kFrameSeconds);

  baseHealth = 100;
  GeneralData::ScreenRangeX = kScreen.x;
  GeneralData::ScreenRangeY = kScreen.y;
  // A hub that never wakes: only its templates are used.
  Object& data = world.Create("GeneralData");
  data.SetActive(false);
  hub = data.Add<GeneralData>();
  GeneralData::instance = hub;
  for (const char* name : {"Explosion_Spark", "Explosion_Small", "Explosion_Medium", "Explosion_Big",
                           "Explosion_Player", "Explosion_GunBoss"}) {
    Object& blast = world.Create(name);
    blast.SetActive(false);
    blast.Add<ExplosionNote>();
    hub->ExplosionPrefabs.emplace_back(blast);
  }
  auto& e = EnemyLinks::Get();
  auto note = [this](std::string line) { log.push_back(std::move(line)); };
  e.levelRunner = [] { return true; };
  e.levelStartTime = [this] { return levelStart; };
  e.countKill = [note] { note("kill"); };
  e.checkTotalEnemyInWave = [note] { note("wave"); };
  e.spawnGold = [note](Vec2, int kind, int min, int max) {
    note("gold " + std::to_string(kind) + " " + std::to_string(min) + " " + std::to_string(max));
  };
  e.spawnItem = [note](Vec2, int code) { note("item " + std::to_string(code)); };
  e.addScore = [note](int points) { note("score " + std::to_string(points)); };
  e.player = [this] { return player.get(); };
  e.supportShip = [this] { return support.get(); };
}

inline void BattleFixture::TearDown() { EnemyLinks::Get() = {}; }

inline Object& BattleFixture::ScreenArea() {
  Object& area = world.Create("ScreenArea");
  area.SetLayer(Enemy::kScreenAreaLayer);
  area.Add<BoxCollider>().size = kScreen * 2.f;
  return area;
}

inline FakeShip& BattleFixture::Ship(const char* tag, Vec2 at) {
  Object& o = world.Create(tag);
  o.SetTag(tag);
  o.SetLayer(Layer("Player"));
  o.transform().SetPosition(at);
  o.Add<CircleCollider>().radius = 0.3f;
  FakeShip& ship = o.Add<FakeShip>();
  (std::string(tag) == "Player" ? player : support) = ship;
  return ship;
}

inline Object& BattleFixture::EnemyPrototype(const char* name) {
  Object& o = world.Create(name);
  o.SetActive(false);
  o.SetLayer(Layer("Enemy"));
  o.SetTag("enemy");
  o.Add<CircleCollider>().radius = 0.3f;
  o.Add<Enemy>();
  return o;
}

inline Enemy& BattleFixture::SpawnEnemy(Object& prototype, Vec2 at) {
  return Pool::Spawn(prototype, at, 0).Require<Enemy>();
}

inline void BattleFixture::Run(float seconds) {
  for (int frames = static_cast<int>(seconds * 60.f + 0.5f); frames > 0; --frames) world.Frame();
}

inline std::string BattleFixture::Logged() const {
  std::string out;
  for (const std::string& line : log) out += (out.empty() ? "" : ", ") + line;
  return out;
}

}  // namespace sw::test
