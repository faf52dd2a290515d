// The play scripts' pilot flies by touches alone: it moves out of an enemy shot's lane, and "immortal" keeps
// the ship's health full.
#include <gtest/gtest.h>

#include "platform/app/play_commands.hpp"
#include "platform/physics/body.hpp"
#include "player_fixture.hpp"

namespace sw {
namespace {

class PilotTest : public test::PlayerRigTest {
 protected:
  static std::string Pilot(const std::string& mode) { return (*PlayCommands::Find("pilot"))({mode}); }
};

TEST_F(PilotTest, ItSteersOutOfAShotsLaneByTouches) {
  PlayerClient& p = Player();
  p.transform().SetPosition({0, -2.6f});
  Object& shot = World::Get().Create("Shot");
  shot.SetTag("bullet_enemy");
  shot.transform().SetPosition({0, 0.5f});
  Body& body = shot.Add<Body>();
  body.SetGravityScale(0);
  body.SetVelocity({0, -3});  // coming straight down the ship's lane
  EXPECT_EQ(Pilot("on"), "");
  Frames(30);
  EXPECT_GT(std::fabs(p.transform().position().x), 0.5f);
  EXPECT_EQ(Pilot("off"), "");
  EXPECT_NE(Pilot("sideways"), "");
}

// An immortal pilot's ship shows full health after any hit, and even a hit above its full health does not end it.
TEST_F(PilotTest, ImmortalKeepsHealthFull) {
  PlayerClient& p = Player();
  EXPECT_EQ(Pilot("immortal"), "");
  p.DecreaHealth(60);
  Frames(1);
  EXPECT_GE(p.currentHealth, 100);
  EXPECT_FLOAT_EQ(p.percentHealth, 1);
  p.DecreaHealth(500);
  EXPECT_FALSE(p.is_died);
  Frames(1);
  EXPECT_GE(p.currentHealth, 100);
}

}  // namespace
}  // namespace sw
