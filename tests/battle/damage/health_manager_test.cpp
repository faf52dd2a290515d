// The damage contract's base: it only hands a hit to its listeners.
#include "battle/damage/health_manager.hpp"

#include <gtest/gtest.h>

#include "platform/core/world.hpp"
namespace sw {
namespace {

TEST(HealthManager, TheBaseForwardsEveryHitToItsListenersInOrderAndKeepsItsHealth) {
  Object& part = World::Get().Create("Part");
  auto& hm = part.Add<HealthManager>();
  hm.DecreaHealth(40);  // nobody listens: nothing happens
  EXPECT_EQ(hm.health, 100);

  Object& boss = World::Get().Create("Boss");
  std::vector<std::string> heard;
  hm.onHitBullet.Add(boss, [&](int d) { heard.push_back("first " + std::to_string(d)); });
  hm.onHitBullet.Add(boss, [&](int d) { heard.push_back("second " + std::to_string(d)); });
  hm.DecreaHealth(25);
  hm.DecreaHealth(0);  // passed on as it is
  EXPECT_EQ(heard, (std::vector<std::string>{"first 25", "second 25", "first 0", "second 0"}));
  EXPECT_EQ(hm.health, 100);

  boss.Destroy();
  World::Get().Frame();
  hm.DecreaHealth(5);  // a listener's owner that is gone hears nothing
  EXPECT_EQ(heard.size(), 4u);
}

TEST(HealthBar, TheFillIsTheRootsGrandchildAndScalesByTheHealthLeft) {
  World& world = World::Get();
  Object& root = world.Create("healthbar");
  Object& back = world.Create("Back", &root.transform());
  Object& fill = world.Create("Fill", &back.transform());
  EXPECT_EQ(HealthBar::FillOf(root.transform()), &fill.transform());
  EXPECT_EQ(HealthBar::FillOf(fill.transform()), nullptr);
  root.SetActive(false);
  HealthBar::Show(root.transform(), &fill.transform(), 30, 120);
  EXPECT_TRUE(root.activeSelf());
  EXPECT_FLOAT_EQ(fill.transform().localScale().x, 0.25f);
  root.transform().SetRotation(40);
  HealthBar::KeepUpright(root.transform());
  EXPECT_FLOAT_EQ(root.transform().rotation(), 0);
}

}  // namespace
}  // namespace sw
