// Campaign boss 5 on its real content: its part health and the body's tilt, its phases from the entry through
// both re-entries and the laser sweep to its death, and its projectiles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../../../battle/battle_fixture.hpp"
#include "battle/enemy/enemy_links.hpp"
#include "bosses/campaign/boss5/boss5_cannons.hpp"
#include "bosses/campaign/boss5/boss5_controller.hpp"
#include "bosses/campaign/boss5/boss5_health_manager.hpp"
#include "bosses/campaign/boss5/boss5_main_weapons.hpp"
#include "bosses/campaign/boss5/boss5_projectiles.hpp"
#include "foundation/state/static_variable.hpp"
#include "support/offscreen_runtime.hpp"

namespace sw::Boss4::Manager {
namespace {

class Boss5 : public test::OffscreenRuntime {
 protected:
  void SetUp() override {
    OffscreenRuntime::SetUp();
    StaticVariable::Selected_Level = 28;  // no cut on normal
    StaticVariable::Choose_difficultly = 0;
    auto& links = EnemyLinks::Get();
    links.removeTarget = [this](Transform& t) { removed.push_back(t.object().name()); };
    links.addScore = [this](int points) { score += points; };
    links.countKill = [this] { ++kills; };
    links.spawnGold = [this](Vec2, int, int, int) { ++golds; };
    links.player = [this] { return ship.get(); };
  }
  void TearDown() override {
    EnemyLinks::Get() = {};
    StaticVariable::Selected_Level = 0;
    StaticVariable::Choose_difficultly = 0;
    Time::SetScale(1);
    Pool::DespawnAll();
  }
  void Seconds(float s) { Steps(static_cast<int>(s * 60.f + 0.5f)); }
  Object& Boss() {
    Object& boss = Template("Bosses/Boss5").Instantiate();
    boss.SetActive(true);
    return boss;
  }
  static Boss5_HealthManager& Health(Object& boss, const char* path) {
    return boss.transform().Find(path)->object().Require<Boss5_HealthManager>();
  }
  static void Break(Boss5_HealthManager& part) { part.DecreaHealth(part.health); }
  static int Active(const char* name) {
    int n = 0;
    for (Scene* scene : {&World::Get().activeScene(), &World::Get().poolScene()})
      for (Object* o : scene->roots()) n += o->name() == name && o->activeSelf();
    return n;
  }
  test::FakeShip& Ship(Vec2 at) {
    Object& o = World::Get().Create("Player");
    o.SetTag("Player");
    o.SetLayer(Physics::layers().IndexOf("Player"));
    o.transform().SetPosition(at);
    o.Add<CircleCollider>().radius = 0.3f;
    ship = o.Add<test::FakeShip>();
    return *ship;
  }

  std::vector<std::string> removed;
  int score = 0, kills = 0, golds = 0;
  Ref<test::FakeShip> ship;
};

struct Reports : IBoss4 {
  int stopped = 0, destroyed = 0;
  void OnDestroyWeapon() override { ++destroyed; }
  void OnFire() override {}
  void OnStopFire() override { ++stopped; }
};

// A part takes no damage until its weapon opens it. Its break kicks the body 1 unit toward the middle with a
// 7 degree turn (from x = 0 it goes to the left), reports at once, and again only when the body is back where it
// was, 1.7 s later; the resting angle of the side states comes back too.
TEST_F(Boss5, ABreakTiltsTheBodyTowardTheMiddleAndReportsTwice) {
  struct Case {
    Vec2 at;
    float angle, kicked;
  } cases[] = {{{-2.2f, 3}, 10, 3}, {{2.2f, 3}, 350, 357}, {{0, 3.5f}, 0, 7}};
  for (const Case& c : cases) {
    Object& body = World::Get().Create("Body");
    body.transform().SetPose(c.at, c.angle);
    Object& o = World::Get().Create("Part", &body.transform());
    o.SetActive(false);
    Object& bar = World::Get().Create("Bar", &o.transform());
    World::Get().Create("Fill", &World::Get().Create("Back", &bar.transform()).transform());
    Boss5_HealthManager& part = o.Add<Boss5_HealthManager>();
    part.healthbar = Ref<Transform>(&bar.transform());
    part.mainBossTransform = Ref<Transform>(&body.transform());
    part.BaseHealth = 100;
    bar.SetActive(false);
    o.SetActive(true);
    Reports reports;
    part.registerListener(&reports);

    part.DecreaHealth(40);
    EXPECT_EQ(part.health, 100);
    EXPECT_FALSE(bar.activeSelf());
    part.isHurt = true;  // as the weapon does when it first fires
    part.DecreaHealth(99);
    EXPECT_EQ(reports.stopped, 0);
    part.DecreaHealth(1);
    part.DecreaHealth(1);
    EXPECT_EQ(reports.stopped, 1);
    Seconds(0.7f);
    const float toMiddle = c.at.x < 0 ? 1.f : -1.f;
    EXPECT_NEAR(body.transform().position().x, c.at.x + toMiddle, 0.01f);
    EXPECT_NEAR(body.transform().rotation(), c.kicked, 0.3f);
    EXPECT_EQ(reports.destroyed, 0);
    Seconds(1.05f);
    EXPECT_EQ(reports.destroyed, 1);
    EXPECT_NEAR(body.transform().position().x, c.at.x, 0.01f);
    EXPECT_NEAR(std::fmod(body.transform().rotation() + 360, 360), c.angle, 0.05f);
  }
}

// In the first state a loss's kick holds the sway: the body goes toward the middle and back by the kick alone,
// and sways again only once it is back.
TEST_F(Boss5, ALossHoldsTheSwayUntilTheBodyIsBack) {
  Object& boss = Boss();
  Transform& t = boss.transform();
  Boss5_HealthManager& cannon = Health(boss, "Container/MainCannon");
  Seconds(2 + 6.5f / 1.5f + 0.2f);
  ASSERT_TRUE(cannon.isHurt);
  const float x = t.position().x;
  const float toMiddle = x < 0 ? 1.f : -1.f;
  Break(cannon);
  Seconds(0.7f);
  EXPECT_NEAR(t.position().x, x + toMiddle, 0.01f);
  Seconds(1.05f);
  EXPECT_NEAR(t.position().x, x, 0.01f);
  Seconds(1);
  EXPECT_GT(std::fabs(t.position().x - x), 0.05f);
}

// From the entry to the death: it comes down to y 3.5 and opens its first-state parts; three losses there send it
// out by the left only when the third one's report comes back; it returns on the left turned 10 degrees with its
// right-hand parts open and its right gun block alive again at 125 %, the main cannon now a laser that cannot be
// hurt; then from the right turned -10 degrees with the left-hand parts; after their losses it sweeps and only at
// (0, 3) can its body be hit, dropping gold as it loses health, and it dies in blasts, leaves the target list and
// pays 500 once.
TEST_F(Boss5, GoesThroughEveryPhaseToItsDeath) {
  Object& boss = Boss();
  Boss5_Controller& b = boss.Require<Boss5_Controller>();
  Transform& t = boss.transform();
  Steps(1);
  EXPECT_NEAR(t.position().y, 10, 0.01f);
  EXPECT_EQ(b.mState, Boss5_Controller::State::STATE1);
  Boss5_HealthManager& cannon = Health(boss, "Container/MainCannon");
  Boss5_HealthManager& gunL = Health(boss, "Container/SmallGunL");
  Boss5_HealthManager& gunR = Health(boss, "Container/SmallGunR");
  EXPECT_FALSE(cannon.isHurt);
  Seconds(2 + 6.5f / 1.5f + 0.2f);
  EXPECT_NEAR(t.position().y, 3.5f, 0.01f);
  EXPECT_TRUE(cannon.isHurt && gunL.isHurt && gunR.isHurt);
  EXPECT_FALSE(Health(boss, "Container/ArmR").isHurt);
  Seconds(1.1f);
  EXPECT_GE(Active("Boss5Missile"), 3);

  Break(cannon);
  Seconds(1.8f);
  Break(gunL);
  Seconds(1.8f);
  Break(gunR);
  Seconds(1.6f);
  EXPECT_EQ(b.mState, Boss5_Controller::State::STATE1);  // the third report is not back yet
  Seconds(0.2f);
  EXPECT_EQ(b.mState, Boss5_Controller::State::STATE2);
  Seconds(12);
  EXPECT_NEAR(t.position().x, -2.2f, 0.01f);
  EXPECT_NEAR(t.position().y, 3, 0.01f);
  EXPECT_NEAR(t.rotation(), 10, 0.05f);
  Boss5_HealthManager& armR = Health(boss, "Container/ArmR");
  Boss5_HealthManager& wingR = Health(boss, "Container/WingR");
  EXPECT_TRUE(armR.Require<Boss5_CannonAirm>().enabled());
  EXPECT_TRUE(armR.isHurt && wingR.isHurt && gunR.isHurt);
  EXPECT_FALSE(Health(boss, "Container/ArmL").isHurt || gunL.isHurt || cannon.isHurt);
  EXPECT_EQ(gunR.health, RoundToInt(static_cast<float>(gunR.BaseHealth) * 1.25f));
  EXPECT_EQ(cannon.Require<Boss5_MainCannon>().state, 2);

  for (Boss5_HealthManager* part : {&armR, &wingR, &gunR}) {
    Break(*part);
    Seconds(1.8f);
  }
  EXPECT_EQ(b.mState, Boss5_Controller::State::STATE3);
  Seconds(16);
  EXPECT_NEAR(t.position().x, 2.2f, 0.01f);
  EXPECT_NEAR(t.rotation(), 350, 0.05f);
  Boss5_HealthManager& armL = Health(boss, "Container/ArmL");
  Boss5_HealthManager& wingL = Health(boss, "Container/WingL");
  EXPECT_TRUE(armL.isHurt && wingL.isHurt && gunL.isHurt);
  for (Boss5_HealthManager* part : {&armL, &wingL, &gunL}) {
    Break(*part);
    Seconds(1.8f);
  }
  EXPECT_EQ(b.mState, Boss5_Controller::State::NONE);
  Collider& hull = boss.Require<Collider>();
  Seconds(3.5f + 3.5f + 4.5f + 4.5f + 2.8f);
  EXPECT_FALSE(hull.enabled());
  Seconds(0.4f);
  EXPECT_TRUE(hull.enabled());
  EXPECT_NEAR(t.position().y, 3, 0.01f);

  Boss5_HealthManager& body = boss.Require<Boss5_HealthManager>();
  body.DecreaHealth(body.BaseHealth / 2);
  Seconds(0.25f);
  EXPECT_EQ(golds, 40);
  Break(body);
  EXPECT_FALSE(body.isHurt);
  Seconds(1.8f);  // back from the tilt of its own break
  EXPECT_EQ(score, 500);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(removed, std::vector<std::string>{"Boss5"});
  EXPECT_TRUE(boss.activeSelf());
  Seconds(10 * 0.3f + 1.5f - 1.8f + 0.1f);
  EXPECT_FALSE(boss.activeSelf());
  EXPECT_EQ(score, 500);
}

// Whatever the order of each state's three losses, the boss leaves and comes back for the next state, opens its
// body after the last, and dies paying 500 once.
TEST_F(Boss5, EndsWellWhateverTheBreakOrder) {
  using State = Boss5_Controller::State;
  struct Order {
    const char* first[3];
    const char* second[3];
    const char* third[3];
  } orders[] = {
      {{"SmallGunR", "SmallGunL", "MainCannon"}, {"SmallGunR", "WingR", "ArmR"}, {"SmallGunL", "WingL", "ArmL"}},
      {{"SmallGunL", "MainCannon", "SmallGunR"}, {"WingR", "SmallGunR", "ArmR"}, {"WingL", "ArmL", "SmallGunL"}},
  };
  for (const Order& order : orders) {
    Object& boss = Boss();
    Boss5_Controller& b = boss.Require<Boss5_Controller>();
    const int scoreBefore = score, killsBefore = kills;
    auto lose = [&](const char* const(&parts)[3]) {
      for (const char* part : parts) {
        Boss5_HealthManager& health = Health(boss, (std::string("Container/") + part).c_str());
        EXPECT_TRUE(health.isHurt) << part << " is open";
        Break(health);
        Seconds(1.8f);
      }
    };
    Seconds(2 + 6.5f / 1.5f + 0.2f);
    lose(order.first);
    EXPECT_EQ(b.mState, State::STATE2);
    Seconds(12);
    lose(order.second);
    EXPECT_EQ(b.mState, State::STATE3);
    Seconds(16);
    lose(order.third);
    EXPECT_EQ(b.mState, State::NONE);
    Seconds(3.5f + 3.5f + 4.5f + 4.5f + 2.8f + 0.4f);
    ASSERT_TRUE(boss.Require<Collider>().enabled()) << "after " << order.first[0] << " first";
    Break(boss.Require<Boss5_HealthManager>());
    Seconds(10 * 0.3f + 1.5f + 0.1f);
    EXPECT_FALSE(boss.activeSelf());
    EXPECT_EQ(score - scoreBefore, 500);
    EXPECT_EQ(kills - killsBefore, 1);
    boss.Destroy();
    Pool::DespawnAll();
    Steps(1);
  }
}

// Losses close together: a later tilt cancels the return of an earlier one, so only the last loss's report comes
// back, yet all three count and the state still changes, in any order of the first state's parts.
TEST_F(Boss5, CloseLossesStillChangeTheState) {
  Object& boss = Boss();
  Boss5_Controller& b = boss.Require<Boss5_Controller>();
  Seconds(2 + 6.5f / 1.5f + 0.2f);
  Break(Health(boss, "Container/SmallGunR"));
  Break(Health(boss, "Container/MainCannon"));
  Seconds(0.5f);
  Break(Health(boss, "Container/SmallGunL"));
  EXPECT_EQ(b.countState, 3);
  Seconds(1.65f);
  EXPECT_EQ(b.mState, Boss5_Controller::State::STATE1);
  Seconds(0.1f);
  EXPECT_EQ(b.mState, Boss5_Controller::State::STATE2);
  EXPECT_EQ(b.countState, 0);
}

// The right arm cannon's first burst comes 3 s after it opens: five shots 0.3 s apart on normal, seven 0.16 s apart
// on crazy.
TEST_F(Boss5, TheRightArmBurstsByDifficulty) {
  struct Case {
    int difficulty, shots;
    float gap;
  } cases[] = {{0, 5, 0.3f}, {2, 7, 0.16f}};
  for (const Case& c : cases) {
    StaticVariable::Choose_difficultly = c.difficulty;
    Object& boss = Boss();
    Seconds(2 + 6.5f / 1.5f + 0.2f);
    for (const char* part : {"Container/MainCannon", "Container/SmallGunL", "Container/SmallGunR"}) {
      Break(Health(boss, part));
      Seconds(1.8f);
    }
    Boss5_HealthManager& arm = Health(boss, "Container/ArmR");
    for (int i = 0; i < 60 * 15 && !arm.isHurt; ++i) Steps(1);
    ASSERT_TRUE(arm.isHurt);
    Seconds(2.95f);
    EXPECT_EQ(Active("Boss5Bolt"), 0);
    Seconds(0.1f);
    EXPECT_EQ(Active("Boss5Bolt"), 1);
    Seconds(c.gap * static_cast<float>(c.shots - 1));
    EXPECT_EQ(Active("Boss5Bolt"), c.shots) << "on " << c.difficulty;
    Seconds(c.gap * 2);
    EXPECT_EQ(Active("Boss5Bolt"), c.shots);
    boss.Destroy();
    Steps(1);
    Pool::DespawnAll();
  }
}

// The thrown bullet hurts the ship for 22 and vanishes 0.3 s later without turning; untouched it is thrown twice
// and goes after two throws and 0.3 s. The bouncing ball comes back up from the bottom of its box, and a ball put
// away between a bounce and the guard's end bounces again when it is used next.
TEST_F(Boss5, ProjectilesThrowTurnAndBounce) {
  test::FakeShip& player = Ship({0, -3});
  const Template small("Bosses/Boss5SmallBullet");
  Object& hit = Pool::Spawn(small, {0, -2.6f}, 0);
  const float angle = hit.transform().rotation();
  Seconds(0.2f);
  ASSERT_EQ(player.hits, std::vector<int>{22});
  Seconds(0.25f);
  EXPECT_FALSE(Pool::IsSpawned(hit));
  EXPECT_FLOAT_EQ(hit.transform().rotation(), angle);

  player.object().transform().SetPosition({5, 5});
  const float life = hit.Require<Bullet_boss5_small>().lifeTime;
  Object& miss = Pool::Spawn(small, {-1, 3}, 0);
  Seconds(2 * life + 0.2f);
  EXPECT_TRUE(Pool::IsSpawned(miss));
  Seconds(0.2f);
  EXPECT_FALSE(Pool::IsSpawned(miss));

  const Template ball("Bosses/Boss5Bouncer");
  Object& b = Pool::Spawn(ball, {0, 3}, 0);
  Seconds(8.2f / 3);  // down to y = -5.2
  EXPECT_GT(b.Require<Body>().velocity().y, 0);
  EXPECT_TRUE(b.Require<Bullet_boss5_CannonWing>().iCheck);
  Pool::Despawn(b);
  Object& again = Pool::Spawn(ball, {0, 4.95f}, 180);  // flying up into the top wall
  EXPECT_FALSE(again.Require<Bullet_boss5_CannonWing>().iCheck);
  Seconds(0.1f);
  EXPECT_LT(again.Require<Body>().velocity().y, 0);
}

// A broken part's fire lights at its own size and takes the size of the part's 0.8-scaled picture a frame later,
// also in the endless run's holder, where the boss sits a level deeper than its template's root.
TEST_F(Boss5, ABrokenPartsFireTakesItsPicturesScaleAFrameAfterItLights) {
  Object& holder = Template("Bosses/EndlessBoss5").Instantiate();
  holder.transform().child(0).object().SetActive(true);
  for (const char* part : {"SmallGunL", "SmallGunR", "ArmL", "ArmR", "WingL", "WingR"}) {
    const std::string at = std::string("Boss/Container/") + part;
    Boss5_HealthManager& health = Health(holder, at.c_str());
    const Transform& fire = health._burnEffect->transform();
    health.isHurt = true;
    Break(health);
    ASSERT_TRUE(fire.object().activeInHierarchy()) << part;
    EXPECT_EQ(fire.localScale(), (Vec2{1, 1})) << part;
    Steps(1);
    EXPECT_EQ(fire.localScale(), holder.transform().Find(at + "/Art")->localScale()) << part;
    EXPECT_FLOAT_EQ(fire.localScale().x, 0.8f) << part;
  }
}

}  // namespace
}  // namespace sw::Boss4::Manager
