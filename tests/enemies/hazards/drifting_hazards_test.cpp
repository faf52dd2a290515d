// Meteors of the real content take a share of their health by their size and spin with the time scale; debris
// crosses the screen from the side it starts on to the other and goes back to the pool.
#include "enemies/hazards/drifting_hazards.hpp"

#include <gtest/gtest.h>

#include "../ground/ground_fixture.hpp"

namespace sw {
namespace {

class Drifting : public test::GroundFixture {};

TEST_F(Drifting, AMeteorsHealthAndBarFollowItsSize) {
  GeneralData::BaseHealthEnemy = 1000;
  for (int i = 0; i < 5; ++i) {
    Object& o = Pool::Spawn(Template("Enemies/Meteor"), {0, 7}, 0);
    Enemy& enemy = o.Require<Enemy>();
    int full = enemy.health;  // what the Enemy computed on enable
    Steps(2);
    Meteor& m = o.Require<Meteor>();
    EXPECT_GE(m.random_Size, 0.2f);
    EXPECT_LE(m.random_Size, 0.6f);
    EXPECT_EQ(enemy.health, RoundToInt(m.random_Size * static_cast<float>(full)));
    EXPECT_FLOAT_EQ(enemy.StartHealth, static_cast<float>(enemy.health));
    EXPECT_FLOAT_EQ(o.transform().localScale().x, m.random_Size);
    Pool::Despawn(o);
  }
}

TEST_F(Drifting, SpinStopsWhileTheGameIsPaused) {
  Object& o = Pool::Spawn(Template("Enemies/Meteor"), {0, 7}, 0);
  Steps(3);
  Transform& rock = *o.Require<Meteor>().m_sprite;
  Time::SetScale(0);
  float r = rock.rotation();
  Steps(10);
  EXPECT_FLOAT_EQ(rock.rotation(), r);
  Time::SetScale(1);
}

TEST_F(Drifting, GarbageCrossesFromItsOwnSideToTheOther) {
  GeneralData::ScreenRangeX = 2.8f;
  GeneralData::ScreenRangeY = 5;
  for (float side : {-1.f, 1.f}) {
    Object& o = Pool::Spawn(Template("Hazards/SpaceGarbage"), {side, 0}, 0);
    Steps(2);
    EXPECT_NEAR(o.transform().position().x, side < 0 ? -4.8f : 4.8f, 0.1f);  // just outside, and on its way
    int looks = 0;
    Transform& content = *o.Require<SpaceGarbage>().contentTypeGarbage;
    for (int i = 0; i < content.childCount(); ++i) looks += content.child(i).object().activeSelf();
    EXPECT_EQ(looks, 1);
    Vec2 target = o.Require<SpaceGarbage>().targetPos;
    EXPECT_FLOAT_EQ(target.x, side < 0 ? 4.8f : -4.8f);
    int frames = 0;
    while (o.activeSelf() && frames < 60 * 12) ++frames, Steps(1);
    EXPECT_FALSE(o.activeSelf());  // back in the pool past the far edge
  }
}

}  // namespace
}  // namespace sw
