// What every test of this program may change, put back when it ends, so that the tests pass together in one
// process as they do alone: the fixtures build their battles straight in the world, and set the run state, the
// clock and the physics that the enemies read.
#include <gtest/gtest.h>

#include "../battle/battle_fixture.hpp"
#include "battle/enemy/enemy_links.hpp"
#include "foundation/data/general_data.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/content/pool.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/physics.hpp"

namespace sw {
namespace {

constexpr float kPhysicsStep = 0.02f;  // seconds, the engine's own

class BetweenTests : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    World::Get().Shutdown();
    EnemyLinks::Get() = {};
    test::Notes().clear();
    GeneralData::instance = {};
    GeneralData::BaseHealthEnemy = 0;
    GeneralData::ScreenRangeX = GeneralData::ScreenRangeY = 0;
    StaticVariable::Choose_difficultly = 0;
    StaticVariable::Selected_Level = 0;
    if (StaticVariable::playmode() != PlayMode::CAMPAIGN_NORMAL) StaticVariable::SetPlaymode(PlayMode::CAMPAIGN_NORMAL);
    Time::SetScale(1);
    Time::SetPhysicsStep(kPhysicsStep);
    Physics::SetGravity(BodyState::kDefaultGravity);
  }
};

// Appended before the first test runs; gtest owns the listener from then on.
const bool kInstalled = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new BetweenTests);
  return true;
}();

}  // namespace
}  // namespace sw
