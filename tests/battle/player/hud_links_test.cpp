// The battle scenes as they ship link the steering to their HUD: the pause button that some modes hide, and the
// HUD's touch receiver, which is off while the finger steers and on again once it lifts.
#include <gtest/gtest.h>

#include "../../support/offscreen_runtime.hpp"
#include "battle/player/player_touch_control.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/content/scenes.hpp"
#include "platform/core/errors.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"

namespace sw {
namespace {

class HudLinks : public test::OffscreenRuntime {
 protected:
  void SetUp() override {
    OffscreenRuntime::SetUp();
    Engine::prefs().SetInt("traindone", 1);  // level 1's training would lock the steering
    StaticVariable::Selected_Level = 2;
  }
  void TearDown() override { StaticVariable::SetPlaymode(PlayMode::CAMPAIGN_NORMAL); }

  static Object& Hud() {
    Object* battle = World::Get().FindRoot("Battle");
    EXPECT_NE(battle, nullptr);
    return battle->transform().Find("Hud")->object();
  }
};

TEST_F(HudLinks, EveryKindOfBattleSceneLinksThePauseButtonAndTheHudReceiver) {
  struct Case {
    const char* scene;
    PlayMode mode;
    int level;
  } cases[] = {{"level1", PlayMode::CAMPAIGN_NORMAL, 1},
               {"level2", PlayMode::CAMPAIGN_NORMAL, 2},
               {"levelEndless", PlayMode::ENDLESS, 2},
               {"Onboarding", PlayMode::ONBOARDING, 1},
               {"boss1_test", PlayMode::CAMPAIGN_NORMAL, 5}};
  for (const Case& c : cases) {
    StaticVariable::SetPlaymode(c.mode);
    StaticVariable::Selected_Level = c.level;
    Scenes::Load(c.scene);
    Steps(2);
    PlayerTouchControl* steering = PlayerTouchControl::instance.get();
    ASSERT_NE(steering, nullptr) << c.scene;
    Object& hud = Hud();
    EXPECT_EQ(steering->bt_pause.get(), &hud.transform().Find("TopBar/btnPause")->object()) << c.scene;
    EXPECT_EQ(steering->graphicRaycaster.get(), hud.Get<Canvas>()) << c.scene;
  }
  EXPECT_EQ(ErrorCount(), 0);
}

// The pause button shows in a campaign; the HUD takes no touch while the finger is down, and takes touches
// again once it lifts and time slows.
TEST_F(HudLinks, TheHudTakesTouchesOnlyWhileTheFingerIsLifted) {
  StaticVariable::SetPlaymode(PlayMode::CAMPAIGN_NORMAL);
  Scenes::Load("level2");
  Steps(150);  // past the entry, which hands the steering to the player
  PlayerTouchControl& steering = *PlayerTouchControl::instance;
  ASSERT_TRUE(steering.enabled());
  EXPECT_TRUE(steering.bt_pause->activeInHierarchy());
  Canvas& hud = *steering.graphicRaycaster;
  const float seconds = 20 * Time::kFrameSeconds;
  Input::InjectDrag(EventSystem::view().WorldToScreen({0, -1}), EventSystem::view().WorldToScreen({1, 0}), seconds);
  Steps(10);
  EXPECT_FALSE(hud.receivesInput);
  Steps(15);
  EXPECT_TRUE(hud.receivesInput);
  EXPECT_LT(Time::scale(), 1);
  EXPECT_EQ(ErrorCount(), 0);
}

}  // namespace
}  // namespace sw
