// The winged gunner's sides and its fly-up, the two-handed hopper's hops and aim, the shielded hopper's areas and
// shield, and the bomb dropper's points and bombs: their counts, timings and geometry.
#include <gtest/gtest.h>

#include "../../battle/battle_fixture.hpp"
#include "enemies/addons/rotate_to_player.hpp"
#include "enemies/later/m_enemy15.hpp"
#include "enemies/later/m_enemy17.hpp"
#include "enemies/later/m_enemy22.hpp"
#include "enemies/later/m_enemy23.hpp"
#include "enemies/later/m_enemy24.hpp"
#include "foundation/scenery/spin.hpp"

namespace sw {
namespace {

// Notes each shot the pool enables: when, which template, where, turned how and scaled how.
class HopperShot : public Component {
 public:
  struct Note {
    double time;
    std::string kind;
    Vec2 at;
    float angle;
    Vec2 scale;  // read a frame later, once the shooter has set it
  };
  static std::vector<Note>& Notes() {
    static std::vector<Note> notes;
    return notes;
  }

 protected:
  void OnEnable() override {
    Notes().push_back({Time::time(), object().name(), transform().position(), transform().rotation(), {}});
    StartRoutine(ReadScale(Notes().size() - 1));
  }

 private:
  Routine ReadScale(size_t note) {
    co_await NextFrame();
    if (note < Notes().size()) Notes()[note].scale = transform().localScale();
  }
};
SW_COMPONENT(HopperShot);

class HoppersTest : public test::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    HopperShot::Notes().clear();
    Random::Seed(7);
    begun = Time::time();
  }
  double begun = 0;  // the clock when the test began: earlier tests in the process have moved it on
  Template Shot(const char* name) {
    Object& o = world.Create(name);
    o.SetActive(false);
    o.Add<HopperShot>();
    return Template(o);
  }
  std::vector<Ref<Transform>> Points(Object& on, int n, const char* name) {
    std::vector<Ref<Transform>> points;
    for (int i = 0; i < n; ++i) points.emplace_back(world.Create(name, &on.transform()).transform());
    return points;
  }
  static std::vector<double> TimesOf(const std::string& kind, double since) {
    std::vector<double> t;
    for (auto& n : HopperShot::Notes())
      if (n.kind == kind) t.push_back(n.time - since);
    return t;
  }
  // A chain of `depth` first children below `on`, returning the top.
  Transform& Chain(Object& on, int depth) {
    Transform* t = &world.Create("Hand", &on.transform()).transform();
    Transform& top = *t;
    for (int i = 0; i < depth; ++i) t = &world.Create("Link", t).transform();
    return top;
  }
  // A fly-up variant's first life starts untouchable and still, as its template has it.
  static Object& Untouchable(Object& proto) {
    proto.Require<Collider>().SetEnabled(false);
    proto.Add<EnemyRotateToPlayer>().SetEnabled(false);
    return proto;
  }
  Object& Winged(bool flyUp) {
    Object& proto = EnemyPrototype("Winged");
    auto& w = proto.Add<mEnemy23>();
    w.FirePointLeft = Points(proto, 2, "L");
    w.FirePointRight = Points(proto, 2, "R");
    w.bulletPrefab = Shot("Shell");
    w.isFlyUpInScreen = flyUp;
    w.parameter = {{0.1f, 0.3f, 2}, {0.1f, 0.2f, 1.5f}, {0.05f, 0.1f, 1}};
    return flyUp ? Untouchable(proto) : proto;
  }
  Object& Rotor(bool flyUp) {
    Object& proto = EnemyPrototype("Rotor");
    auto& w = proto.Add<MEnemy15>();
    w.FirePointHead = Points(proto, 2, "Head");
    w.FirePointWing = Points(proto, 4, "Wing");
    w.BulletPrefab = Shot("HeadShot");
    w.MiniBulletPrefab = Shot("WingShot");
    w.FlyUpInScreen = flyUp;
    w.Wing.clear();
    for (int i = 0; i < 2; ++i) {
      AutoRotate& r = world.Create("Rotor", &proto.transform()).Add<AutoRotate>();
      r.SetEnabled(!flyUp);
      w.Wing.emplace_back(r);
    }
    return flyUp ? Untouchable(proto) : proto;
  }
};

// The rotor gunship.

TEST_F(HoppersTest, TheRotorGunshipsVolleysGrowAtCrazyAndRestByTheDifficulty) {
  struct Case {
    int difficulty;
    size_t wingShots;
    double rest;  // seconds after a volley
  };
  for (const Case& c : {Case{0, 2, 3.0}, Case{1, 2, 2.0}, Case{2, 4, 1.5}}) {
    SCOPED_TRACE(c.difficulty);
    HopperShot::Notes().clear();
    difficulty = c.difficulty;
    // It fires from enabling, on screen or not.
    Enemy& e = SpawnEnemy(Rotor(false), {0, 9});
    double start = Time::time();
    Run(1.35f + static_cast<float>(c.rest));
    // 1 s, a head shot, 0.1 s, the other, 0.2 s, the wing shots together; then the rest and again.
    std::vector<double> head = TimesOf("HeadShot", start), wing = TimesOf("WingShot", start);
    ASSERT_EQ(head.size(), 3u);
    EXPECT_NEAR(head[0], 1.0, 0.03);
    EXPECT_NEAR(head[1], 1.1, 0.03);
    EXPECT_NEAR(head[2], 1.3 + c.rest, 0.05);
    ASSERT_EQ(wing.size(), c.wingShots);
    for (double t : wing) EXPECT_NEAR(t, 1.3, 0.04);
    Pool::Despawn(e.object());
  }
}

TEST_F(HoppersTest, TheRotorGunshipFliesUpWithStillRotorsAndOpensFireOnlyAtTheTop) {
  ScreenArea();
  Object& proto = Rotor(true);
  Enemy& e = SpawnEnemy(proto, {0, 8});  // brought in from above: an enemy spawned in sight grows in by itself
  e.transform().SetPosition({0, 2});
  MEnemy15& w = e.Require<MEnemy15>();
  Collider& c = e.Require<Collider>();
  Run(0.1f);
  EXPECT_EQ(e.transform().localScale(), (Vec2{0.5f, 0.5f}));
  Run(2.8f);  // it lies 3 to 5 s: still, untouchable and silent
  EXPECT_FALSE(c.enabled());
  EXPECT_FALSE(w.Wing[0]->enabled());
  for (int i = 0; i < 150 && !w.Wing[0]->enabled(); ++i) Run(1.f / 60);
  ASSERT_TRUE(w.Wing[1]->enabled());  // the rotors start with the rise
  double rise = Time::time();
  Run(2.45f);
  EXPECT_FALSE(c.enabled());
  EXPECT_TRUE(TimesOf("HeadShot", begun).empty());
  Run(0.1f);
  EXPECT_TRUE(c.enabled());
  EXPECT_TRUE(e.Require<EnemyRotateToPlayer>().enabled());
  Run(1.1f);
  std::vector<double> head = TimesOf("HeadShot", rise);
  ASSERT_FALSE(head.empty());
  EXPECT_NEAR(head[0], 2.5 + 1, 0.05);  // its volleys start a second after the rise ends

  Pool::Despawn(e.object());  // its next life begins untouchable, its rotors still
  EXPECT_FALSE(c.enabled());
  EXPECT_FALSE(w.Wing[0]->enabled());
}

// The winged gunner.

TEST_F(HoppersTest, TheWingedGunnerFiresLeftThenRightAndStartsAgainOnReentry) {
  ScreenArea();
  Enemy& e = SpawnEnemy(Winged(false), {0, 9});
  e.transform().SetPosition({0, 2});
  Run(1.f / 60);
  double start = Time::time() - 1.f / 60;
  Run(3.75f);
  // 1 s, two left shots 0.1 s apart, 0.3 s, two right shots, 2 s, and again.
  std::vector<double> expected{1.0, 1.1, 1.5, 1.6, 3.7};
  std::vector<double> shots = TimesOf("Shell", start);
  ASSERT_EQ(shots.size(), expected.size());
  for (size_t i = 0; i < shots.size(); ++i) EXPECT_NEAR(shots[i], expected[i], 0.05) << i;

  e.transform().SetPosition({0, 9});  // out of the screen area: it stops
  Run(0.5f);
  size_t before = HopperShot::Notes().size();
  e.transform().SetPosition({0, 2});
  Run(0.95f);
  EXPECT_EQ(HopperShot::Notes().size(), before);  // the 1 s first wait again
  Run(0.1f);
  EXPECT_EQ(HopperShot::Notes().size(), before + 1);
}

TEST_F(HoppersTest, AWingedGunnerOutsideTheKnownDifficultiesPlaysTheNearestRecord) {
  ScreenArea();
  difficulty = 7;
  Enemy& e = SpawnEnemy(Winged(false), {0, 9});
  e.transform().SetPosition({0, 2});
  Run(1.f / 60);
  double start = Time::time() - 1.f / 60;
  Run(1.3f);
  std::vector<double> shots = TimesOf("Shell", start);
  ASSERT_EQ(shots.size(), 4u);  // crazy: 0.05 s after each shot and 0.1 s between the sides
  EXPECT_NEAR(shots[3] - shots[0], 0.05 + 0.05 + 0.1 + 0.05, 0.03);
}

TEST_F(HoppersTest, TheFlyUpWaitsSmallAndUntouchableThenRisesIntoTheFight) {
  ScreenArea();
  Object& carrier = world.Create("Carrier");
  Object& proto = Winged(true);
  Enemy& e = Pool::Spawn(proto, {0, 8}, 0, &carrier.transform()).Require<Enemy>();
  Collider& c = e.Require<Collider>();
  Tween::Move(e.transform(), {0, -3}, 8).Ease(Easing::Linear);  // 1.375 units a second, still on its path at the fly-up
  Run(0.1f);
  EXPECT_EQ(e.transform().localScale(), (Vec2{0.5f, 0.5f}));
  EXPECT_FALSE(c.enabled());
  // In sight below y 5 from about 2.2 s, it lies 3 to 4 s, still on its path and its carrier.
  Run(2.5f);
  EXPECT_LT(e.transform().position().y, 4.5f);
  EXPECT_EQ(e.transform().parent(), &carrier.transform());
  Run(2.5f);  // 5.1 s: the fly-up begins between 5.2 and 6.2 s
  for (int i = 0; i < 120 && e.transform().parent(); ++i) Run(1.f / 60);
  ASSERT_EQ(e.transform().parent(), nullptr);  // detached, keeping its place
  Vec2 lift = e.transform().position();
  EXPECT_FALSE(c.enabled());
  EXPECT_TRUE(TimesOf("Shell", begun).empty());
  Run(2.55f);
  EXPECT_TRUE(c.enabled());
  EXPECT_TRUE(e.Require<EnemyRotateToPlayer>().enabled());
  EXPECT_NEAR(e.transform().localScale().x, 1, 1e-3);
  // One unit up: the path, which would have taken it 3.5 units further down, has ended.
  EXPECT_NEAR(e.transform().position().y, lift.y + 1, 0.15);
  EXPECT_LE(std::fabs(e.transform().position().x - lift.x), 1.1f);
  Run(1.2f);
  EXPECT_FALSE(TimesOf("Shell", begun).empty());  // the attack window opened with the collider

  Pool::Despawn(e.object());  // its next life begins untouchable
  EXPECT_FALSE(c.enabled());
  EXPECT_FALSE(e.Require<EnemyRotateToPlayer>().enabled());
}

// The two-handed hopper.

TEST_F(HoppersTest, TheHoppersBendPointLiesAThirdUpOrTwoThirdsDown) {
  struct Case {
    Vec2 from, to, middle;
  } cases[] = {
      {{0, 2}, {3, -1}, {1, 0}},  // 3 lower: 2 lower
      {{0, 2}, {3, 5}, {1, 3}},   // 3 higher: 1 higher
      {{2, 0}, {-1, 0}, {1, 0}},
  };
  for (const Case& c : cases) {
    Vec2 m = mEnemy17::MiddlePoint(c.from, c.to);
    EXPECT_NEAR(m.x, c.middle.x, 1e-5);
    EXPECT_NEAR(m.y, c.middle.y, 1e-5);
  }
}

TEST_F(HoppersTest, TheHopperHopsAcrossAimsBothHandsAndKeepsItsCycle) {
  Object& proto = EnemyPrototype("Hopper");
  auto& h = proto.Add<mEnemy17>();
  h.bulletPrefab = Shot("Dart");
  for (int i = 0; i < 2; ++i) h.Hands.emplace_back(Chain(proto, 3));
  Enemy& e = SpawnEnemy(proto, {0, 2});  // x exactly 0: it hops to the right
  Run(1.1f);
  EXPECT_TRUE(TimesOf("Dart", begun).empty());
  Run(1.1f);  // the hop, 1.1 s at normal
  Vec2 landed = e.transform().position();
  EXPECT_GE(landed.x, 1);
  EXPECT_LE(landed.x, kScreen.x - 1);
  EXPECT_GE(landed.y, -1);
  Run(1.2f);  // aim 0.4 s, two shots a hand
  std::vector<double> darts = TimesOf("Dart", begun);
  ASSERT_EQ(darts.size(), 4u);
  EXPECT_NEAR(darts[0], 1 + 1.1 + 0.4, 0.05);
  EXPECT_NEAR(darts[1], darts[0], 1e-9);  // both hands at once
  EXPECT_NEAR(darts[2] - darts[0], 0.1, 0.02);
  Run(1.0f);  // the next hop, from 3.2 s, has ended on the left
  EXPECT_LT(e.transform().position().x, -1 + 1e-3);
  // 2.2 s from the start of one hop to the next: the second hop's darts come 2.2 s after the first's.
  Run(1.2f);
  darts = TimesOf("Dart", begun);
  ASSERT_GE(darts.size(), 5u);
  EXPECT_NEAR(darts[4] - darts[0], 2.2, 0.06);
}

TEST_F(HoppersTest, TheHopperFiresMoreShotsAHandAtHigherDifficulty) {
  for (int d : {1, 2}) {
    HopperShot::Notes().clear();
    difficulty = d;
    Object& proto = EnemyPrototype("Hopper");
    auto& h = proto.Add<mEnemy17>();
    h.bulletPrefab = Shot("Dart");
    for (int i = 0; i < 2; ++i) h.Hands.emplace_back(Chain(proto, 3));
    Enemy& e = SpawnEnemy(proto, {0, 2});
    Run(1 + 1.0f + 0.4f + 0.5f);
    EXPECT_EQ(TimesOf("Dart", begun).size(), d == 1 ? 6u : 8u) << d;
    Pool::Despawn(e.object());
  }
}

// The shielded hopper.

TEST_F(HoppersTest, TheShieldedHopperGoesToOneOfTheOtherTwoAreas) {
  int table[3][2] = {{2, 3}, {1, 3}, {1, 2}};
  for (int from = 1; from <= 3; ++from)
    for (int draw = 0; draw < 2; ++draw) EXPECT_EQ(mEnemy24::NextArea(from, draw), table[from - 1][draw]);
}

class ShieldedHopperTest : public HoppersTest {
 protected:
  Object& Proto() {
    Object& proto = EnemyPrototype("Shielded");
    auto& s = proto.Add<mEnemy24>();
    for (int i = 0; i < 2; ++i) s.trGun1.emplace_back(Chain(proto, 1));
    for (int i = 0; i < 2; ++i) s.trGun2.emplace_back(Chain(proto, 2));
    s.shield = world.Create("Shield", &proto.transform());
    s.bulletGun1Prefab = Shot("Dart");
    s.bulletGun2Prefab = Shot("Shell");
    s.paraEnemy = {{2, 0.1f, 1, 0.3f, 1}, {3, 0.1f, 1, 0.3f, 1}, {4, 0.1f, 1, 0.3f, 1}};
    return proto;
  }
  static int AreaOf(float x) { return x < -1 ? 1 : x > 1 ? 3 : 2; }
};

TEST_F(ShieldedHopperTest, ItHopsShieldedAndFightsOpenAndItsFirstHopDependsOnItsSide) {
  for (float startX : {1.f, -1.f}) {
    SCOPED_TRACE(startX);
    for (int run = 0; run < 6; ++run) {
      Enemy& e = SpawnEnemy(Proto(), {startX, 2});
      mEnemy24& s = e.Require<mEnemy24>();
      Collider& c = e.Require<Collider>();
      Run(0.5f);  // mid-hop
      EXPECT_FALSE(c.enabled());
      EXPECT_TRUE(s.shield->activeSelf());
      Run(0.55f);
      EXPECT_TRUE(c.enabled());
      EXPECT_FALSE(s.shield->activeSelf());
      Vec2 p = e.transform().position();
      int area = AreaOf(p.x);
      EXPECT_EQ(area, s.currentArea);
      EXPECT_NE(area, startX > 0 ? 1 : 3);  // from the right: middle or right; from the left: left or middle
      EXPECT_GE(p.y, kScreen.y - 3 - 1e-3);
      EXPECT_LE(p.y, kScreen.y - 1 + 1e-3);
      Pool::Despawn(e.object());
    }
  }
}

TEST_F(ShieldedHopperTest, EveryPatternFiresMirroredPairsOrShellsAndHopsAgainHalfASecondLater) {
  Enemy& e = SpawnEnemy(Proto(), {0, 2});
  int patterns[4] = {};
  for (int hop = 0; hop < 40; ++hop) {
    HopperShot::Notes().clear();
    // To the end of the hop, then through the longest pattern: two volleys of two pairs 0.1 s apart.
    for (int i = 0; i < 200 && !e.Require<Collider>().enabled(); ++i) Run(1.f / 60);
    Run(0.45f);
    int darts = 0, shells = 0;
    for (auto& n : HopperShot::Notes()) (n.kind == "Dart" ? darts : shells)++;
    // normal: a volley is 2 mirrored pairs.
    if (darts == 8 && shells == 0) {
      ++patterns[0];
    } else if (darts == 4 && shells == 1) {  // either gun and the other side's mount
      ++patterns[1];
    } else if (darts == 0 && shells == 2) {
      ++patterns[3];
    } else {
      ADD_FAILURE() << darts << " darts and " << shells << " shells";
    }
    int mirrored = 0;
    for (auto& n : HopperShot::Notes())
      if (n.kind == "Dart") mirrored += n.scale.x < 0;
    EXPECT_EQ(mirrored * 2, darts);
    for (int i = 0; i < 120 && e.Require<Collider>().enabled(); ++i) Run(1.f / 60);
    EXPECT_FALSE(e.Require<Collider>().enabled());
  }
  EXPECT_GT(patterns[0], 0);
  EXPECT_GT(patterns[1], 0);
  EXPECT_GT(patterns[3], 0);
}

// The bomb dropper.

TEST_F(HoppersTest, TheDropperSpreadsItsPointsOverItsCrossing) {
  struct Case {
    float x, r;
    int n;
    std::vector<std::pair<float, float>> slots;  // in the order it passes them
  } cases[] = {
      {12, 2, 2, {{0, 2}, {-2, 0}}},          // beside the screen: over the whole width, right to left
      {-1, 2, 3, {{-1, 0}, {0, 1}, {1, 2}}},  // inside: from the mirror of where it is to the far side
      {-6, 2, 4, {{-2, -1}, {-1, 0}, {0, 1}, {1, 2}}},
      {1, 2, 3, {{1, 2}, {0, 1}, {-1, 0}}},  // from the right, the same slots, reversed
  };
  for (const Case& c : cases) {
    std::vector<float> points = mEnemy22::DropPoints(c.x, c.r, c.n);
    ASSERT_EQ(points.size(), c.slots.size());
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_GE(points[i], c.slots[i].first - 1e-5) << c.x << " " << i;
      EXPECT_LE(points[i], c.slots[i].second + 1e-5) << c.x << " " << i;
    }
  }
  EXPECT_TRUE(mEnemy22::DropPoints(0, 2, 0).empty());
}

TEST_F(HoppersTest, TheDropperDropsOneBombOverEachPointAsItCrosses) {
  Object& proto = EnemyPrototype("Dropper");
  auto& d = proto.Add<mEnemy22>();
  d.BombPrefab = Shot("Bomb");
  d.firePoint = world.Create("Bay", &proto.transform()).transform();
  for (int diff : {0, 1, 2}) {
    HopperShot::Notes().clear();
    difficulty = diff;
    Enemy& e = SpawnEnemy(proto, {12, 3});
    Tween::Move(e.transform(), {-4, 3}, 4).Ease(Easing::Linear);
    Run(4.1f);
    const auto& bombs = HopperShot::Notes();
    ASSERT_EQ(static_cast<int>(bombs.size()), 2 + diff);
    for (size_t i = 1; i < bombs.size(); ++i) EXPECT_LT(bombs[i].at.x, bombs[i - 1].at.x);  // right to left
    EXPECT_LE(bombs.front().at.x, kScreen.x - 1 + 0.05f);
    EXPECT_GE(bombs.back().at.x, 1 - kScreen.x - 0.1f);
    Pool::Despawn(e.object());
  }
}

class BombTest : public HoppersTest {
 protected:
  BombEnemy22& Bomb(Vec2 at) {
    if (!proto) {
      Object& o = world.Create("Bomb");
      o.SetActive(false);
      o.SetLayer(Layer("EnemyBullet"));
      o.Add<Body>();
      auto& b = o.Add<BombEnemy22>();
      b.warningBomb = world.Create("Mark", &o.transform());
      b.bomb = world.Create("Falling", &o.transform());
      Object& blast = world.Create("Blast", &o.transform());
      blast.SetLayer(Layer("EnemyBullet"));
      blast.Add<CircleCollider>().radius = 0.5f;
      blast.SetActive(false);
      b.colliderBomb = blast;
      b.speedFalling = 4;
      b.timeExplosion = 0.5f;
      b.targetScale = {2, 2, 1};
      b.damage_normal = 11, b.damage_hard = 22, b.damage_crazy = 33;
      b.explosionBombPrefab = hub->ExplosionPrefabs[2];
      proto = o;
    }
    return Pool::Spawn(*proto, at, 0).Require<BombEnemy22>();
  }
  Ref<Object> proto;
};

TEST_F(BombTest, ABombLandsBetweenTheMarkedHeightsButOneToTenUnitsDown) {
  EXPECT_FLOAT_EQ(BombEnemy22::FallFrom(0, -3), -3);
  EXPECT_FLOAT_EQ(BombEnemy22::FallFrom(-4, -4.5f), -1);  // at least 1 down: lands at -5
  EXPECT_FLOAT_EQ(BombEnemy22::FallFrom(8, -2.5f), -10);  // at most 10 down: lands at -2
  for (int i = 0; i < 20; ++i) {
    BombEnemy22& b = Bomb({0, 0});
    float y = b.warningBomb->transform().position().y;
    EXPECT_GE(y, -4.5f);
    EXPECT_LE(y, -2.5f);
    Pool::Despawn(b.object());
  }
}

TEST_F(BombTest, TheBlastHurtsEachShipEnteringItAndTheBombThenGoesBack) {
  difficulty = 1;
  Ship("Player", {3, 0});
  Ship("SupportShip", {-3, 0});
  BombEnemy22& b = Bomb({0, 0});
  float land = b.warningBomb->transform().position().y;
  Run(std::fabs(land) / 4 - 0.1f);
  EXPECT_TRUE(b.bomb->activeSelf());
  EXPECT_FALSE(b.colliderBomb->activeSelf());
  EXPECT_NEAR(b.bomb->transform().localScale().x, 2, 0.3f);
  Run(0.15f);
  ASSERT_TRUE(b.colliderBomb->activeSelf());
  EXPECT_FALSE(b.bomb->activeSelf());
  EXPECT_FALSE(b.warningBomb->activeSelf());
  EXPECT_NEAR(b.colliderBomb->transform().position().y, land, 0.01f);
  EXPECT_EQ(Logged(), "Explosion_Medium");
  // A ship that flies in is hurt once, out and in again hurts again; the support ship too.
  player->transform().SetPosition({0, land});
  Run(0.1f);
  player->transform().SetPosition({3, land});
  Run(0.05f);
  player->transform().SetPosition({0, land});
  support->transform().SetPosition({0.2f, land});
  Run(0.1f);
  EXPECT_EQ(player->hits, (std::vector<int>{22, 22}));
  EXPECT_EQ(support->hits, (std::vector<int>{22}));
  Run(0.3f);
  EXPECT_FALSE(b.object().activeSelf());  // back in the pool after the blast
  EXPECT_EQ(b.bomb->transform().localScale(), (Vec2{1, 1}));
  EXPECT_EQ(b.bomb->transform().localPosition(), (Vec2{0, 0}));
}

TEST_F(BombTest, ADifficultyOutsideTheThreeKeepsTheBombsLastDamage) {
  difficulty = 2;
  BombEnemy22& b = Bomb({0, 0});
  EXPECT_EQ(b.bombDamage, 33);
  Pool::Despawn(b.object());
  difficulty = 5;
  EXPECT_EQ(Bomb({0, 0}).bombDamage, 33);
}

}  // namespace
}  // namespace sw
