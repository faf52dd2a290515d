// The first-level training: when it arms, its three steps with the touch lock and the hand, and the ways it
// ends for good.
#include "modes/tutorials/training.hpp"

#include <gtest/gtest.h>

#include "../../foundation/state/engine_fixture.hpp"
#include "battle/flow/end_game_links.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/animation/animations.hpp"
#include "platform/engine.hpp"

namespace sw {
namespace {

// Builds a small battle scene with a hand, two skill buttons, a pause button and a touch lock.
// Build() activates it, after which the tests drive it through the EndGameLinks hooks, taps and
// button clicks.
class TrainingTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Input::Install();
    Animations::AddController("handtest",
                              "<controller default=\"Hand_Move\"><state name=\"Hand_Move\"/>"
                              "<state name=\"Hand_Click\"/></controller>",
                              "handtest.controller.xml");
  }
  void TearDown() override {
    // The arming test destroys its own trees and leaves root null, so there may be nothing to
    // remove.
    if (root) {
      root->Destroy();
      World::Get().Frame();
    }
    // Both statics outlive the test and decide whether a training arms, so they go back to a state
    // in which it can.
    StaticVariable::Choose_difficultly = 0;
    StaticVariable::SetPlaymode(PlayMode::CAMPAIGN_NORMAL);
    EngineFixture::TearDown();
  }
  Object& Make(const std::string& name, bool active = true) {
    Object& o = World::Get().Create(name, &root->transform());
    o.SetActive(active);
    return o;
  }
  // Stored progress, difficulty and play mode must be set before this call, because the training
  // decides whether to arm as the tree comes alive. The references are filled in while the root is
  // still inactive.
  void Build() {
    root = &World::Get().Create("Battle", nullptr);
    root->SetActive(false);
    training = &root->Add<Training>();
    Object& hand = Make("Hand", false);
    hand.Add<Animator>().SetController("handtest");
    training->Hand = Ref<Transform>(hand.transform());
    shield = &Make("Shield").Add<Button>();
    // The one unit of height between the buttons matters: at -4 the hand hangs below the shield,
    // at -5 it has to be flipped above the bomb.
    shield->transform().SetPosition({-2, -4});
    bomb = &Make("Bomb").Add<Button>();
    bomb->transform().SetPosition({-2, -5});
    pause = &Make("Pause").Add<Button>();
    training->pos_Shield = Ref<Transform>(shield->transform());
    training->pos_Bomb = Ref<Transform>(bomb->transform());
    training->bt_pause = Ref<Button>(*pause);
    lock = &Make("Lock", false);
    training->LockCanvas = Ref<Object>(*lock);
    root->SetActive(true);
    World::Get().Frame();
  }
  void Run(float seconds) {
    // Measures real time, unlike game time, so the waits below hold at whatever time scale the
    // training sets.
    double end = Time::unscaledTime() + seconds;
    while (Time::unscaledTime() < end - 1e-6) World::Get().Frame();
  }
  // Press and release are fed in separate frames so that each is seen on its own. A tap therefore
  // also moves the clock on by two frames.
  void Tap() {
    InputEvent down;
    down.kind = InputEvent::Kind::FingerDown;
    down.position = {540, 1500};
    Input::Feed(down);
    World::Get().Frame();
    InputEvent up = down;
    up.kind = InputEvent::Kind::FingerUp;
    Input::Feed(up);
    World::Get().Frame();
  }
  Object& hand() const { return training->Hand->object(); }
  bool handPlays(const char* state) const { return training->Hand_Animator->IsName(state); }

  Object* root = nullptr;
  Training* training = nullptr;
  Button *shield = nullptr, *bomb = nullptr, *pause = nullptr;
  Object* lock = nullptr;
};

TEST_F(TrainingTest, ArmsOnlyOnceOnNormalOutsideTheTeamCampaign) {
  struct Case {
    int done, difficulty;
    PlayMode mode;
    bool armed;
  };
  // Only the first row arms. The others each break a condition: already done, a higher difficulty
  // with its matching mode, or the team campaign at normal difficulty.
  const Case cases[] = {{0, 0, PlayMode::CAMPAIGN_NORMAL, true},
                        {1, 0, PlayMode::CAMPAIGN_NORMAL, false},
                        {0, 1, PlayMode::CAMPAIGN_HARD, false},
                        {0, 2, PlayMode::CAMPAIGN_CRAZY, false},
                        {0, 0, PlayMode::CAMPAIGN_TEAM, false}};
  for (const Case& c : cases) {
    prefs.SetInt(Training::kDoneKey, c.done);
    StaticVariable::Choose_difficultly = c.difficulty;
    StaticVariable::SetPlaymode(c.mode);
    Build();
    // The message prints the two figures side by side, so "10" is a finished training at
    // difficulty 0.
    EXPECT_EQ(Training::Running(), c.armed) << c.done << c.difficulty;
    EXPECT_EQ(EndGameLinks::trainingRunning(), c.armed);
    EXPECT_EQ(shield->interactable, !c.armed) << "an armed training starts the buttons unusable";
    root->Destroy();
    World::Get().Frame();
    // Keeps TearDown() from destroying the same tree twice.
    root = nullptr;
    EXPECT_FALSE(Training::Running()) << "gone with its scene";
  }
}

TEST_F(TrainingTest, StepsTeachSteeringThenTheShieldThenTheBomb) {
  Build();
  EndGameLinks::startTraining();
  EXPECT_FALSE(pause->interactable);
  // Stops just short of the 1.5 s mark; the next 0.1 s cross it.
  Run(1.45f);
  EXPECT_FALSE(lock->activeSelf());
  Run(0.1f);
  EXPECT_TRUE(lock->activeSelf()) << "step 1 locks touch after 1.5 s";
  EXPECT_TRUE(hand().activeSelf());
  EXPECT_TRUE(handPlays("Hand_Move"));
  Tap();
  EXPECT_FALSE(lock->activeSelf());
  EXPECT_FALSE(hand().activeSelf());
  // The shield step is due about 4 s after the tap: nothing yet at 3.9 s, locked by 4.05 s.
  Run(3.9f);
  EXPECT_FALSE(shield->interactable) << "no shield before the free one";
  Run(0.15f);
  EXPECT_TRUE(lock->activeSelf());
  EXPECT_TRUE(shield->interactable);
  // The lock comes first and the hand follows within the next second.
  EXPECT_FALSE(hand().activeSelf());
  Run(1.0f);
  EXPECT_TRUE(hand().activeSelf());
  EXPECT_TRUE(handPlays("Hand_Click"));
  EXPECT_EQ(hand().transform().position(), shield->transform().position());
  EXPECT_GT(hand().transform().localScale().y, 0) << "the hand hangs below the shield button";
  // Invokes the handler directly, since a touch would have to pass the lock. The click releases
  // the lock and takes the shield away again.
  shield->onClick.Invoke();
  EXPECT_FALSE(lock->activeSelf());
  EXPECT_FALSE(shield->interactable);
  // Long enough for both the wait before the bomb step and the later arrival of its hand.
  Run(5.05f);
  EXPECT_TRUE(lock->activeSelf());
  EXPECT_TRUE(bomb->interactable);
  EXPECT_EQ(hand().transform().position(), bomb->transform().position());
  EXPECT_LT(hand().transform().localScale().y, 0) << "at the bottom edge the hand points down from above";
  // The last click stores the training as done and gives the pause button back.
  bomb->onClick.Invoke();
  EXPECT_EQ(prefs.GetInt(Training::kDoneKey), 1);
  EXPECT_FALSE(Training::Running());
  EXPECT_TRUE(pause->interactable);
  EXPECT_FALSE(lock->activeSelf());
  EXPECT_FALSE(hand().activeSelf());
}

TEST_F(TrainingTest, AnEarlyTapSkipsTheSteeringLock) {
  Build();
  EndGameLinks::startTraining();
  Run(0.5f);
  Tap();
  // About 2 s after the start, so the 1.5 s mark has passed without a lock.
  Run(1.5f);
  EXPECT_FALSE(lock->activeSelf()) << "step 1 was stopped before it locked";
  // Now 4 s and the tap's frames have passed since the tap. The second step counts from the tap,
  // not from the time the first would have locked.
  Run(2.5f);
  EXPECT_TRUE(lock->activeSelf()) << "step 2 locks for the shield";
}

TEST_F(TrainingTest, TheReviveOfferEndsTheTrainingForGood) {
  Build();
  EndGameLinks::startTraining();
  Run(0.2f);
  Tap();
  // Waits until the shield step holds the lock, so the stop below has something to undo.
  Run(4.5f);
  ASSERT_TRUE(lock->activeSelf());
  EndGameLinks::stopTraining();
  // Stored as done although the shield and bomb steps were not completed, so the training will not
  // arm again.
  EXPECT_EQ(prefs.GetInt(Training::kDoneKey), 1);
  EXPECT_FALSE(Training::Running());
  EXPECT_FALSE(EndGameLinks::trainingRunning());
  EXPECT_FALSE(lock->activeSelf());
  EXPECT_TRUE(pause->interactable);
  // Longer than the roughly 5 s that separate the shield click from the bomb step.
  Run(6);
  EXPECT_FALSE(lock->activeSelf()) << "no step comes back";
  // A click on the shield would normally lead to the bomb step; after the stop it must not.
  shield->onClick.Invoke();
  Run(6);
  EXPECT_FALSE(lock->activeSelf());
}

}  // namespace
}  // namespace sw
