// The run state starts from its built-in values, and setting the play mode always says so in the debug log.
#include <gtest/gtest.h>

#include "foundation/state/game_config.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/core/errors.hpp"

namespace sw {
namespace {

TEST(RunState, AFreshProcessStartsFromTheBuiltInValues) {
  EXPECT_EQ(StaticVariable::playmode(), PlayMode::CAMPAIGN_NORMAL);
  EXPECT_EQ(StaticVariable::LVL_PVP, 10);
  EXPECT_EQ(StaticVariable::TestMainShip, -1);
  EXPECT_EQ(StaticVariable::TestTinyShip, -1);
  EXPECT_FLOAT_EQ(StaticVariable::delayReady, 3.25f);
  EXPECT_FLOAT_EQ(GameConfig::IncreaseHealthHard, 3.0f);
  EXPECT_FLOAT_EQ(GameConfig::IncreaseHealthCrazy, 5.0f);
  EXPECT_EQ(GameConfig::DamageBulletEnemy[1], 60);
}

TEST(RunState, SettingThePlayModeLogsItsNameEvenWhenUnchanged) {
  SetDebugLog(true);
  testing::internal::CaptureStderr();
  StaticVariable::SetPlaymode(PlayMode::ARENA);
  StaticVariable::SetPlaymode(PlayMode::ARENA);
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(log, "PlayMode: ARENA\nPlayMode: ARENA\n");
  EXPECT_EQ(StaticVariable::playmode(), PlayMode::ARENA);
  EXPECT_EQ(PlayModeName(static_cast<PlayMode>(14)), "?");
}

}  // namespace
}  // namespace sw
