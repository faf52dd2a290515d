// The spinning, sweeping and spider enemies: the sizes of their turns, bullets or lasers but never both, the
// sweep's pose after a disable, and the spider's lasers and exit.
#include "enemies/medium/medium_spinners.hpp"

#include <gtest/gtest.h>

#include <set>

#include "../../battle/battle_fixture.hpp"

namespace sw {
namespace {

// Counts shots by their enables, so a pooled shot handed out again counts again. The count is
// static and outlives an enemy, so a test must zero it before it measures.
class SpinShot : public Component {
 public:
  static int& Count() {
    static int count = 0;
    return count;
  }

 protected:
  void OnEnable() override { ++Count(); }
};
SW_COMPONENT(SpinShot);

// Wraps a difference of two angles into -180 to 180, with 180 itself kept positive. A turn from
// 359 to 1 degrees gives -358, which comes back as 2, so crossing zero doesn't look like a near
// full turn.
float Signed(float degrees) {
  degrees = std::fmod(degrees, 360.f);
  if (degrees > 180) degrees -= 360;
  if (degrees <= -180) degrees += 360;
  return degrees;
}

class MediumSpinnersTest : public test::BattleFixture {
 protected:
  // Both variants get bullets and lasers alike, so the BunkerLaser flag alone decides which weapon
  // shows up.
  Object& Spinner(bool laser) {
    Object& shot = world.Create("Shot");
    // Switched off before the counter is added, so the template itself isn't counted as a shot.
    shot.SetActive(false);
    shot.Add<SpinShot>();
    Object& proto = EnemyPrototype("Spinner");
    auto& s = proto.Add<MediumEnemy4>();
    s.SmallBullet = Template(shot);
    s.BunkerLaser = laser;
    for (int i = 0; i < 4; ++i) {
      Object& p = world.Create("Point", &proto.transform());
      Object& l = world.Create("Laser", &p.transform());
      l.SetActive(false);
      s.FirePoint.emplace_back(p.transform());
      s.LineLaser.emplace_back(l);
    }
    return proto;
  }
};

TEST_F(MediumSpinnersTest, IdleTurnsAndAttackTurnsHaveTheirSizesAndEachVariantKeepsToItsWeapon) {
  for (bool laser : {false, true}) {
    SCOPED_TRACE(laser);
    SpinShot::Count() = 0;
    Random::Seed(laser ? 5 : 6);
    Enemy& e = SpawnEnemy(Spinner(laser), {0, 2});
    auto& s = e.Require<MediumEnemy4>();
    // Every turn eases out to a stop and the next one sets off fast: a turn begins where the angle's step jumps.
    std::vector<float> turns;
    float last = e.transform().rotation(), lastStep = 0, sum = 0;
    bool lasersShown = false;
    for (int frame = 0; frame < 60 * 40; ++frame) {
      world.Frame();
      float now = e.transform().rotation(), step = Signed(now - last);
      for (auto& l : s.LineLaser) lasersShown |= l->activeSelf();
      // A step of 3 degrees after one of 0.1 opens a new turn, since 0.1 is under a fifth of 3; a
      // step of 2.5 after 3 belongs to the same turn. The half-degree floor keeps the tiny steps
      // at the end of an easing from passing for a start. The finished turn's sum is stored before
      // the new step is added, and the turn still running when the loop ends is never stored.
      if (std::fabs(step) > 0.5f && std::fabs(lastStep) < 0.2f * std::fabs(step) && frame > 1) {
        turns.push_back(std::fabs(sum));
        sum = 0;
      }
      sum += step;
      last = now, lastStep = step;
    }
    turns.erase(turns.begin());  // the turn the enable began, caught part way
    ASSERT_GE(turns.size(), 6u);
    // With the first turn dropped, even places hold attack turns and odd ones idle turns; an
    // unpaired last turn is left out.
    for (size_t i = 0; i + 1 < turns.size(); i += 2) {
      EXPECT_GE(turns[i], 70 - 1.f) << i;  // attack turns: 70 to 100 degrees
      EXPECT_LE(turns[i], 100 + 1.f) << i;
      EXPECT_GE(turns[i + 1], 100 - 1.f) << i;  // idle turns: 100 to 180
      EXPECT_LE(turns[i + 1], 180 + 1.f) << i;
    }
    EXPECT_EQ(lasersShown, laser);
    EXPECT_EQ(SpinShot::Count() > 0, !laser);
    e.object().SetActive(false);
    for (auto& l : s.LineLaser) EXPECT_FALSE(l->activeSelf());
  }
}

TEST_F(MediumSpinnersTest, TheSweeperComesBackAtItsStartingPoseAndSwingsOutFromIt) {
  Object& proto = EnemyPrototype("Sweeper");
  auto& s = proto.Add<MediumEnemy5>();
  Object& a = world.Create("L1", &proto.transform());
  Object& b = world.Create("L2", &proto.transform());
  s.LineLaser1 = a, s.LineLaser2 = b;
  Enemy& e = SpawnEnemy(proto, {0, 2});
  Run(3);  // mid-swing back
  e.object().SetActive(false);
  Transform& l1 = e.Require<MediumEnemy5>().LineLaser1->transform();
  Transform& l2 = e.Require<MediumEnemy5>().LineLaser2->transform();
  // Read straight after the disable, so the pose is restored at that moment and not by the next
  // enable.
  EXPECT_FLOAT_EQ(Signed(l1.localRotation()), -10);
  EXPECT_FLOAT_EQ(Signed(l2.localRotation()), 10);
  e.object().SetActive(true);
  // Two seconds bring each line to the mirror of its start, from -10 to 10 and from 10 to -10.
  Run(2);
  EXPECT_NEAR(Signed(l1.localRotation()), 10, 0.2f);
  EXPECT_NEAR(Signed(l2.localRotation()), -10, 0.2f);
  EXPECT_TRUE(e.Require<MediumEnemy5>().LineLaser1->activeSelf());
}

TEST_F(MediumSpinnersTest, TheSpiderLasersThenRunsOffTheSideAndLeavesWithoutAKill) {
  MediumEnemy7::InstallLinks();
  struct Case {
    bool noAttack, randomAttack, firstAttack;
    // What is expected: the laser lit 3.1 s after activation, and the spider gone by 6.3 s. The
    // third case shows that RandomAttack keeps the laser dark then even with FirstAttack set; with
    // no flag set the spider stays put.
    bool lasers, leaves;
  } cases[] = {{false, false, true, true, true},
               {true, false, false, false, true},
               {false, true, true, false, true},
               {false, false, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstAttack + 2 * c.randomAttack + 4 * c.noAttack);
    log.clear();
    Object& proto = EnemyPrototype("Spider");
    proto.Require<Enemy>().Spider = true;
    Object& laser = world.Create("Laser", &proto.transform());
    laser.SetActive(false);
    auto& s = proto.Add<MediumEnemy7>();
    s.LaserSpider = {laser}, s.NoAttack = c.noAttack, s.RandomAttack = c.randomAttack, s.FirstAttack = c.firstAttack;
    Enemy& e = SpawnEnemy(proto, {0.5f, 1});
    EXPECT_EQ(e.health, 100000);
    // An odd angle, so that the resting case can tell an untouched spider from one turned back to
    // zero.
    e.transform().SetRotation(40);
    EnemyLinks::Get().spiderActive(e.object());
    Run(3.1f);
    EXPECT_EQ(e.Require<MediumEnemy7>().LaserSpider[0]->activeSelf(), c.lasers);
    Run(0.2f);
    if (c.leaves) {
      Run(3);
      EXPECT_FALSE(e.object().activeSelf());
      EXPECT_EQ(Logged().find("kill"), std::string::npos);  // gone without counting as killed
    } else {
      Run(3);
      EXPECT_TRUE(e.object().activeSelf());
      EXPECT_FLOAT_EQ(e.transform().rotation(), 40);
      EXPECT_EQ(e.transform().position(), (Vec2{0.5f, 1}));
    }
    e.object().SetActive(false);
  }
}

TEST_F(MediumSpinnersTest, TheSpiderExitsAtTheEdgeOnARowFacingItsWay) {
  std::set<std::pair<int, int>> exits;
  for (int run = 0; run < 30; ++run) {
    Object& proto = EnemyPrototype("Runner");
    proto.Require<Enemy>().Spider = true;
    proto.Add<MediumEnemy7>().NoAttack = true;
    Object& e = Pool::Spawn(proto, {0, 3}, 0);
    e.Require<MediumEnemy7>().SpiderActive();
    Vec2 from = e.transform().position();
    // Read right after activation and before any frame, so the spider must already face its exit
    // by then.
    Vec2 down = -e.transform().up();
    Vec2 end = from;
    for (int frame = 0; frame < 200 && e.activeSelf(); ++frame) {
      // Noted before each frame, so it ends as the last position seen while the spider was still
      // active. That can fall a little short of the exit, hence the rounding below.
      end = e.transform().position();
      world.Frame();
    }
    EXPECT_FALSE(e.activeSelf());
    int x = static_cast<int>(std::lround(end.x)), y = static_cast<int>(std::lround(end.y));
    EXPECT_TRUE(x == 4 || x == -4) << end.x;
    EXPECT_TRUE(y >= 0 && y <= 2) << end.y;
    // The way from start to exit must match the heading to within about 2.6 degrees. An exit at
    // (4, 1) from (0, 3) asks for a heading along (4, -2).
    EXPECT_GT(Vec2::Dot(down, (Vec2{static_cast<float>(x), static_cast<float>(y)} - from).Normalized()), 0.999f);
    exits.insert({x, y});
  }
  // Two sides and three rows make six possible exits, and the set ignores repeats; 30 runs must
  // reach at least four of them.
  EXPECT_GE(exits.size(), 4u);
}

}  // namespace
}  // namespace sw
