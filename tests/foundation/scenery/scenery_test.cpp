// Orbits and their movers, scrolling layers, moves with an arrival action, lifetimes, pushes, the screen area
// and the clean-up boundary.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "foundation/effects/battle_links.hpp"
#include "foundation/scenery/auto_despawn.hpp"
#include "foundation/scenery/auto_scale.hpp"
#include "foundation/scenery/background_loop.hpp"
#include "foundation/scenery/boundary_collect.hpp"
#include "foundation/scenery/inside_screen.hpp"
#include "foundation/scenery/move_to_orbit.hpp"
#include "foundation/scenery/orbit.hpp"
#include "foundation/scenery/random_add_force.hpp"
#include "foundation/scenery/set_background_quality.hpp"
#include "foundation/scenery/simple_move.hpp"
#include "foundation/scenery/spin.hpp"
#include "foundation/scenery/test_tween_path.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/app/engine.hpp"
#include "platform/content/templates.hpp"
#include "platform/core/device.hpp"
#include "platform/core/errors.hpp"
#include "platform/core/world.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/storage/pref_store.hpp"
#include "platform/tween/path_component.hpp"
#include "platform/ui/canvas.hpp"

namespace sw {
namespace {

void Frames(int n) {
  for (int i = 0; i < n; ++i) World::Get().Frame();
}

PathRecord Line(std::vector<Vec3> points, float duration) {
  PathRecord p;
  p.waypoints = std::move(points);
  p.duration = duration;
  p.kind = PathKind::Linear;
  return p;
}

// An orbit object placed at `at` with `scale`, woken with the given paths.
Orbit& MakeOrbit(Vec2 at, Vec2 scale, PathRecord main, std::vector<PathRecord> more = {}) {
  Object& o = World::Get().Create("Orbit");
  o.SetActive(false);
  o.transform().SetLocalPosition(at);
  o.transform().SetLocalScale(scale);
  auto& orbit = o.Add<Orbit>();
  orbit.MainOrbit = std::move(main);
  orbit.AdditonOrbit = std::move(more);
  return orbit;
}

TEST(Orbit, PlacesItsPointsOnceByItsScaleAndPositionAndSetsTheMainSpeed) {
  Orbit& orbit = MakeOrbit({1, 2}, {2, 1}, Line({{3, 4, 7}}, 1), {Line({{1, 1, 1}}, 3)});
  orbit.fixedSpeed = 4;
  orbit.randomSpeed = true;
  orbit.minSpeed = 1, orbit.maxSpeed = 2;
  orbit.object().SetActive(true);
  EXPECT_EQ(orbit.MainOrbit.waypoints[0], (Vec3{7, 6, 0}));
  EXPECT_EQ(orbit.AdditonOrbit[0].waypoints[0], (Vec3{3, 3, 0}));
  EXPECT_TRUE(orbit.MainOrbit.speedBased);
  EXPECT_FLOAT_EQ(orbit.MainOrbit.duration, 4);  // a fixed speed wins over a random one
  EXPECT_FLOAT_EQ(orbit.AdditonOrbit[0].duration, 3);
  EXPECT_EQ(&orbit.Recalculate(), &orbit);
  EXPECT_EQ(orbit.MainOrbit.waypoints[0], (Vec3{7, 6, 0}));

  Orbit& random = MakeOrbit({0, 0}, {1, 1}, Line({{1, 0, 0}}, 1));
  random.randomSpeed = true;
  random.minSpeed = 2, random.maxSpeed = 3;
  random.object().SetActive(true);
  EXPECT_TRUE(random.MainOrbit.speedBased);
  EXPECT_GE(random.MainOrbit.duration, 2);
  EXPECT_LE(random.MainOrbit.duration, 3);
}

TEST(Orbit, ReadsItsPathsFromContent) {
  namespace fs = std::filesystem;
  fs::path root = fs::path(::testing::TempDir()) / ("orbit-templates-" + std::to_string(::getpid()));
  fs::create_directories(root / "Paths");
  std::ofstream(root / "Paths" / "swoop.xml") << R"(<object name="Swoop" position="1 0" scale="2 2">
  <Orbit RotateToPath="true" fixedSpeed="3">
    <MainOrbit kind="0" duration="2" loops="1"><waypoints><point>0 4 0</point><point>1 1 0</point></waypoints></MainOrbit>
    <AdditonOrbit>
      <path duration="1" orientation="1"><waypoints><point>2 -3 0</point></waypoints></path>
    </AdditonOrbit>
  </Orbit>
</object>)";
  Templates::LoadFolder(root.string());
  Orbit& orbit = Template("Paths/Swoop").Instantiate().Require<Orbit>();
  ASSERT_EQ(orbit.MainOrbit.waypoints.size(), 2u);
  EXPECT_EQ(orbit.MainOrbit.waypoints[1], (Vec3{3, 2, 0}));
  EXPECT_EQ(orbit.MainOrbit.kind, PathKind::Linear);
  EXPECT_FLOAT_EQ(orbit.MainOrbit.duration, 3);
  ASSERT_EQ(orbit.AdditonOrbit.size(), 1u);
  EXPECT_EQ(orbit.AdditonOrbit[0].orientation, 1);
  EXPECT_EQ(orbit.AdditonOrbit[0].waypoints[0], (Vec3{5, -6, 0}));
}

// A pooled cloud that follows `orbit` from the origin.
Object& Cloud(Orbit& orbit) {
  Object& t = World::Get().Create("Cloud");
  t.SetActive(false);
  t.Add<MoveToOrbit>();
  Object& cloud = Pool::Spawn(Template(t), {0, 0}, 0);
  cloud.Require<MoveToOrbit>()._Orbit = orbit;
  return cloud;
}

TEST(MoveToOrbit, FollowsTheMainPathThenEachFurtherOneAndGoesBackToThePool) {
  // Speed-based main path: the further paths run by speed too, whatever their own records say.
  Orbit& orbit = MakeOrbit({0, 0}, {1, 1}, Line({{2, 0, 0}}, 4), {Line({{2, 2, 0}}, 4), Line({{0, 2, 0}}, 2)});
  orbit.MainOrbit.speedBased = true;
  orbit.object().SetActive(true);
  Object& cloud = Cloud(orbit);
  cloud.Require<MoveToOrbit>().StartMoving();
  Frames(31);  // 2 units at 4 a second, then half a second along the first further path
  EXPECT_NEAR(cloud.transform().position().x, 2, 1e-3f);
  EXPECT_NEAR(cloud.transform().position().y, 2.f / 30 * 4 / 2, 0.08f);
  Frames(60);
  EXPECT_TRUE(cloud.activeInHierarchy());  // on the last path: 2 units at 2 a second
  Frames(40);
  EXPECT_FALSE(cloud.activeInHierarchy());
  EXPECT_FALSE(Pool::IsSpawned(cloud));
}

// A battle that ends under a drifting piece of scenery takes its path along: the piece goes back to the pool with
// no error, and one put back in the pool mid-flight flies no further.
TEST(MoveToOrbit, APathThatGoesMidFlightSendsThePieceBackToThePool) {
  Orbit& orbit = MakeOrbit({0, 0}, {1, 1}, Line({{0, -3, 0}}, 0.5f));
  orbit.object().SetActive(true);
  Object& cloud = Cloud(orbit);
  cloud.Require<MoveToOrbit>().StartMoving();
  Frames(10);
  orbit.object().Destroy();
  Frames(40);
  EXPECT_FALSE(Pool::IsSpawned(cloud));

  Orbit& next = MakeOrbit({0, 0}, {1, 1}, Line({{0, -3, 0}}, 0.5f));
  next.object().SetActive(true);
  Object& again = Cloud(next);
  again.Require<MoveToOrbit>().StartMoving();
  Frames(10);
  const Vec2 at = again.transform().position();
  Pool::Despawn(again);
  Frames(30);
  EXPECT_EQ(again.transform().position(), at);
}

TEST(MoveToOrbit, WithNoFurtherPathsItLeavesAtTheEndOfTheMainOne) {
  Orbit& orbit = MakeOrbit({0, 0}, {1, 1}, Line({{0, -3, 0}}, 0.5f));
  orbit.object().SetActive(true);
  Object& cloud = Cloud(orbit);
  cloud.Require<MoveToOrbit>().StartMoving();
  Frames(29);
  EXPECT_TRUE(cloud.activeInHierarchy());
  Frames(3);
  EXPECT_FALSE(cloud.activeInHierarchy());
}

TEST(BackGroundLoop, ScalesToTheAspectAndScrollsEachLayerForEver) {
  Object& bg = World::Get().Create("Background");
  bg.SetActive(false);
  Object& layer = World::Get().Create("Stars", &bg.transform());
  auto& loop = bg.Add<BackGroundLoop>();
  loop.DefaultAspectRatio = 0.5f;
  loop.DefaultScale = 2;
  loop.targetAspect = 0.75f;  // set: the camera's aspect is ignored
  BackGroundLoop::LayerMapData data;
  data.layerTransform = layer.transform();
  data.layerOrbit = Line({{0, -10, 0}}, 3);
  loop.ListLayer.push_back(data);
  bg.SetActive(true);
  Frames(1);
  EXPECT_EQ(bg.transform().localScale(), (Vec2{3, 3}));
  Frames(300);  // 5 s at 3 a second: 15 of the 15 units to (0, -10) × 1.5
  EXPECT_NEAR(layer.transform().position().y, 0, 0.06f);
  Frames(150);
  EXPECT_NEAR(layer.transform().position().y, -7.5f, 0.06f);
}

class SimpleMoveTest : public ::testing::Test {
 protected:
  SimpleMove& Mover(SimpleMove::MoveDoneActionType action) {
    Object& o = World::Get().Create("Mover");
    o.SetActive(false);
    auto& m = o.Add<SimpleMove>();
    m.actionMoveDone = action;
    m.speedMove = 2;
    m.targetPos = {0, 1, 0};
    return m;
  }
  void TearDown() override {
    StaticVariable::SetPlaymode(PlayMode::CAMPAIGN_NORMAL);
    StaticVariable::Choose_difficultly = 0;
  }
};

TEST_F(SimpleMoveTest, ArrivesAtItsSpeedAndDoesItsOneThing) {
  SimpleMove& call = Mover(SimpleMove::MoveDoneActionType::callback);
  int arrived = 0;
  call.SetMoveDone([&] { ++arrived; });
  SimpleMove& hide = Mover(SimpleMove::MoveDoneActionType::disable);
  SimpleMove& stop = Mover(SimpleMove::MoveDoneActionType::disable);
  call.object().SetActive(true);
  hide.object().SetActive(true);
  stop.object().SetActive(true);
  Frames(15);
  stop.SetEnabled(false);  // disabled before arrival: no arrival action
  Frames(20);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(call.transform().position(), (Vec2{0, 1}));
  EXPECT_FALSE(hide.object().activeSelf());
  EXPECT_TRUE(stop.object().activeSelf());
  EXPECT_LT(stop.transform().position().y, 0.6f);
}

TEST_F(SimpleMoveTest, AMiniLevelSetsTheSpeedByDifficulty) {
  StaticVariable::SetPlaymode(PlayMode::MINI_LEVEL);
  StaticVariable::Choose_difficultly = 1;
  SimpleMove& hard = Mover(SimpleMove::MoveDoneActionType::none);
  hard.object().SetActive(true);
  Frames(30);
  EXPECT_NEAR(hard.transform().position().y, 0.4f, 0.02f);  // 0.8 a second
  StaticVariable::Choose_difficultly = 5;                   // outside the table: its own speed
  SimpleMove& odd = Mover(SimpleMove::MoveDoneActionType::none);
  odd.object().SetActive(true);
  Frames(15);
  EXPECT_NEAR(odd.transform().position().y, 0.5f, 0.02f);
}

TEST(AutoDespawn, LeavesItsParentAndReturnsAfterItsLifetime) {
  Object& t = World::Get().Create("Puff");
  t.SetActive(false);
  t.Add<AutoDespawn>().lifeTime = 0.5f;
  Object& holder = World::Get().Create("Holder");
  holder.transform().SetPosition({3, 0});
  Object& puff = Pool::Spawn(Template(t), {3, 1}, 0, &holder.transform());
  EXPECT_EQ(puff.parent(), nullptr);
  EXPECT_EQ(puff.transform().position(), (Vec2{3, 1}));
  Frames(29);
  EXPECT_TRUE(puff.activeInHierarchy());
  Frames(2);
  EXPECT_FALSE(puff.activeInHierarchy());
}

TEST(Spin, TurnsAStepAFrameTimesTheTimeScale) {
  Object& o = World::Get().Create("Rock");
  o.Add<AutoRotate>().deltaRotate = {0, 0, 2};
  o.Add<RotateAngle>().delta_angle = 1;
  Frames(10);
  EXPECT_NEAR(o.transform().localRotation(), 30, 1e-3f);
  Time::SetScale(0);
  Frames(10);
  Time::SetScale(0.5f);
  Frames(10);
  Time::SetScale(1);
  EXPECT_NEAR(o.transform().localRotation(), 45, 1e-3f);
}

TEST(RandomAddForce, PushesWithTheDrawnStrengthAndASmallSidewaysPart) {
  Object& o = World::Get().Create("Crate");
  auto& push = o.Add<RandomAddForce>();
  push.minForce = 1, push.maxForce = 3;
  bool up = false, down = false;
  for (int i = 0; i < 200; ++i) {
    Vec2 f = push.DrawForce();
    EXPECT_LE(std::fabs(f.x), 1.f);
    EXPECT_GE(f.Length(), 1 - 1e-4f);
    EXPECT_LE(f.Length(), 3 + 1e-4f);
    (f.y > 0 ? up : down) = true;
  }
  EXPECT_TRUE(up && down);
}

TEST(InsideScreen, IsAsWideAsTheScreenButNeverNarrowerThanNineBySixteen) {
  const struct {
    float aspect;
    PlayMode mode;
    Vec2 want;
  } cases[] = {{0.75f, PlayMode::CAMPAIGN_NORMAL, {7.5f, 10}},
               {0.4f, PlayMode::CAMPAIGN_NORMAL, {5.625f, 10}},
               {0.4f, PlayMode::ARENA, {7.5f, 10}},
               {0.6f, PlayMode::CHALLENGE, {7.5f, 10}},
               {0.4f, PlayMode::MINI_LEVEL, {5.625f, 10}}};
  for (auto c : cases)
    EXPECT_EQ(InsideScreen::AreaSize(5, c.aspect, c.mode), c.want) << c.aspect << " " << static_cast<int>(c.mode);
}

class BoundaryTest : public ::testing::Test {
 protected:
  // A pooled group with a child collider, sent into the boundary.
  Object& Group(const std::string& childTag) {
    Object& t = World::Get().Create("Group");
    t.SetActive(false);
    Object& child = World::Get().Create("Child", &t.transform());
    child.SetTag(childTag);
    child.Add<CircleCollider>();
    return Pool::Spawn(Template(t), {0, 0}, 0);
  }
  void Leave(Object& o) { HookCaller::TriggerEnter(boundary, o.Require<CircleCollider>()); }
  void TearDown() override { BattleLinks::Get() = {}; }

  Object& boundary = []() -> Object& {
    Object& b = World::Get().Create("Boundary");
    b.Add<BoundaryCollect>();
    return b;
  }();
};

TEST_F(BoundaryTest, ALooseObjectLeavesAndAChildTakesItsGroupExceptCoinsAndStars) {
  Object& loose = World::Get().Create("Shot");
  loose.Add<CircleCollider>();
  Object& shot = Pool::Spawn(Template(loose), {0, 0}, 0);
  int lockWeapons = 0;
  BattleLinks::Get().lockWeaponLeft = [&](Object&) { ++lockWeapons; };
  Leave(shot);
  EXPECT_FALSE(shot.activeInHierarchy());
  EXPECT_EQ(lockWeapons, 1);

  Object& plain = Group("enemy");
  Leave(plain.transform().child(0).object());
  EXPECT_FALSE(plain.activeInHierarchy());

  Object& coins = Group("coin");
  Ref<Object> coin = coins.transform().child(0).object();
  Leave(*coin);
  Frames(1);  // not a member of the pool itself, so it goes at the frame's end
  EXPECT_TRUE(coins.activeInHierarchy());
  EXPECT_FALSE(coin && coin->activeInHierarchy());

  Object& stars = Group("Star");
  Leave(stars.transform().child(0).object());
  EXPECT_TRUE(stars.activeInHierarchy());
  EXPECT_TRUE(stars.transform().child(0).object().activeInHierarchy());

  BattleLinks::Get().isPushedProjectile = [](Object&) { return true; };
  Object& pushed = Group("bullet_enemy");
  Leave(pushed.transform().child(0).object());
  EXPECT_TRUE(pushed.activeInHierarchy());
}

// A laser on a horn of a pooled enemy takes the whole enemy back to the pool and leaves the horn on it; a pooled
// unit on a carrier of the scene goes back alone; a part of an object placed in the scene (a boss) stays.
TEST_F(BoundaryTest, ADeepPartTakesItsPooledGroupAndAPlacedObjectStays) {
  Object& enemy = World::Get().Create("Enemy");
  enemy.SetActive(false);
  Object& horn = World::Get().Create("Horn", &enemy.transform());
  World::Get().Create("Laser", &horn.transform()).Add<CircleCollider>();
  Object& spawned = Pool::Spawn(Template(enemy), {0, 0}, 0);
  Ref<Object> spawnedHorn = spawned.transform().child(0).object();
  Leave(spawnedHorn->transform().child(0).object());
  Frames(1);
  EXPECT_FALSE(spawned.activeSelf());
  ASSERT_TRUE(spawnedHorn);
  EXPECT_EQ(&Pool::Spawn(Template(enemy), {0, 0}, 0), &spawned);  // whole, and handed out again
  EXPECT_EQ(&spawned.transform().child(0).object(), spawnedHorn.get());

  // A unit the pool handed out, riding a carrier that it did not: the unit goes back and the carrier stays.
  Object& carrier = World::Get().Create("Carrier");
  Object& unit = World::Get().Create("Unit");
  unit.SetActive(false);
  unit.Add<CircleCollider>();
  Object& riding = Pool::Spawn(Template(unit), {0, 0}, 0);
  riding.transform().SetParent(&carrier.transform());
  Leave(riding);
  Frames(1);
  EXPECT_FALSE(riding.activeSelf());
  EXPECT_TRUE(carrier.activeSelf());

  Object& boss = World::Get().Create("Boss");
  Ref<Object> part = World::Get().Create("Part", &boss.transform());
  Object& gun = World::Get().Create("Gun", &part->transform());
  gun.Add<CircleCollider>();
  Leave(gun);
  Frames(1);
  EXPECT_TRUE(boss.activeSelf());
  ASSERT_TRUE(part);
  EXPECT_TRUE(part->activeSelf());
}

TEST(SetBackgroundQuality, ShowsTheChildOfTheStoredQuality) {
  PrefStore prefs;
  std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / ("quality-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(prefs.Open(dir.string()).ok);
  Engine::Install({.prefs = &prefs});
  prefs.SetInt("QualityGraphic", 2);
  Object& bg = World::Get().Create("Background");
  bg.SetActive(false);
  for (const char* name : {"Low", "Medium", "High"}) World::Get().Create(name, &bg.transform()).SetActive(false);
  bg.Add<SetBackgroundQuality>();
  bg.SetActive(true);
  Frames(1);
  EXPECT_FALSE(bg.transform().child(0).object().activeSelf());
  EXPECT_TRUE(bg.transform().child(1).object().activeSelf());
  EXPECT_FALSE(bg.transform().child(2).object().activeSelf());
}

// A bottom bar of slots a quarter of the screen wide, a button in each: the first goes to the left end of the
// bar's middle line, 100 canvas pixels above the screen's bottom-left corner; the next three centre in their slots
// keeping their height; all are a quarter of the 1080-pixel canvas wide on a window of any size. The placements
// must outlast the canvas's layout, which runs before every drawing.
TEST(AutoScale, CentresTheRowInItsSlotsAndMakesEachButtonAQuarterOfTheCanvasWide) {
  Device device;
  device.SetRenderSize({1200, 2000});
  Engine::Install({.device = &device});
  Object& canvas = World::Get().Create("Canvas");
  canvas.Add<RectTransform>();
  canvas.Add<Canvas>();
  Object& bar = World::Get().Create("Bar", &canvas.transform());
  auto& barRect = bar.Add<RectTransform>();
  barRect.anchorMin = {0, 0};
  barRect.anchorMax = {1, 0};
  barRect.pivot = {0.5f, 0};
  barRect.sizeDelta = {0, 200};
  bar.SetActive(false);
  auto& scale = bar.Add<AutoScale>();
  for (int i = 0; i < 5; ++i) {
    auto& slot = World::Get().Create("Slot", &bar.transform()).Add<RectTransform>();
    slot.anchorMin = {0, 0};
    slot.anchorMax = {0, 1};
    slot.sizeDelta = {270, 0};
    slot.SetAnchoredPosition({135 + 270.f * static_cast<float>(i), 0});
    auto& button = World::Get().Create("Button", &slot.transform()).Add<RectTransform>();
    button.pivot = {i == 0 ? 0.f : 0.5f, 0.5f};
    button.sizeDelta = {200, 120};
    button.SetAnchoredPosition({37, 40});
    scale.mainButtons.emplace_back(button);
  }
  bar.SetActive(true);
  Frames(1);
  canvas.Get<Canvas>()->Layout();
  EXPECT_FLOAT_EQ(scale.screenWidth, 1080);
  auto at = [&](int i) { return scale.mainButtons[i]->transform().localPosition(); };
  EXPECT_EQ(scale.mainButtons[0]->transform().position(), (Vec2{-540, -860}));  // the canvas's origin is its centre
  for (int i = 1; i < 4; ++i) EXPECT_EQ(at(i), (Vec2{0, 40})) << i;
  EXPECT_EQ(at(4), (Vec2{37, 40}));  // only the first four are placed
  for (const Ref<RectTransform>& b : scale.mainButtons) EXPECT_EQ(b->sizeDelta, (Vec2{270, 120}));
}

// A lap of ten seconds on a curve through the path's points, from its place, facing along it, eased out as every
// tween is by default (half the time brings three quarters of the way), then the next lap from the start.
TEST(testTweenPath, RidesItsPathInTenSecondsALapFacingAlongItForEver) {
  Object& rider = World::Get().Create("Rider");
  rider.SetActive(false);
  rider.transform().SetLocalPosition({1, 2});
  rider.Add<PathComponent>().waypoints = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {1, -1, 0}, {0, 0, 0}};
  rider.Add<testTweenPath>();
  rider.SetActive(true);
  auto at = [&](Vec2 want) {
    Vec2 is = rider.transform().position();
    EXPECT_LT(std::fabs(is.x - want.x) + std::fabs(is.y - want.y), 0.15f) << is.x << " " << is.y;
  };
  for (int lap = 0; lap < 2; ++lap) {
    Frames(300);
    at({2, 1});  // the last corner but one, heading left for the start
    EXPECT_NEAR(rider.transform().rotation(), 90, 15);
    Frames(300);
    at({1, 2});
  }
}

// Each spark that reaches the target writes one debug line; with the debug log off, as after the boot, none.
TEST(testParticleCollision, WritesADebugLineForEachParticleThatMeetsItsTarget) {
  Object& target = World::Get().Create("Target");
  target.transform().SetLocalPosition({0, 1});
  Object& emitter = World::Get().Create("Sparks");
  emitter.SetActive(false);
  auto& sparks = emitter.Add<ParticleSystem>();
  sparks.main.playOnAwake = false;
  sparks.main.startSpeed = 5;
  sparks.main.startLifetime = 2;
  sparks.main.startSize = 0.1f;
  sparks.emission.rateOverTime = 0;
  sparks.shape.enabled = false;  // straight up from the emitter
  sparks.collision.targets.push_back({Ref<Object>(&target), 0.3f});
  emitter.Add<testParticleCollision>();
  emitter.SetActive(true);
  sparks.Play();
  auto lines = [&](bool log) {
    SetDebugLog(log);
    ::testing::internal::CaptureStderr();
    sparks.Emit(2);
    Frames(30);  // past the target and beyond
    std::string out = ::testing::internal::GetCapturedStderr();
    SetDebugLog(true);
    return out;
  };
  EXPECT_EQ(lines(true), "triiiiiiiiiiiiiiiiiiiii\ntriiiiiiiiiiiiiiiiiiiii\n");
  EXPECT_EQ(lines(false), "");
}

}  // namespace
}  // namespace sw
