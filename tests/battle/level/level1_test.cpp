// Level 1 as it ships: its scene, rig and wave document run every wave to the victory, twice in one process. The
// ship stands still and is kept whole, since the enemies' fire would bring it down.
#include <gtest/gtest.h>

#include "../../support/offscreen_runtime.hpp"
#include "battle/level/level_manager.hpp"
#include "battle/player/player_client.hpp"
#include "foundation/sound/sound_controller.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/content/scenes.hpp"
#include "platform/core/errors.hpp"

namespace sw {
namespace {

class LevelOneTest : public test::OffscreenRuntime {
 protected:
  static constexpr int kFrameLimit = 60 * 240;

  // Frames until the level is won, or -1.
  int PlayToVictory() {
    StaticVariable::SetPlaymode(PlayMode::CAMPAIGN_NORMAL);
    StaticVariable::Selected_Level = 1;
    StaticVariable::Choose_difficultly = 0;
    Engine::prefs().SetInt("StatusUpgradeMainShip0", 1);
    Engine::prefs().SetInt("StatusUpgradeTiniShip0", 1);
    Engine::prefs().SetInt("traindone", 1);  // the first-level training waits for taps that this test does not make
    Scenes::Load("level1");
    Steps(2);
    EXPECT_TRUE(SoundController::instance) << "the battle's shot, coin and item sounds";
    for (int frame = 0; frame < kFrameLimit; ++frame) {
      LevelManager* level = LevelManager::instance.get();
      if (level && level->PassLevel) return frame;
      if (PlayerClient* ship = PlayerClient::instance.get()) ship->currentHealth = static_cast<int>(ship->StartHealth);
      Steps(1);
    }
    return -1;
  }
};

TEST_F(LevelOneTest, EveryWaveRunsToTheVictoryAndASecondBattleDoesTheSame) {
  int first = PlayToVictory();
  ASSERT_GT(first, 0);
  LevelManager& level = *LevelManager::instance;
  EXPECT_EQ(level.currentWave, static_cast<int>(level.waveLevel.waves.size()));
  EXPECT_GT(level.totalEnemyInGame, 50);
  Shot("level1_end");
  int second = PlayToVictory();
  EXPECT_GT(second, 0);
  EXPECT_EQ(ErrorCount(), 0);
}

}  // namespace
}  // namespace sw
