// Campaign boss 6 on its real content: the edges its returning missiles come from, the decoy's steering in a
// paused game, the head's salvo by difficulty, and the phases from the paths to the opened hull.
#include <gtest/gtest.h>

#include "battle/enemy/enemy_links.hpp"
#include "bosses/campaign/boss6/boss6_controller.hpp"
#include "bosses/campaign/boss6/boss6_missile_lines.hpp"
#include "bosses/campaign/boss6/boss6_weapons.hpp"
#include "foundation/state/static_variable.hpp"
#include "support/offscreen_runtime.hpp"

namespace sw {
namespace {

using Boss4::Manager::Boss6_Controller;

class Boss6 : public test::OffscreenRuntime {
 protected:
  void SetUp() override {
    OffscreenRuntime::SetUp();
    StaticVariable::Selected_Level = 38;
    StaticVariable::Choose_difficultly = 0;
  }
  void TearDown() override {
    EnemyLinks::Get() = {};
    StaticVariable::Selected_Level = 0;
    StaticVariable::Choose_difficultly = 0;
    Time::SetScale(1);
    Pool::DespawnAll();
  }
  void Seconds(float s) { Steps(static_cast<int>(s * 60.f + 0.5f)); }
  Boss6_Controller& Boss() {
    Object& boss = Template("Bosses/Boss6").Instantiate();
    boss.SetActive(true);
    Steps(1);
    return *Boss6_Controller::instance();
  }
  static int Active(const char* name) {
    int n = 0;
    World::Get().ForEachObject([&](Object& o) { n += o.activeInHierarchy() && o.name() == name; });
    return n;
  }
  static void Break(Component& part) {
    auto& health = part.Require<Boss4::Manager::Boss6_HealthManager>();
    health.DecreaHealth(health.health);
  }
};

// Every returning missile's line lies on an edge: x = +-5 within the height, or y = +-6 within the width.
TEST_F(Boss6, WarningLinesSitOnTheEdges) {
  for (int i = 0; i < 400; ++i) {
    const Vec2 p = Boss6_RepresentMissile::getRandomPos();
    const bool side = std::abs(std::abs(p.x) - 5) < 1e-5f && std::abs(p.y) <= 6;
    const bool topOrBottom = std::abs(std::abs(p.y) - 6) < 1e-5f && std::abs(p.x) <= 5;
    EXPECT_TRUE(side || topOrBottom) << p.x << ", " << p.y;
  }
}

// The decoy gains 0.2 a frame while it steers; a paused game holds it, and it hands over to one warning line.
TEST_F(Boss6, DecoyHoldsWhilePausedThenHandsOver) {
  Object& decoy = Pool::Spawn(Template("Bosses/Boss6Decoy"), {0, 2}, 0);
  auto& missile = decoy.Require<Boss6_RepresentMissile>();
  Steps(5);
  const float speed = missile.speed;
  EXPECT_NEAR(speed, 0.2f * 6, 1e-4f);
  Time::SetScale(0);
  Steps(30);
  EXPECT_FLOAT_EQ(missile.speed, speed);
  Time::SetScale(1);
  Seconds(0.5f + missile.decay + 0.1f);
  EXPECT_FALSE(decoy.activeInHierarchy());
  EXPECT_EQ(Active("Boss6OrientLine"), 1);
}

// The head fires 8, 10 or 12 missiles from each muzzle in a salvo; any other difficulty fires as normal.
TEST_F(Boss6, HeadSalvoByDifficulty) {
  for (auto [difficulty, perMuzzle] : {std::pair{0, 8}, {1, 10}, {2, 12}, {5, 8}}) {
    StaticVariable::Choose_difficultly = difficulty;
    Boss6_Controller& boss = Boss();
    boss.mainCannon->OnFireFirstState();
    Seconds(2.5f);
    EXPECT_EQ(Active("Boss6Missile"), 2 * perMuzzle) << "difficulty " << difficulty;
    boss.object().Destroy();
    Pool::DespawnAll();
    Steps(1);
  }
}

// Three breaks turn the boss about only at the next path; the head comes back whole; four more open the hull,
// whose break ends the boss, in whichever order the parts of each phase break.
TEST_F(Boss6, PhasesFollowTheBreaks) {
  enum Part { kHead, kAbove, kBelow, kTail, kLeft, kRight };
  struct Order {
    Part first[3], second[4];
  } orders[] = {{{kHead, kAbove, kBelow}, {kHead, kTail, kLeft, kRight}},
                {{kBelow, kAbove, kHead}, {kRight, kLeft, kTail, kHead}},
                {{kAbove, kHead, kBelow}, {kTail, kHead, kRight, kLeft}}};
  for (const Order& order : orders) {
    Boss6_Controller& boss = Boss();
    auto part = [&](Part p) -> Component& {
      switch (p) {
        case kHead:
          return *boss.mainCannon;
        case kAbove:
          return *boss.hoodCannonAbove;
        case kBelow:
          return *boss.hoodCannonBelow;
        case kTail:
          return *boss.tailCannon;
        case kLeft:
          return *boss.leftCannon;
        case kRight:
          break;
      }
      return *boss.rightCannon;
    };
    EXPECT_EQ(boss.mState, Boss6_Controller::STATE1);
    EXPECT_FALSE(boss.tailCannon->Require<Collider>().enabled());
    EXPECT_FALSE(boss.leftCannon->Require<Collider>().enabled());
    for (Part p : order.first) Break(part(p));
    EXPECT_FALSE(boss.mainCannon->enabled());
    Seconds(1);
    EXPECT_EQ(boss.mState, Boss6_Controller::STATE1) << "the turn waits for the next path";
    for (int s = 0; s < 40 && boss.mState == Boss6_Controller::STATE1; ++s) Seconds(1);
    ASSERT_EQ(boss.mState, Boss6_Controller::STATE2);
    auto& head = boss.mainCannon->Require<Boss4::Manager::Boss6_HealthManager>();
    EXPECT_TRUE(boss.mainCannon->enabled());
    EXPECT_EQ(head.health, head.BaseHealth);
    EXPECT_TRUE(boss.tailCannon->Require<Collider>().enabled());
    EXPECT_TRUE(boss.leftCannon->Require<Collider>().enabled());
    EXPECT_NEAR(boss.transform().rotation(), 180, 0.01f);
    for (int i = 0; i < 3; ++i) Break(part(order.second[i]));
    EXPECT_EQ(boss.mState, Boss6_Controller::STATE2);
    EXPECT_FALSE(boss.Require<Collider>().enabled());
    Break(part(order.second[3]));
    EXPECT_EQ(boss.mState, Boss6_Controller::FINAL);
    EXPECT_TRUE(boss.Require<Collider>().enabled());
    Break(boss);
    Seconds(10 * 0.3f + 1.5f + 0.2f);
    EXPECT_FALSE(boss.object().activeSelf()) << "after breaking part " << order.first[0] << " first";
    boss.object().Destroy();
    Pool::DespawnAll();
    Steps(1);
  }
}

}  // namespace
}  // namespace sw
