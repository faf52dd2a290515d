// The ground robots and the spider robot of the real content: a robot's guns stand in for it in the target list
// and fire while it is on screen, its core opens only when the last gun breaks and breaking the core is the one
// kill; the spider robot walks its legs and sweeps; then the exact gun timings.
#include "enemies/ground/robots.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "enemies/ground/robot_1_bullet.hpp"
#include "enemies/ground/spider_robot.hpp"
#include "foundation/scenery/orbit.hpp"
#include "ground_fixture.hpp"

namespace sw {
namespace {

using KZV::App::Enemys::Base::BaseRobotController;

// Tests compare addresses: a transform counts as listed when the fixture's target list holds that
// very pointer, so a reused robot is recognised by its parts being the same objects.
class Robots : public test::GroundFixture {
 protected:
  bool Listed(const Transform& t) const { return std::ranges::find(targets, &t) != targets.end(); }
  // Steps one frame at a time and counts the active, unparented enemy bullets that were not there
  // a frame earlier. A bullet that ends and is spawned again within one frame keeps its address
  // and is not counted.
  int Shots(int frames) {
    int shots = 0;
    for (int i = 0; i < frames; ++i) {
      // On the first call the list is empty, so bullets already in flight count as new.
      // Back-to-back calls carry on from the last frame seen; frames stepped by other means in
      // between leave the list stale.
      std::vector<const Object*> before = live;
      Steps(1);
      live.clear();
      World::Get().ForEachObject([&](const Object& o) {
        if (!o.activeInHierarchy() || !o.CompareTag("bullet_enemy") || o.transform().parent()) return;
        live.push_back(&o);
        shots += std::ranges::find(before, &o) == before.end();
      });
    }
    return shots;
  }
  // What was in flight at the last counted frame. The pointers may outlive their bullets, so they
  // are compared and not followed.
  std::vector<const Object*> live;
};

const char* const kRobots[] = {"Robot1", "Robot2", "Robot3", "Robot4"};

class RobotLife : public Robots, public ::testing::WithParamInterface<std::tuple<const char*, int>> {};

// Two lives on one object: the second repeats every check on a robot whose guns and core were all
// broken in the first, so anything the pool fails to restore shows up there.
TEST_P(RobotLife, GunsFirstThenTheCoreForOneKillAndAgainFromThePool) {
  auto [kind, difficulty] = GetParam();
  StaticVariable::Choose_difficultly = difficulty;
  Object* first = nullptr;
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Object& e = Pool::Spawn(Template(std::string("Enemies/") + kind), {0, 7}, 0, carrier.get());
    if (first) {
      EXPECT_EQ(&e, first);
    }
    first = &e;
    auto& robot = e.Require<BaseRobotController>();
    GunChildEnemy& core = *robot.finalState;
    // The climb down takes 60 frames; the 80 stepped next leave it at rest on screen before the
    // checks.
    Tween::Move(e.transform(), {0, 2.5f}, 1);
    Steps(80);
    ASSERT_TRUE(e.Require<Enemy>().insideScreen);
    EXPECT_FALSE(Listed(e.transform()));
    for (auto& gun : robot.gunChilds) {
      EXPECT_TRUE(gun->insideScreen);
      EXPECT_TRUE(Listed(gun->transform()));
    }
    EXPECT_FALSE(Listed(core.transform()));
    EXPECT_FALSE(core.insideScreen);
    EXPECT_FALSE(robot.finalStateCollider->enabled());  // the core is shut while a gun stands

    size_t hits = ship->hits.size();
    EXPECT_GT(Shots(420), 0) << kind << " never fired";
    EXPECT_GT(ship->hits.size(), hits) << kind << " never hurt the ship";

    for (size_t i = 0; i < robot.gunChilds.size(); ++i) {
      GunChildEnemy& gun = *robot.gunChilds[i];
      gun.DecreaHealth(gun.health + 1);
      EXPECT_FALSE(Listed(gun.transform()));
      EXPECT_EQ(kills, life);  // guns count nothing
      // The comparison is true for the last index alone: with three guns the core must stay out of
      // play after the first and second break and come in with the third, in the same call that
      // breaks it.
      EXPECT_EQ(core.insideScreen, i + 1 == robot.gunChilds.size());
    }
    EXPECT_TRUE(Listed(core.transform()));
    EXPECT_TRUE(robot.finalStateCollider->enabled());
    // The result is dropped on purpose: shots in these 200 frames are tolerated, and the call
    // leaves the list up to date, so the next count sees new bullets alone.
    Shots(200);
    EXPECT_EQ(Shots(120), 0) << "a robot with every gun broken fires";
    core.DecreaHealth(core.health + 1);
    EXPECT_EQ(kills, life + 1);
    EXPECT_TRUE(e.activeSelf());  // it stays until it leaves

    // Out through the top. The parts must be off the list within 3 frames, while the robot itself
    // has 66 frames, a little over a second, to go back to the pool.
    e.transform().SetLocalPosition({0, 9});
    Steps(3);
    EXPECT_FALSE(Listed(core.transform()));
    Steps(63);
    EXPECT_FALSE(e.activeSelf());
    EXPECT_EQ(waveChecks, life + 1);
    Steps(2);
  }
}

// Four kinds by three difficulties make twelve tests.
INSTANTIATE_TEST_SUITE_P(Kinds, RobotLife, ::testing::Combine(::testing::ValuesIn(kRobots), ::testing::Values(0, 1, 2)),
                         [](const auto& info) {
                           // Test names must be unique and hold letters, digits and underscores,
                           // hence Robot3_2 for Robot3 at difficulty 2.
                           return std::string(std::get<0>(info.param)) + "_" + std::to_string(std::get<1>(info.param));
                         });

TEST_F(Robots, AnUnbrokenRobotThatLeavesCountsNothingAndTakesItsGunsOffTheList) {
  Object* e = nullptr;
  Enter("Robot2", &e);
  auto& robot = e->Require<BaseRobotController>();
  e->transform().SetLocalPosition({0, 9});
  Steps(3);
  // All three guns were whole on leaving, so it is the exit that unlists them, not damage.
  for (auto& gun : robot.gunChilds) {
    EXPECT_FALSE(Listed(gun->transform()));
    EXPECT_FALSE(gun->insideScreen);
  }
  Steps(63);
  EXPECT_FALSE(e->activeSelf());
  EXPECT_EQ(kills, 0);
}

TEST_F(Robots, ABrokenGunStaysSilentWhenItsRobotComesBack) {
  Object* e = nullptr;
  Enter("Robot1", &e);
  auto& robot = e->Require<BaseRobotController>();
  GunChildEnemy& broken = *robot.gunChilds[0];
  broken.DecreaHealth(broken.health + 1);
  // The robot goes out and comes back within 3 frames, so it never passes through the pool and its
  // damage stays. A respawn, by contrast, makes broken guns whole again.
  e->transform().SetLocalPosition({0, 9});
  Steps(3);
  e->transform().SetLocalPosition({0, 2});
  Steps(3);
  EXPECT_FALSE(broken.insideScreen);
  EXPECT_FALSE(Listed(broken.transform()));
  EXPECT_TRUE(robot.gunChilds[1]->insideScreen);
  EXPECT_EQ(robot.totalgun, 1 + 2);  // the core and the two whole guns
}

// Robot 1's guns: the even ones first at 0.5 s, the odd one at 2 s, each every 3 s after.
TEST_F(Robots, Robot1GunsTakeTurns) {
  ship->transform().SetPosition({3, -4.8f});
  // The window closes just after the volley at 5 s. The even guns' third, due at 6.5 s, falls
  // outside, which leaves four entries.
  auto shots = Spawns("RobotBolt", Enter("Robot1"), 5.1);
  std::vector<std::pair<double, int>> want = {{0.5, 2}, {2, 1}, {3.5, 2}, {5, 1}};
  ASSERT_EQ(shots.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(shots[i].first, want[i].first, 0.04) << i;
    EXPECT_EQ(shots[i].second, want[i].second) << i;
  }
}

// The walkers' volleys, from the moment they enter: every gun's routine fires at once.
struct Volley {
  const char* kind;
  const char* bullet;
  int perShot, shots;      // bullets of one shot of all guns, shots a volley
  float first, gap, rest;  // seconds
};
const Volley kVolleys[] = {
    {"Robot2", "TwinBolt", 2 * 3, 3, 0.5f, 0.45f, 2.6f},
    {"Robot3", "AimedBolt", 2 * 3, 1, 0.5f, 0, 3.6f},
};

TEST_F(Robots, WalkersFireTheirVolleysAtTheirTimes) {
  for (const Volley& v : kVolleys) {
    SCOPED_TRACE(v.kind);
    ship->transform().SetPosition({3, -4.8f});
    Object* e = nullptr;
    double start = Enter(v.kind, &e);
    float second = v.first + v.gap * static_cast<float>(v.shots) + v.rest;
    auto shots = Spawns(v.bullet, start, second + 0.1);
    // One full volley plus the first shot of the next, which proves the rest: for Robot2 entries
    // at 0.5, 0.95, 1.4 and 4.45 s.
    ASSERT_EQ(static_cast<int>(shots.size()), v.shots + 1);
    for (int i = 0; i <= v.shots; ++i) {
      float want = i < v.shots ? v.first + v.gap * static_cast<float>(i) : second;
      EXPECT_NEAR(shots[static_cast<size_t>(i)].first, want, 0.04) << i;
      EXPECT_EQ(shots[static_cast<size_t>(i)].second, v.perShot) << i;
    }
    Pool::Despawn(*e);
    Steps(200);
  }
}

TEST_F(Robots, Robot4PoursTwentyPairsAGunAfterItsFlash) {
  ship->transform().SetPosition({3, -4.8f});
  auto shots = Spawns("BulletEnemy", Enter("Robot4"), 0.5 + 0.3 + 0.5, 0.5);
  // The whole stream is expected as one entry, timed at its first pair: 0.5 s of waiting plus 0.3
  // s of flash.
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_NEAR(shots[0].first, 0.8, 0.04);
  EXPECT_EQ(shots[0].second, 2 * 20 * 2);  // two guns' routines, twenty pairs each
}

TEST_F(Robots, Robot4HoldsItsAimThroughTheStreamAndTurnsInThePause) {
  Object* e = nullptr;
  double start = Enter("Robot4", &e);
  Transform& mount = *e->Require<BaseRobotController>().containGun;
  while (Time::time() - start < 0.55) Steps(1);
  // Sampled after the flash begins at 0.5 s. The ship moves right after, so a mount that still
  // followed it would have turned by the next reading, 0.02 s before the stream ends at 1.0 s.
  float held = mount.rotation();
  ship->transform().SetPosition({2.5f, -1});
  while (Time::time() - start < 0.5 + 0.3 + 0.2 - 0.02) Steps(1);
  EXPECT_FLOAT_EQ(mount.rotation(), held);
  while (Time::time() - start < 1.5) Steps(1);
  EXPECT_NE(mount.rotation(), held);
}

TEST_F(Robots, Robot1DrivesBackwardsUpALevelPath) {
  Object& orbitObject = World::Get().Create("Path");
  Orbit& orbit = orbitObject.Add<Orbit>();
  // Both points have the same height, which is what makes the path level and selects the backward
  // drive.
  orbit.MainOrbit.waypoints = {{-1, 2, 0}, {1, 2, 0}};
  // The path is handed over in the spawn callback, so the robot already has it when Spawn returns
  // and before its first frame.
  Object& e = Pool::Spawn(Template("Enemies/Robot1"), {0, 2}, 0, carrier.get(),
                          [&](Object& o) { o.Require<Enemy>()._Orbit = orbit; });
  Steps(2);
  auto& robot = e.Require<BaseRobotController>();
  EXPECT_EQ(robot.m_moveType, BaseRobotController::MoveType::MoveBack);
  EXPECT_FLOAT_EQ(e.transform().child(0).localRotation(), 180);
  EXPECT_TRUE(robot.m_animator->IsName("Robot_1_WheelBack"));
}

// Robot 1's bolt drifts along its down axis, then turns to the ship and hits it once for its damage.
TEST_F(Robots, Robot1BoltDriftsThenTurnsToTheShipAndHitsOnce) {
  // The ship stands off to the side, so a bolt that aimed too early would leave x = 0.
  ship->transform().SetPosition({1.5f, -1.5f});
  Object& bolt = Pool::Spawn(Template("Bullets/Enemy/RobotBolt"), {0, 2}, 0);
  auto& shot = bolt.Require<KZV::App::Enemys::Robot_1_Bullet>();
  double start = Time::time();
  while (Time::time() - start < shot.delayDetectTarget - 0.05) Steps(1);
  EXPECT_NEAR(bolt.transform().position().x, 0, 1e-3);  // straight down, not yet aimed
  EXPECT_LT(bolt.transform().position().y, 2);
  while (bolt.activeSelf() && Time::time() - start < 3) Steps(1);
  EXPECT_FALSE(bolt.activeSelf());
  // The whole list is compared, so a second hit would fail as surely as a wrong damage.
  EXPECT_EQ(ship->hits, std::vector<int>{25});
}

// The spider robot: leg after leg, a sweep after each.
class Spider : public Robots {
 protected:
  // Builds a path whose legs all start at the same point and reach 0.3 further right one after
  // another: three legs end at x = 0.3, 0.6 and 0.9. No legs leaves the list empty.
  Object& Walker(int legs) {
    Object& path = World::Get().Create("Path");
    Orbit& orbit = path.Add<Orbit>();
    orbit.MainOrbit.waypoints = {{0, 2, 0}, {0, 1.9f, 0}};
    for (int i = 0; i < legs; ++i) {
      PathRecord leg;
      leg.waypoints = {{0, 2, 0}, {0.3f * static_cast<float>(i + 1), 2, 0}};
      leg.duration = 0.4f;
      orbit.AdditonOrbit.push_back(leg);
    }
    // Spawned above the screen, as the waves do, and carried in.
    Object& e = Pool::Spawn(Template("Enemies/SpiderRobot"), {0, 7}, 0, carrier.get(),
                            [&](Object& o) { o.Require<Enemy>()._Orbit = orbit; });
    Steps(2);
    e.transform().SetLocalPosition({0, 2});
    return e;
  }
};

TEST_F(Spider, WalksItsLegsInTurnAndSweepsAfterEach) {
  for (int legs : {0, 1, 3}) {
    SCOPED_TRACE(legs);
    Object& e = Walker(legs);
    auto& spider = e.Require<enemy::robot::SpiderRobot>();
    std::vector<int> walked;
    float lowest = 0, highest = 0;
    for (int frame = 0; frame < 60 * 16; ++frame) {
      Steps(1);
      // Records changes, not frames, so a leg number that stays put for seconds takes one entry.
      if (walked.empty() || walked.back() != spider.current_orbit) walked.push_back(spider.current_orbit);
      float turn = spider.tr_body->localRotation();
      // Rotations read as 0 to 360; folding them to -180 to 180 turns 345 into -15, so the two
      // sides of the sweep can be compared.
      if (turn > 180) turn -= 360;
      lowest = std::min(lowest, turn);
      highest = std::max(highest, turn);
    }
    if (legs == 0) {
      EXPECT_EQ(walked, std::vector<int>{0});  // no leg to walk: it rides its carrier
      EXPECT_EQ(highest - lowest, 0);
    } else {
      // A cycle lasts at most 3.4 s, so 16 s hold four whole ones and the numbers 0 to 4 at least.
      ASSERT_GE(walked.size(), 5u);  // a leg (0.4 s) and 2.6 to 3.0 s of lasers a cycle
      // The number keeps climbing even with one leg, so it is a running count and not an index
      // into the list of legs.
      for (size_t i = 0; i < walked.size(); ++i) EXPECT_EQ(walked[i], static_cast<int>(i));
      EXPECT_LE(highest, 20.01f);  // the sweep goes from one side to the other, 15 to 20 degrees out
      EXPECT_GE(highest, 14.99f);
      EXPECT_NEAR(lowest, -highest, 0.01f);
    }
    Pool::Despawn(e);
    Steps(1);
    EXPECT_EQ(spider.current_orbit, 0);
  }
}

class SpiderLife : public Spider, public ::testing::WithParamInterface<int> {};

TEST_P(SpiderLife, WalksSweepsHurtsIsBrokenLeavesAndComesBack) {
  StaticVariable::Choose_difficultly = GetParam();
  Object* first = nullptr;
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Object& e = Walker(2);
    if (first) {
      EXPECT_EQ(&e, first);
    }
    first = &e;
    auto& spider = e.Require<enemy::robot::SpiderRobot>();
    GunChildEnemy& gun = *spider.GunChild;
    size_t hits = ship->hits.size();
    // Waits up to 6 s but stops at the first new hit.
    for (int i = 0; i < 60 * 6 && ship->hits.size() == hits; ++i) Steps(1);
    EXPECT_GT(ship->hits.size(), hits) << "the sweep never burnt the ship";
    EXPECT_TRUE(gun.insideScreen);
    // The kill goes through the gun: damage to the hull, however large, must leave the robot
    // active.
    e.Require<Enemy>().DecreaHealth(100000);  // the hull cannot be killed
    EXPECT_TRUE(e.activeSelf());
    gun.DecreaHealth(gun.health + 1);
    EXPECT_EQ(kills, life + 1);
    // Read again after the break, so hits taken before it do not count.
    hits = ship->hits.size();
    Steps(120);
    EXPECT_EQ(ship->hits.size(), hits);  // silent once broken
    e.transform().SetLocalPosition({0, -9});
    Steps(3);
    EXPECT_FALSE(e.activeSelf());
    EXPECT_EQ(waveChecks, life + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Difficulties, SpiderLife, ::testing::Values(0, 1, 2));

TEST_F(Spider, BreakingTheGunInASweepStopsItStraightensItAndCountsOneKill) {
  Object& e = Walker(1);
  auto& spider = e.Require<enemy::robot::SpiderRobot>();
  for (int i = 0; i < 120 && !spider.containLaserGun->activeSelf(); ++i) Steps(1);
  ASSERT_TRUE(spider.containLaserGun->activeSelf());
  Steps(60);  // into the sweep
  // The body must be turned at this moment, or the check for a straight body below would prove
  // nothing.
  ASSERT_NE(spider.tr_body->localRotation(), 0);
  spider.GunChild->DecreaHealth(spider.GunChild->health + 1);
  EXPECT_EQ(kills, 1);
  // No frame is stepped since the break: the breaking call itself has to straighten the body and
  // put the lasers away.
  EXPECT_FLOAT_EQ(spider.tr_body->localRotation(), 0);
  EXPECT_FALSE(spider.containLaserGun->activeSelf());
  int legs = spider.current_orbit;
  // 300 frames are 5 s, longer than a full cycle, so a walk that went on would have raised the
  // count.
  Steps(300);
  EXPECT_EQ(spider.current_orbit, legs);
  EXPECT_FLOAT_EQ(spider.tr_body->localRotation(), 0);
}

// Unlike Robot1 to Robot4, which go back to the pool after leaving through the top, the spider
// robot must survive that and return to play.
TEST_F(Spider, OnlyTheBottomEdgeTakesItAway) {
  Object& e = Walker(1);
  Steps(3);
  e.transform().SetLocalPosition({0, 9});  // out through the top
  Steps(3);
  EXPECT_TRUE(e.activeSelf());
  e.transform().SetLocalPosition({0, 2});
  Steps(3);
  e.transform().SetLocalPosition({0, -9});
  Steps(2);
  EXPECT_FALSE(e.activeSelf());
}

}  // namespace
}  // namespace sw
