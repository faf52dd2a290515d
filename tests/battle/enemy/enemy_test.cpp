// Ordinary enemies: their health, the screen they must enter, ramming, death and rewards, and the pool.
#include "battle/enemy/enemy.hpp"

#include <gtest/gtest.h>

#include "../battle_fixture.hpp"
#include "battle/flow/end_game_manager.hpp"
#include "foundation/effects/damageable_effect.hpp"
namespace sw {
namespace {

using test::BattleFixture;

// Checks the health formula and the screen quarters as plain functions, and drives whole enemies
// through the fixture's world. A test sets up a prototype first, since the spawned copy takes its
// values and its starting health from it. It then moves the enemy into the screen and runs a few
// frames, because hits count only once insideScreen is set. Kills, gold, items, explosions, scores
// and wave counts land in the fixture's log in the order they happen, so the expected strings
// check order as well as content. Reading Logged() does not empty the log, hence the clear() calls
// between phases.
constexpr int kNormal = 0, kHard = 1, kCrazy = 2;
constexpr int kCampaign = 0, kEndless = 5, kArena = 8;

TEST(EnemyHealth, GrowsWithTheModeTheDifficultyAndTheTimeSinceTheLevelStarted) {
  struct Case {
    float healthUp, seconds;
    int mode, difficulty, base;
    int expected;
  } cases[] = {
      {1.5f, 50, kCampaign, kNormal, 100, 240},  // round((50 × 0.012 + 1) × 150)
      {1, 100, kEndless, kHard, 100, 3600},      // endless ignores difficulty and base
      {1, 0, kArena, kNormal, 100, 8500},       {1, 10, kArena, kNormal, 100, 10030},  // 1.18 × 8500
      {1, 0, kCampaign, kHard, 100, 300},    // hard factor 3 on the rounded base
      {1, 25, kCampaign, kCrazy, 100, 700},  // (25 × 0.016 + 1) × 500
      {1.25f, 0, kCampaign, kHard, 10, 36},  // 3 × round(12.5), which is 12: halves go to even
      {1, 0, kCampaign, 7, 100, 100},        // an unknown difficulty plays as normal
  };
  for (const Case& c : cases)
    EXPECT_EQ(Enemy::HealthAt(c.healthUp, c.seconds, c.mode, c.difficulty, c.base, 3.f, 5.f), c.expected)
        << c.healthUp << " " << c.seconds << " " << c.mode << " " << c.difficulty;
}

class EnemyTest : public BattleFixture {};

TEST_F(EnemyTest, IsHitOnlyInsideTheScreenThenDiesOncePaysAndGoesBackToThePool) {
  ScreenArea();
  Object& proto = EnemyPrototype();
  // Set on the prototype before the spawn, because health is worked out as the copy appears: 2 ×
  // the fixture's base of 100 gives 200.
  proto.Require<Enemy>().HealthUp = 2;
  int starts = 0, stops = 0;
  Enemy& enemy = SpawnEnemy(proto, {0, 7});
  enemy.delegateStartAttack.Add(enemy, [&] { ++starts; });
  enemy.delegateStopAttack.Add(enemy, [&] { ++stops; });
  EXPECT_EQ(enemy.health, 200);
  EXPECT_FLOAT_EQ(enemy.StartHealth, 200);
  Run(0.1f);
  enemy.DecreaHealth(50);  // outside the screen: nothing
  EXPECT_EQ(enemy.health, 200);

  enemy.transform().SetPosition({0, 4});
  Run(0.1f);
  EXPECT_TRUE(enemy.insideScreen);
  EXPECT_EQ(starts, 1);
  enemy.DecreaHealth(150);
  EXPECT_EQ(enemy.health, 50);
  EXPECT_TRUE(log.empty());

  // 50 - 60 leaves -10. Health is not clamped at zero, so the later hit of 10 brings it to -20,
  // and died is what keeps the rewards from being paid twice.
  enemy.DecreaHealth(60);
  EXPECT_TRUE(enemy.died);
  EXPECT_FALSE(enemy.object().activeSelf());
  EXPECT_EQ(Logged(), "kill, gold 0 0 3, item 0, Explosion_Small, score 10, wave");
  enemy.DecreaHealth(10);  // after its death: lower, but no second death
  EXPECT_EQ(enemy.health, -20);
  EXPECT_EQ(log.size(), 6u);

  // The pool's next copy is the same object with fresh health, outside the screen, not dead.
  log.clear();
  // Both references name one object here, so these checks prove that the spawn resets what the
  // death left behind, such as health at -20 and died set.
  Enemy& again = SpawnEnemy(proto, {0, 7});
  EXPECT_EQ(&again, &enemy);
  EXPECT_EQ(again.health, 200);
  EXPECT_FALSE(again.died);
  EXPECT_FALSE(again.insideScreen);
}

// The counter goes up on each listing and down on each removal. Listing on every entry would leave
// 2 after the two passes, and unlisting on every exit would leave 0. The expected 1 means the
// enemy stays listed while out of sight, until it is switched off.
TEST_F(EnemyTest, ComingBackIntoSightListsTheEnemyAsATargetOnlyOnce) {
  ScreenArea();
  int listed = 0;
  EnemyLinks::Get().addTarget = [&](Transform&) { ++listed; };
  EnemyLinks::Get().removeTarget = [&](Transform&) { --listed; };
  Enemy& enemy = SpawnEnemy(EnemyPrototype(), {0, 7});
  for (int pass = 0; pass < 2; ++pass) {
    enemy.transform().SetPosition({0, 4});
    Run(0.1f);
    enemy.transform().SetPosition({0, 7});
    Run(0.1f);
  }
  EXPECT_EQ(listed, 1);
  enemy.object().SetActive(false);
  EXPECT_EQ(listed, 0);
}

TEST_F(EnemyTest, AKillScoresOnTheRunsManagerWhenNoOtherScoreCallIsInstalled) {
  ScreenArea();
  // With this link empty the kill's score has to reach EndGameManager::instance, which is why a
  // manager is put there by hand.
  EnemyLinks::Get().addScore = nullptr;
  Object& run = world.Create("EndGameManager");
  run.SetActive(false);  // never wakes: only its score is read
  EndGameManager::instance = run.Add<EndGameManager>();
  Enemy& enemy = SpawnEnemy(EnemyPrototype(), {0, 7});
  enemy.transform().SetPosition({0, 4});
  Run(0.1f);
  // A hit equal to the remaining health brings it to exactly 0, which already counts as death.
  enemy.DecreaHealth(enemy.health);
  EXPECT_EQ(EndGameManager::instance->totalScore, Enemy::kSmallScore);
  // The instance is static and would otherwise carry this test's manager into the next one.
  EndGameManager::instance = {};
}

TEST_F(EnemyTest, RammingHurtsTheShipAndTheEnemyByItsSize) {
  ScreenArea();
  test::FakeShip& ship = Ship("Player", {3, -8});
  struct Case {
    bool medium;
    int base, left;
  } cases[] = {{false, 300, 150}, {true, 1000, 950}};  // a small one loses half, a medium one a twentieth
  for (const Case& c : cases) {
    Object& proto = EnemyPrototype(c.medium ? "Medium" : "Small");
    proto.Require<Enemy>().mediumEnemy = c.medium;
    proto.Require<Enemy>().EnemyDamage = 35;
    // The base and the level start are set before the spawn, which reads both. Restarting the
    // level clock keeps the growth over time out of the numbers: at 0.012 a second, 0.15 s would
    // already turn 1000 into 1002.
    baseHealth = c.base;
    levelStart = Time::time();
    Enemy& enemy = SpawnEnemy(proto, {0, -5.1f});  // just below the edge, touching the screen area
    Run(0.05f);
    ASSERT_TRUE(enemy.insideScreen);
    // The ship is moved onto the enemy for one short run and then away again, so it is clear of
    // the spot before the next enemy appears. The overlap lasts the whole run, yet ship.hits ends
    // with a single 35 for each enemy.
    ship.transform().SetPosition({0, -5.1f});
    Run(0.05f);
    EXPECT_EQ(enemy.health, c.left);
    ship.transform().SetPosition({3, -8});
    enemy.object().SetActive(false);
    Run(0.05f);
  }
  EXPECT_EQ(ship.hits, (std::vector<int>{35, 35}));
}

TEST_F(EnemyTest, MediumEnemiesPayMoreByDifficultyAndAPathEndPaysNothing) {
  ScreenArea();
  // Crazy pays three golds here, while the medium enemy in the dying-out test below, at the
  // fixture's own difficulty, pays two.
  difficulty = kCrazy;
  Object& proto = EnemyPrototype();
  proto.Require<Enemy>().mediumEnemy = true;
  proto.Require<Enemy>().SpawnItemType = 4;
  Enemy& enemy = SpawnEnemy(proto, {0, 4});
  Run(1.6f);  // grown into place, collider back on, inside the screen
  ASSERT_TRUE(enemy.insideScreen);
  enemy.DecreaHealth(enemy.health);
  EXPECT_EQ(Logged(), "kill, gold 0 1 3, gold 1 1 3, gold 2 1 3, item 4, Explosion_Medium, score 30, wave");

  log.clear();
  Enemy& next = SpawnEnemy(proto, {0, 7});
  next.DeSpawnGameobject();  // no orbit that keeps it: back to the pool, counted for the wave only
  EXPECT_FALSE(next.object().activeSelf());
  EXPECT_EQ(Logged(), "wave");

  log.clear();
  Enemy& skipped = SpawnEnemy(proto, {0, 7});
  // The flag keeps this one return out of the wave count. It is cleared on the way back to the
  // pool, so the object's next use counts again.
  skipped.noCheckEnemyOfWave = true;
  skipped.object().SetActive(false);
  EXPECT_EQ(Logged(), "");
  EXPECT_FALSE(skipped.noCheckEnemyOfWave);
}

TEST_F(EnemyTest, AMediumEnemyThatDiesOutIsRefilledOnceThenPaysAgainAndLeaves) {
  ScreenArea();
  Object& proto = EnemyPrototype();
  Enemy& kind = proto.Require<Enemy>();
  kind.mediumEnemy = true;
  kind.haveDyingOutState = true;
  kind.pecentHealthSpawnGold = 0.5f;
  kind.SpawnItemType = 6;
  // Added to the prototype, so the spawned copy carries the effect that the dying-out state
  // switches on.
  proto.Add<DamageableEffect>();
  Enemy& enemy = SpawnEnemy(proto, {0, 7});
  enemy.transform().SetPosition({0, 4});
  Run(0.1f);
  // The hit takes all 100 health, but the enemy stays alive with 50, in line with the 0.5 set
  // above. The first payment has the item but no score or kill. Those come with the second death,
  // which logs item 0 because the item has already dropped.
  enemy.DecreaHealth(100);
  EXPECT_EQ(Logged(), "gold 0 1 3, gold 1 1 3, item 6, Explosion_Medium");  // no kill yet
  EXPECT_TRUE(enemy.object().activeSelf());
  EXPECT_FALSE(enemy.died);
  EXPECT_EQ(enemy.health, 50);
  EXPECT_TRUE(enemy.Get<DamageableEffect>()->enabled());
  EXPECT_TRUE(enemy.Get<DamageableEffect>()->bDyingOut);

  log.clear();
  enemy.DecreaHealth(50);
  EXPECT_FALSE(enemy.object().activeSelf());
  EXPECT_EQ(Logged(), "gold 0 1 3, gold 1 1 3, item 0, Explosion_Medium, score 30, kill, wave");
}

TEST_F(EnemyTest, SpawnedInSightItGrowsUntouchableForASecondAndAHalf) {
  Object& proto = EnemyPrototype();
  Enemy& enemy = SpawnEnemy(proto, {1, 1});
  EXPECT_FLOAT_EQ(enemy.transform().localScale().x, Enemy::kAppearScale);
  EXPECT_FALSE(enemy.m_collider->enabled());
  Run(1.6f);
  EXPECT_FLOAT_EQ(enemy.transform().localScale().x, 1);
  EXPECT_TRUE(enemy.m_collider->enabled());
}

TEST_F(EnemyTest, NothingIsDamagedWhileTheGameIsPaused) {
  ScreenArea();
  Enemy& enemy = SpawnEnemy(EnemyPrototype(), {0, 7});
  // The enemy is brought inside before the pause. Outside the screen the hit would be ignored
  // anyway, and the test would prove nothing about pausing.
  enemy.transform().SetPosition({0, 4});
  Run(0.1f);
  Time::SetScale(0);
  enemy.DecreaHealth(30);
  EXPECT_EQ(enemy.health, 100);
  Time::SetScale(1);
}

// Quarters 1 and 2 are the upper and lower right, 3 and 4 the upper and lower left. The edges are
// uneven: x = 0 belongs to the left, and the dividing height lies above the middle, since y = 2 is
// still low and y = 3 is high. Each quarter then gets 50 random points, which must fall inside it
// and keep 0.5 from the side edges, so |x| is at most 2.3125.
TEST(EnemyRandomMoves, NeverAimAtTheQuarterTheEnemyIsIn) {
  struct Case {
    Vec2 at;
    int part;
  } cases[] = {{{1, 3}, 1}, {{1, 2}, 2}, {{0, 3}, 3}, {{-1, -4}, 4}};
  for (const Case& c : cases) EXPECT_EQ(ScreenPartOf(c.at), c.part);
  for (int part = 1; part <= 4; ++part)
    for (int i = 0; i < 50; ++i) {
      Vec2 p = RandomPointIn(part, 2.8125f);
      EXPECT_EQ(ScreenPartOf(p), part) << p.x << " " << p.y;
      EXPECT_LE(std::fabs(p.x), 2.8125f - 0.5f);
    }
}

}  // namespace
}  // namespace sw
