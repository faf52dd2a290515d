// The game's real explosions over its real backgrounds, run and drawn by the runtime on an offscreen context:
// every explosion bursts into particles, the short ones go back to the pool and the traces drift down. With
// STARWAKE_SHOTS set to a folder, the frames are saved there as pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/effects/camera_shake.hpp"
#include "platform/app/engine.hpp"
#include "platform/app/runtime.hpp"
#include "platform/content/pool.hpp"
#include "platform/content/templates.hpp"
#include "platform/core/world.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/scene/scene_camera.hpp"
#include "support/test_folder.hpp"

namespace sw {
namespace {

namespace fs = std::filesystem;

constexpr const char* kExplosions[] = {"Explosion_Spark", "Explosion_Small",  "Explosion_Medium",
                                       "Explosion_Big",   "Explosion_Player", "Explosion_GunBoss"};
constexpr const char* kZones[] = {"Violet", "Ember", "Glacier", "Verdant", "Void"};

int LiveParticles(Object& effect) {
  std::vector<ParticleSystem*> systems;
  effect.GetAllInChildren(systems);
  int n = 0;
  for (ParticleSystem* s : systems) n += s->particleCount();
  return n;
}

class EffectsGallery : public ::testing::Test {
 protected:
  void SetUp() override {
    RuntimeOptions options;
    // A folder per test: a second game on one folder is refused, and tests may run side by side.
    options.dataDir = test::TestFolder().string();
    options.silent = true;
    options.seed = 7;
    runtime = std::make_unique<Runtime>(options);
    ASSERT_TRUE(runtime->Start()) << runtime->error();
    World::Get().Create("Camera").Add<SceneCamera>();
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) runtime->Step();
  }
  void Shot(const std::string& name) {
    const char* folder = std::getenv("STARWAKE_SHOTS");
    if (!folder || !Engine::renderer()) return;
    runtime->Draw(1);
    Engine::renderer()->SavePng((fs::path(folder) / (name + ".png")).string());
  }

  std::unique_ptr<Runtime> runtime;
};

TEST_F(EffectsGallery, EveryExplosionBurstsOverEveryZoneAndLeavesOnItsOwn) {
  for (const char* zone : kZones) {
    Object& background = Template(std::string("Scenery/Background_") + zone).Instantiate();
    std::vector<Ref<Object>> effects;
    for (int i = 0; i < 6; ++i) {
      Vec2 at{i % 2 == 0 ? -1.2f : 1.2f, 3.2f - 3.2f * static_cast<float>(i / 2)};
      effects.emplace_back(Pool::Spawn(Template(std::string("Effects/") + kExplosions[i]), at, 0));
    }
    Steps(9);  // the fireballs at their fullest
    for (int i = 0; i < 6; ++i) EXPECT_GT(LiveParticles(*effects[i]), 0) << zone << " " << kExplosions[i];
    Shot(std::string("burst_") + zone);
    Steps(30);
    Shot(std::string("smoke_") + zone);
    Steps(120);  // 2.65 s in: the short effects are back in the pool, the traces drift on
    EXPECT_FALSE(effects[0]->activeInHierarchy());
    EXPECT_FALSE(effects[1]->activeInHierarchy());
    EXPECT_TRUE(effects[2]->activeInHierarchy());
    EXPECT_LT(effects[2]->transform().position().y, 3.2f - 3.2f);
    Pool::DespawnAll();
    background.Destroy();
    Steps(1);
  }
}

TEST_F(EffectsGallery, BackgroundLayersScrollAtTheirOwnSpeedsAndRepeat) {
  Object& background = Template("Scenery/Background_Glacier").Instantiate();
  Transform& far = *background.transform().Find("Far");
  Transform& near = *background.transform().Find("Near");
  Shot("scroll_start");
  Steps(600);  // 10 s
  EXPECT_NEAR(far.position().y, -1.2f, 0.05f);
  EXPECT_NEAR(near.position().y, -5.f, 0.05f);
  Shot("scroll_10s");
  Steps(1800);  // 40 s in: the near layer has come round twice, its 20 units at 0.5 a second
  EXPECT_NEAR(near.position().y, 0.f, 0.05f);
}

TEST_F(EffectsGallery, TheToxicFogCoversTheViewAfterAHitAndClears) {
  Template("Scenery/Background_Verdant").Instantiate();
  Object& camera = World::Get().Create("ShakeCamera");
  auto& shake = camera.Add<CameraShake>();
  auto& fog = Template("Effects/ToxicFog").Instantiate(&camera.transform()).Require<ParticleSystem>();
  shake.FogEnvironment = fog;
  Steps(2);
  EXPECT_EQ(fog.particleCount(), 0);  // waits for a hit
  shake.ToxicScreenEffect();
  Steps(90);
  EXPECT_GT(fog.particleCount(), 8);
  Shot("toxic_fog");
  Steps(300);
  EXPECT_FALSE(shake.poisoned());
  EXPECT_EQ(fog.particleCount(), 0);
}

}  // namespace
}  // namespace sw
