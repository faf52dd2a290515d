// Camera shakes, the toxic fog, pseudo-particles, hit flashes, the off-screen warning and explosion traces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/data/general_data.hpp"
#include "foundation/effects/battle_links.hpp"
#include "foundation/effects/camera_shake.hpp"
#include "foundation/effects/damageable_effect.hpp"
#include "foundation/effects/my_particle.hpp"
#include "foundation/effects/my_spawn_particle.hpp"
#include "foundation/effects/particle_scale.hpp"
#include "foundation/effects/particle_system_extensions.hpp"
#include "foundation/effects/time_scale.hpp"
#include "foundation/effects/vestige_explosion.hpp"
#include "foundation/effects/warning.hpp"
#include "platform/core/world.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"

namespace sw {
namespace {

void Frames(int n) {
  for (int i = 0; i < n; ++i) World::Get().Frame();
}

CameraShake& Camera(Vec2 rest) {
  Object& rig = World::Get().Create("Rig");
  Object& cam = World::Get().Create("Camera", &rig.transform());
  cam.transform().SetLocalPosition(rest);
  auto& shake = cam.Add<CameraShake>();
  Frames(1);  // start takes the resting point
  return shake;
}

TEST(CameraShake, ShakesAroundItsRestEndsExactlyThereAndNeverStacks) {
  CameraShake& shake = Camera({0, 0});
  EXPECT_EQ(CameraShake::instance.get(), &shake);
  shake.Shake(0.5f, 0.4f, 0.5f);
  shake.Shake(5, 3, 1);  // dropped, not queued
  float furthest = 0;
  for (int i = 0; i < 29; ++i) {
    Frames(1);
    furthest = std::max(furthest, shake.transform().localPosition().Length());
    EXPECT_LE(shake.transform().localPosition().Length(), 0.4f + 1e-4f);
  }
  EXPECT_GT(furthest, 0.01f);
  EXPECT_TRUE(shake.shaking());
  Frames(2);
  EXPECT_FALSE(shake.shaking());
  EXPECT_EQ(shake.transform().localPosition(), (Vec2{0, 0}));

  shake.Shake(0, 1, 1);  // no time at all: back at rest on its first step
  EXPECT_FALSE(shake.shaking());
}

TEST(CameraShake, UntilItsFirstNewTargetAShakeChasesTheLastOne) {
  CameraShake& shake = Camera({2, 0});
  while (Time::frame() % CameraShake::kTargetEveryFrames != 1) Frames(1);
  shake.Shake(1, 0.1f, 0.5f);  // the target is still the zero it was made with
  EXPECT_NEAR(shake.transform().localPosition().x, 1, 1e-5f);
}

TEST(CameraShake, APausedShakeHoldsStillAndAnotherCameraDoesNotTakeOver) {
  CameraShake& shake = Camera({0, 0});
  Camera({1, 1});
  EXPECT_EQ(CameraShake::instance.get(), &shake);
  Time::SetScale(0);
  shake.Shake(0.2f, 1, 1);
  Frames(10);
  EXPECT_EQ(shake.transform().localPosition(), (Vec2{0, 0}));
  Time::SetScale(1);
}

TEST(CameraShake, ToxicFogStaysUpThreeSecondsAfterTheLastHit) {
  CameraShake& shake = Camera({0, 0});
  shake.ToxicScreenEffect();  // without a fog nothing happens
  EXPECT_FALSE(shake.poisoned());

  Object& fogObject = World::Get().Create("Fog");
  fogObject.SetActive(false);
  auto& fog = fogObject.Add<ParticleSystem>();
  fog.main.playOnAwake = false;
  fogObject.SetActive(true);
  shake.FogEnvironment = fog;
  for (int hit = 0; hit < 3; ++hit) {
    shake.ToxicScreenEffect();
    EXPECT_TRUE(fog.isPlaying());
    Frames(60);
  }
  Frames(119);  // 2.98 s after the last hit
  EXPECT_TRUE(shake.poisoned());
  Frames(3);
  EXPECT_FALSE(shake.poisoned());
  EXPECT_FALSE(fog.isPlaying());
}

// An emitter of pooled pseudo-particles that fly at 2 units a second for 0.5 s.
struct Emitter {
  Emitter(float radius, float angle, int emission) {
    Object& particle = World::Get().Create("Puff");
    particle.SetActive(false);
    auto& p = particle.Add<MyParticle>();
    p.speed = 2;
    p.lifeTime = 0.5f;
    Object& o = World::Get().Create("Flamer");
    o.SetActive(false);
    Object& point = World::Get().Create("Point", &o.transform());
    spawner = &o.Add<MySpawnParticle>();
    spawner->mParticlePrefab = Template(particle);
    spawner->spawnPoint = point.transform();
    spawner->radius = radius;
    spawner->angle = angle;
    spawner->emission = emission;
    spawner->durationSpawn = 1;
    spawner->simulationSpace = 1;
    o.SetActive(true);
  }
  std::vector<Object*> Flying() const {
    std::vector<Object*> out;
    World::Get().ForEachObject([&](Object& o) {
      if (o.name() == "Puff" && o.activeInHierarchy()) out.push_back(&o);
    });
    return out;
  }
  MySpawnParticle* spawner;
};

TEST(MySpawnParticle, FansItsParticlesIntoTheConeByTheirPlaceOnTheBase) {
  Emitter e(0.5f, 30, 30);
  e.spawner->Play();
  float leftmost = 0, rightmost = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    // The spawn point holds the last particle's start: +30 degrees at the left end, -30 at the right.
    Transform& point = *e.spawner->spawnPoint;
    float x = point.localPosition().x;
    float lean = DeltaAngle(0, point.localRotation());
    EXPECT_NEAR(lean, Lerp(30, -30, (x + 0.5f) / 1), 1e-3f) << x;
    leftmost = std::max(leftmost, lean);
    rightmost = std::min(rightmost, lean);
    for (Object* p : e.Flying()) EXPECT_LE(std::fabs(DeltaAngle(0, p->transform().rotation())), 30.001f);
  }
  EXPECT_GT(leftmost, 15);
  EXPECT_LT(rightmost, -15);
}

TEST(MySpawnParticle, CountsItsParticlesAndEachFliesUpItsOwnAxisForItsLife) {
  Emitter e(0, 0, 10);
  e.spawner->Play(2);
  // Pooled particles come back, so a spawn shows as a particle that is new or lower than it was.
  int total = 0;
  std::vector<std::pair<Object*, float>> last;
  for (int frame = 0; frame < 200; ++frame) {
    Frames(1);
    for (Object* p : e.Flying()) {
      float y = p->transform().position().y;
      auto it = std::find_if(last.begin(), last.end(), [&](auto& l) { return l.first == p; });
      if (it == last.end()) {
        last.emplace_back(p, y), ++total;
      } else {
        if (y < it->second - 0.01f) ++total;
        it->second = y;
      }
      EXPECT_NEAR(p->transform().position().x, 0, 1e-5f);  // radius 0, angle 0: straight up
    }
    if (frame == 20) {
      // 0.35 s after the first spawn at the origin, flying straight up at 2 a second.
      float highest = 0;
      for (Object* p : e.Flying()) highest = std::max(highest, p->transform().position().y);
      EXPECT_NEAR(highest, 0.7f, 0.05f);
    }
  }
  EXPECT_EQ(total, 20);
  EXPECT_TRUE(e.Flying().empty());
}

TEST(ParticleSystemExtensions, PlayOnceResumesAPausedSystemAndStopOnceLeavesAStoppedOne) {
  Object& o = World::Get().Create("Sparks");
  auto& ps = o.Add<ParticleSystem>();
  ps.Pause();
  ParticleSystemExtensions::PlayOnce(ps);
  EXPECT_TRUE(ps.isPlaying());
  ps.Stop();
  ParticleSystemExtensions::StopOnce(ps);
  EXPECT_TRUE(ps.isStopped());
}

// A medium enemy with two sprites, a health the test sets, and gold counted as it pours.
class DyingOut : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& links = BattleLinks::Get();
    links.enemyHealth = [this](Object&) { return health; };
    links.stopAllFire = [this](Object&) { ++stops; };
    enemy = &World::Get().Create("Enemy");
    for (auto* s : {&a, &b}) *s = &World::Get().Create("Part", &enemy->transform()).Add<Sprite>();
    effect = &enemy->Add<DamageableEffect>();
    effect->flash().renderers = {*a, *b};
  }
  void TearDown() override { BattleLinks::Get() = {}; }

  // The battle data hub, not woken, with one gold kind whose coins the test counts.
  void GoldHub() {
    Object& coin = World::Get().Create("Coin");
    coin.SetActive(false);
    Object& hub = World::Get().Create("Hub");
    hub.SetActive(false);
    auto& data = hub.Add<GeneralData>();
    data.GoldPrefabs = {Template(coin)};
    GeneralData::instance = data;
  }
  int Coins() const {
    int n = 0;
    World::Get().ForEachObject([&](Object& o) { n += o.name() == "Coin" && o.activeInHierarchy() ? 1 : 0; });
    return n;
  }

  Object* enemy;
  Sprite *a, *b;
  DamageableEffect* effect;
  float health = 300;
  int stops = 0;
};

TEST_F(DyingOut, HitsFlashOnlyInThePhaseAndAFlashNeverRestarts) {
  effect->TakeDamageEffect();
  Frames(1);
  EXPECT_EQ(a->additive, (Color{1, 0.3f, 0, 1}));  // about a frame up
  Frames(3);
  Color falling = a->additive;
  EXPECT_LT(falling.g, 0.3f);
  EXPECT_GT(falling.r, 0.5f);
  effect->TakeDamageEffect();  // no restart
  Frames(1);
  EXPECT_LT(a->additive.r, falling.r);
  Frames(12);
  EXPECT_EQ(b->additive, Color::Black());
  EXPECT_TRUE(effect->transitionColorDone());

  // Disabled mid-flash: at rest at once, and no flash running on the next enable.
  effect->TakeDamageEffect();
  Frames(2);
  enemy->SetActive(false);
  EXPECT_EQ(a->additive, Color::Black());
  EXPECT_TRUE(effect->transitionColorDone());
}

TEST(GoldGroups, AThirtiethOfTheStartingHealthLostIsOneGroup) {
  // Starting health 300, so a thirtieth is 10.
  const struct {
    float health;
    int groups;
    float maxTime;
  } checks[] = {{300, 0, 30}, {240, 6, 24}, {235, 0, 23.5f}, {228, 1, 22.8f}, {228, 0, 22.8f}, {0, 23, 0}};
  float maxTime = DamageableEffect::kGoldSteps;
  for (auto c : checks) {
    EXPECT_EQ(DamageableEffect::GoldGroupsDue(maxTime, c.health, 10), c.groups) << c.health;
    EXPECT_NEAR(maxTime, c.maxTime, 1e-4f) << c.health;
  }
}

TEST_F(DyingOut, GoldPoursAtTheChecksUntilTheHealthIsGone) {
  GoldHub();
  effect->DyingOut();
  EXPECT_EQ(stops, 1);
  EXPECT_TRUE(effect->bDyingOut);
  Frames(13);
  EXPECT_EQ(Coins(), 0);
  health = 240;  // six groups of one or two coins at the next check
  Frames(12);
  EXPECT_GE(Coins(), 6);
  EXPECT_LE(Coins(), 12);
  int before = Coins();
  health = 0;
  Frames(12);
  EXPECT_EQ(Coins(), before);
}

TEST(Warning, TheMarkerGoesWhereTheFirstLegCrossesTheScreenEdge) {
  const Vec2 range{2.8125f, 5};
  const struct {
    Vec2 p1, p2, want;
  } cases[] = {
      {{-1, 7}, {-1, 3}, {-1, 5}},                 // straight down through the top
      {{0, 7}, {2, 5}, {2, 5}},                    // diagonal, through the top
      {{-4, 2}, {0, 2}, {-2.8125f, 2}},            // level: no top or bottom crossing, the left side
      {{4, 8}, {0, 8}, {0, 0}},                    // level and beyond the top: the origin
      {{0, 2}, {1, 2}, {2.8125f, 2}},              // in the middle: the right edge
      {{-6, 0}, {-4, -1}, {-2.8125f, -1.59375f}},  // y 0 takes the bottom edge, which it misses
  };
  for (const auto& c : cases) {
    Vec2 got = warning::EdgePoint(c.p1, c.p2, range);
    EXPECT_NEAR(got.x, c.want.x, 1e-4f) << c.p1.x << "," << c.p1.y;
    EXPECT_NEAR(got.y, c.want.y, 1e-4f) << c.p1.x << "," << c.p1.y;
  }
}

TEST(Warning, PlacesItselfAfterTheEnemyFilledItsPointsAndParksItsLine) {
  Object& o = World::Get().Create("Warning");
  o.SetActive(false);
  Object& marker = World::Get().Create("Circle", &o.transform());
  auto& line = o.Add<LineRenderer>();
  auto& w = o.Add<warning>();
  w.CircleWarning = marker.transform();
  w._lineWarning = line;
  o.SetActive(true);
  w.Point1 = {1, 8};
  w.Point2 = {1, 2};
  Frames(2);
  EXPECT_EQ(marker.transform().position(), (Vec2{0, 0}));
  Frames(3);
  EXPECT_EQ(marker.transform().position(), (Vec2{1, 5}));
  ASSERT_EQ(line.points.size(), 2u);
  EXPECT_EQ(line.points[1], (Vec2{1, 2}));
  o.SetActive(false);
  EXPECT_EQ(line.points[0], (Vec2{50, 0}));
}

TEST(VestigeExplosion, DriftsToTheBottomAtItsSpeedAndGoesBackToThePool) {
  Object& trace = World::Get().Create("Trace");
  trace.SetActive(false);
  trace.Add<VestigeExplosion>();
  Object& high = Pool::Spawn(Template(trace), {0, -5.9f}, 0);
  Object& low = Pool::Spawn(Template(trace), {0, -7.1f}, 0);  // below the end: it rises to it
  Frames(30);
  EXPECT_NEAR(high.transform().position().y, -6.2f, 0.02f);
  EXPECT_NEAR(low.transform().position().y, -6.8f, 0.02f);
  Frames(32);
  EXPECT_FALSE(high.activeInHierarchy());
  EXPECT_FALSE(low.activeInHierarchy());
}

TEST(TimeScale, SlowMotionTakesThePhysicsStepAlongAndAPauseLeavesIt) {
  setTimeScale(0.25f);
  EXPECT_FLOAT_EQ(Time::scale(), 0.25f);
  EXPECT_FLOAT_EQ(Time::physicsStep(), 0.005f);
  setTimeScale(0, false);
  EXPECT_FLOAT_EQ(Time::scale(), 0);
  EXPECT_FLOAT_EQ(Time::physicsStep(), 0.005f);
  setTimeScale(1);
  EXPECT_FLOAT_EQ(Time::physicsStep(), kPhysicsStep);
}

// An interface particle keeps its authored scale while the canvas shows a reference pixel as 1/192 of a world
// unit, as it always does here; a particle outside any canvas takes on its world scale.
TEST(SyncParticleScale, InterfaceParticlesKeepTheirScaleAndOthersTakeTheirWorldScale) {
  Object& canvas = World::Get().Create("Canvas");
  canvas.Add<RectTransform>();
  canvas.Add<Canvas>();
  Object& spark = World::Get().Create("Spark", &canvas.transform());
  spark.Add<RectTransform>();
  spark.SetActive(false);
  spark.Add<SyncParticleScale>();
  spark.SetActive(true);
  Object& ship = World::Get().Create("Ship");
  ship.transform().SetLocalScale({3, 3});
  Object& flame = World::Get().Create("Flame", &ship.transform());
  flame.Add<SyncParticleScale>();
  Frames(2);
  EXPECT_NEAR(spark.transform().localScale().x, 1, 1e-3f);
  EXPECT_NEAR(flame.transform().localScale().x, 3, 1e-3f);
}

// A part's fire, beside the part's picture rather than under it, takes the picture's size a frame after it
// lights (whatever set the picture's size in that frame has done so by then), and again each time it relights.
TEST(ParticleScaleWithParent, TakesTheChosenTransformsScaleAFrameAfterEachEnable) {
  Object& part = World::Get().Create("Part");
  Object& art = World::Get().Create("Art", &part.transform());
  art.transform().SetLocalScale({0.8f, 0.8f});
  Object& burn = World::Get().Create("Burn", &part.transform());
  burn.SetActive(false);
  burn.Add<ParticleScaleWithParent>().parent = art.transform();
  burn.SetActive(true);
  art.transform().SetLocalScale({0.6f, -0.7f});  // later in the same frame
  EXPECT_EQ(burn.transform().localScale(), (Vec2{1, 1}));
  Frames(1);
  EXPECT_EQ(burn.transform().localScale(), (Vec2{0.6f, -0.7f}));
  art.transform().SetLocalScale({2, 2});
  Frames(2);
  EXPECT_EQ(burn.transform().localScale(), (Vec2{0.6f, -0.7f}));  // once per enable, not every frame
  burn.SetActive(false);
  burn.SetActive(true);
  Frames(1);
  EXPECT_EQ(burn.transform().localScale(), (Vec2{2, 2}));
}

}  // namespace
}  // namespace sw
