// The shells that fly by tweens: the curved drop and its two side bullets, the straight drop and its rings, the
// drawn path turned and mirrored, and the swerve that crosses where the ship was.
#include "enemies/projectiles/path_shells.hpp"

#include <gtest/gtest.h>

#include "../../battle/battle_fixture.hpp"

namespace sw {
namespace {

// Notes the place and turn of each bullet a shell releases.
class Released : public Component {
 public:
  struct Note {
    Vec2 at;
    float angle;
  };
  static std::vector<Note>& Notes() {
    static std::vector<Note> notes;
    return notes;
  }

 protected:
  void OnEnable() override { Notes().push_back({transform().position(), transform().rotation()}); }
};
SW_COMPONENT(Released);

float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

class PathShellsTest : public test::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    Released::Notes().clear();
    Random::Seed(11);
  }
  Template Mini() {
    Object& o = world.Create("Mini");
    o.SetActive(false);
    o.Add<Released>();
    return Template(o);
  }
  Object& Shell(const char* name) {
    Object& o = world.Create(name);
    o.SetActive(false);
    o.SetLayer(Layer("EnemyBullet"));
    o.SetTag("bullet_enemy");
    o.Add<CircleCollider>().radius = 0.1f;
    return o;
  }
  // Steps until the object is back in the pool, at most `seconds`; the path it flew, frame by frame.
  std::vector<Vec2> Fly(Object& shell, float seconds) {
    std::vector<Vec2> path{shell.transform().position()};
    for (int i = 0; i < static_cast<int>(seconds * 60) && shell.activeSelf(); ++i) {
      world.Frame();
      if (shell.activeSelf()) path.push_back(shell.transform().position());
    }
    return path;
  }
};

TEST_F(PathShellsTest, TheCurvedDropEndsUnderItsGunNearerTheMiddleAndReleasesTwoSideBullets) {
  Object& proto = Shell("Drop");
  auto& d = proto.Add<bulletMenemy23>();
  d.minTargetY = d.maxTargetY = -2;
  d.targetPoint = world.Create("Target", &proto.transform()).transform();
  d.miniBulletPrefab = Mini();
  d.parameterBullet = {{6, 27}, {6, 35}, {6, 35}};
  Object& shell = Pool::Spawn(proto, {1, 5}, 0);
  EXPECT_EQ(shell.Require<bulletMenemy23>().BulletDamage, 27);
  std::vector<Vec2> path = Fly(shell, 3);
  ASSERT_FALSE(shell.activeSelf());
  Vec2 end = path.back();
  EXPECT_NEAR(end.y, -2, 0.1f);
  EXPECT_GE(end.x, 0.3f - 0.02f);
  EXPECT_LE(end.x, 1 + 0.02f);
  // Halfway down it passes near (1, 1.5), a little toward the middle.
  float nearest = 1e9f;
  for (Vec2 p : path) nearest = std::min(nearest, Vec2::Distance(p, {1, 1.5f}));
  EXPECT_LT(nearest, 0.4f);
  ASSERT_EQ(Released::Notes().size(), 2u);
  EXPECT_NEAR(Signed(Released::Notes()[0].angle), 90, 1e-3);
  EXPECT_NEAR(Signed(Released::Notes()[1].angle), -90, 1e-3);
  EXPECT_NEAR(Vec2::Distance(Released::Notes()[0].at, end), 0, 0.1f);
}

TEST_F(PathShellsTest, ACurvedDropThatHitsTheShipSparksAndReleasesNothing) {
  difficulty = 2;
  Ship("Player", {0, 1});
  Object& proto = Shell("Drop");
  auto& d = proto.Add<bulletMenemy23>();
  d.minTargetY = d.maxTargetY = -4;
  d.targetPoint = world.Create("Target", &proto.transform()).transform();
  d.miniBulletPrefab = Mini();
  d.parameterBullet = {{6, 27}, {6, 35}, {6, 36}};
  Object& shell = Pool::Spawn(proto, {0, 4}, 0);
  Fly(shell, 3);
  EXPECT_EQ(player->hits, std::vector<int>{36});
  EXPECT_EQ(Logged(), "Explosion_Spark");
  EXPECT_TRUE(Released::Notes().empty());
}

TEST_F(PathShellsTest, TheStraightDropBurstsIntoSquareRingsAndLeaves) {
  Object& proto = Shell("Mortar");
  auto& m = proto.Add<BulletGun2MEnemy24>();
  m.minTargetY = m.maxTargetY = 0;
  m.targetPoint = world.Create("Target", &proto.transform()).transform();
  m.miniBulletPrefab = Mini();
  m.parameterBullet = {{5, 35, 8, 3, 0.2f}, {5, 35, 8, 3, 0.2f}, {5, 35, 8, 3, 0.2f}};
  Ship("Player", {0, 2});                           // in its way: it never hurts by itself
  Object& shell = Pool::Spawn(proto, {0, 3}, 180);  // turned down: the target lies below it
  std::vector<Vec2> path = Fly(shell, 3);
  EXPECT_FALSE(shell.activeSelf());
  EXPECT_NEAR(path.back().y, 0, 0.05f);
  EXPECT_NEAR(path.back().x, 0, 1e-3);
  ASSERT_EQ(Released::Notes().size(), 24u);
  for (size_t i = 0; i < 24; ++i) EXPECT_NEAR(Released::Notes()[i].angle, 45.f * static_cast<float>(i % 8), 1e-3) << i;
  EXPECT_TRUE(player->hits.empty());
}

TEST_F(PathShellsTest, TheDrawnPathIsTurnedByTheFiringAngleAndMirroredByTheScale) {
  const std::vector<Vec3> drawn{{1, -1, 0}, {1, -3, 0}};
  std::vector<Vec2> straight, mirrored, turned;
  BulletGun1MEnemy24::PathPoints(drawn, {2, 4}, 0, {1, 1}, straight);
  BulletGun1MEnemy24::PathPoints(drawn, {2, 4}, 0, {-1, 1}, mirrored);
  BulletGun1MEnemy24::PathPoints(drawn, {0, 0}, 30, {1, 1}, turned);
  for (size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_NEAR(mirrored[i].x - 2, -(straight[i].x - 2), 1e-5);
    EXPECT_NEAR(mirrored[i].y, straight[i].y, 1e-5);
    Vec2 expect = Vec2{drawn[i].x, drawn[i].y}.Rotated(30);
    EXPECT_NEAR(turned[i].x, expect.x, 1e-5);
    EXPECT_NEAR(turned[i].y, expect.y, 1e-5);
  }
}

TEST_F(PathShellsTest, MirroredTwinsFlyMirrorImagesFromTheAngleTheirGunPoints) {
  Object& proto = Shell("Curl");
  proto.Add<PathComponent>().waypoints = {{0.5f, -1, 0}, {1, -2, 0}, {0, -3, 0}};
  auto& c = proto.Add<BulletGun1MEnemy24>();
  c.bulletOrbit = proto.Require<PathComponent>();
  c.defAngle = 180;
  c.effectExplosion = hub->ExplosionPrefabs[0];
  c.bulletPara = {{22, 4}, {27, 4}, {27, 4}};
  Object& a = Pool::Spawn(proto, {0, 3}, 210);  // 30 degrees past the angle it was drawn at
  Object& b = Pool::Spawn(proto, {0, 3}, 210);
  b.transform().SetLocalScale({-1, 1});
  std::vector<Vec2> pa{a.transform().position()}, pb{b.transform().position()};
  for (int i = 0; i < 120 && (a.activeSelf() || b.activeSelf()); ++i) {
    world.Frame();
    if (a.activeSelf()) pa.push_back(a.transform().position());
    if (b.activeSelf()) pb.push_back(b.transform().position());
  }
  EXPECT_FALSE(a.activeSelf());
  ASSERT_EQ(pa.size(), pb.size());
  // Mirrored about the line through the start at the firing angle: turn both back and compare.
  for (size_t i = 0; i < pa.size(); ++i) {
    Vec2 ra = (pa[i] - Vec2{0, 3}).Rotated(-30), rb = (pb[i] - Vec2{0, 3}).Rotated(-30);
    EXPECT_NEAR(ra.x, -rb.x, 0.02f) << i;
    EXPECT_NEAR(ra.y, rb.y, 0.02f) << i;
  }
  Vec2 end = (pa.back() - Vec2{0, 3}).Rotated(-30);
  EXPECT_NEAR(end.x, 0, 0.1f);
  EXPECT_NEAR(end.y, -3, 0.1f);
  EXPECT_EQ(Logged(), "Explosion_Spark, Explosion_Spark");  // where each ended
}

TEST_F(PathShellsTest, TheSwerveAlwaysEndsAtOrBelowItsStart) {
  for (float z : {0.f, 90.f, 170.f, 180.f, 200.f, 270.f, 359.f})
    for (float turn : {-10.f, 0.f, 9.f})
      for (float r : {1.f, 2.f}) {
        Vec2 to = BulletTweenPath::SwerveTarget({0, 0}, z, turn, r);
        EXPECT_LE(to.y, 1e-5f) << z;
        EXPECT_NEAR(to.Length(), r, 1e-4) << z;
      }
  // Fired straight down (180), it swerves to the right; at 170 to the left.
  EXPECT_GT(BulletTweenPath::SwerveTarget({0, 0}, 180, 0, 1).x, 0.9f);
  EXPECT_LT(BulletTweenPath::SwerveTarget({0, 0}, 170, 0, 1).x, -0.9f);
}

TEST_F(PathShellsTest, TheSwervingShellCrossesWhereTheShipWasOrAPointLowDownWithoutOne) {
  Object& proto = Shell("Swerve");
  proto.Add<BulletTweenPath>();
  for (bool withShip : {true, false}) {
    SCOPED_TRACE(withShip);
    if (withShip) {
      Ship("Player", {1.5f, -3});
    } else {
      player.reset();
    }
    difficulty = 2;
    Object& shell = Pool::Spawn(proto, {0, 3}, 180);
    EXPECT_EQ(shell.Require<BulletTweenPath>().BulletDamage, 10);
    EXPECT_FLOAT_EQ(shell.Require<BulletTweenPath>().speedOrbit2, 5);
    Run(0.5f);  // the swerve, ending at or below where it was fired
    Vec2 p0 = shell.transform().position();
    EXPECT_LE(p0.y, 3);
    Run(2.f / 60);                                            // the crossing has taken its aim
    if (withShip) player->transform().SetPosition({-2, -4});  // it aims where the ship was
    std::vector<Vec2> path = Fly(shell, 6);
    EXPECT_FALSE(shell.activeSelf());
    Vec2 end = path.back(), p1 = (p0 + end) * 0.5f;  // crossing halfway, flying on as far again
    if (withShip) {
      EXPECT_NEAR(p1.x, 1.5f, 0.15f);
      EXPECT_NEAR(p1.y, -3, 0.15f);
    } else {
      EXPECT_NEAR(p1.y, -4, 0.15f);
      EXPECT_LE(std::fabs(p1.x), 2.15f);
    }
    if (withShip) {
      EXPECT_TRUE(player->hits.empty());  // it was gone before the shell came
    }
  }
}

}  // namespace
}  // namespace sw
