// The onboarding level's manager: its text tables, the typed conversation lines and the close that stores the
// tutorial as done and leads to the home screen.
#include "modes/tutorials/onboarding_manager.hpp"

#include <gtest/gtest.h>

#include "../../foundation/state/engine_fixture.hpp"
#include "battle/flow/end_game_links.hpp"
#include "foundation/effects/time_scale.hpp"
#include "foundation/state/foundation_links.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/animation/animations.hpp"
#include "platform/engine.hpp"
#include "support/error_guard.hpp"

namespace sw {
namespace {

// Builds the manager's scene by hand under an inactive root, so its references are filled in
// before Start() activates the tree. Tests choose the device language before calling Start(),
// which also runs one frame.
class Onboarding : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // One controller serves both conversation boxes and the black transition. It starts in
    // ConversationBoxShow, so a later ConversationBoxHide means the manager asked for it.
    Animations::AddController("boxtest",
                              "<controller default=\"ConversationBoxShow\"><state name=\"ConversationBoxShow\"/>"
                              "<state name=\"ConversationBoxHide\"/></controller>",
                              "boxtest.controller.xml");
    Animations::AddController("facetest",
                              "<controller default=\"idle\"><state name=\"idle\"/><state name=\"talk\"/></controller>",
                              "facetest.controller.xml");
    // Records the requested scene name in target for the test to compare. The lambda holds this
    // fixture's address, so TearDown() clears the link before the fixture goes away.
    FoundationLinks::setLoadingTarget = [this](const std::string& scene) { target = scene; };
    root = &World::Get().Create("Tutorial", nullptr);
    root->SetActive(false);
    m = &root->Add<OnboardingManager>();
    m->presentText = Ref<Object>(Make("Caption", false));
    m->characterAnimator = Ref<Animator>(Animated(Make("Portrait"), "facetest"));
    Object& pilot = Make("PilotBox", false);
    Animated(pilot, "boxtest");
    m->ConversationBox = Ref<Object>(pilot);
    m->ConversationText = Ref<Text>(pilot.Add<Text>());
    Object& villain = Make("VillainBox", false);
    Animated(villain, "boxtest");
    m->ConversationBoxOfVillain = Ref<Object>(villain);
    m->ConversationTextOfVillain = Ref<Text>(villain.Add<Text>());
    Object& black = Make("Black", false);
    Animated(black, "boxtest");
    m->BlackTransition = Ref<Object>(black);
    // Both voices get a clip but do not play on waking, so a playing source was started by the
    // manager.
    for (Ref<AudioSource>* a : {&m->audio_robot_caculating, &m->audio_robot_virtual_voice}) {
      AudioSource& s = Make("Voice").Add<AudioSource>();
      s.clip = Sound("robot_voice");
      s.playOnWake = false;
      *a = Ref<AudioSource>(s);
    }
    m->BigExplosion = Ref<Object>(Make("Explosion", false));
    m->textAsset_en = "Localize/Onboarding/onboarding_en";
    m->textAsset_vi = "Localize/Onboarding/onboarding_vi";
  }
  void TearDown() override {
    // Scale, physics step and play mode are process-wide; a test that ends in slow motion would
    // otherwise pass it on to the next one.
    Time::SetScale(1);
    Time::SetPhysicsStep(0.02f);
    FoundationLinks::setLoadingTarget = nullptr;
    // Null once a test has handed the tree to a scene switch; destroying it here again would touch
    // an object that is gone.
    if (root) {
      root->Destroy();
      World::Get().Frame();
    }
    StaticVariable::SetPlaymode(PlayMode::CAMPAIGN_NORMAL);
    EngineFixture::TearDown();
  }
  Object& Make(const std::string& name, bool active = true) {
    Object& o = World::Get().Create(name, &root->transform());
    o.SetActive(active);
    return o;
  }
  static Animator& Animated(Object& o, const char* controller) {
    auto& a = o.Add<Animator>();
    a.SetController(controller);
    return a;
  }
  void Start() {
    root->SetActive(true);
    World::Get().Frame();
  }
  // Frames until `seconds` of game time have passed.
  void Run(float seconds) {
    // Counts scaled time: at half speed, Run(0.1f) spans 0.2 s of real time. The small margin in
    // the loop keeps rounding in the summed frame times from costing an extra frame.
    double end = Time::time() + seconds;
    while (Time::time() < end - 1e-6) World::Get().Frame();
  }
  // The fixture assigns only the box object, not this animator, so call it after Start().
  Animator& box() { return *m->ConversationBoxAnimator; }

  Object* root = nullptr;
  OnboardingManager* m = nullptr;
  std::string target;
};

TEST_F(Onboarding, TheTableFollowsTheDeviceLanguage) {
  device.SetLanguage("vi_VN.UTF-8");
  Start();
  EXPECT_EQ(m->GetLocalizedValue("onboarding_introduction_3"), "Con người nhỏ bé, khu vực này giờ thuộc về ta.");
  // An unknown key gives an empty string and does not throw.
  EXPECT_EQ(m->GetLocalizedValue("onboarding_missing"), "");
  // LoadTable() needs no scene, so a bare manager will do. A key listed twice is refused with
  // ContentError, even though JSON itself could be read with one value winning.
  OnboardingManager other;
  EXPECT_THROW(other.LoadTable(R"({"items": [{"key": "a", "value": "1"}, {"key": "a", "value": "2"}]})", "dup"),
               ContentError);
}

TEST_F(Onboarding, APilotLineTypesInRealTimeAndHidesAfterItsDecay) {
  // There is no French table, so the English one is used.
  device.SetLanguage("fr_FR.UTF-8");
  Start();
  EXPECT_EQ(m->GetLocalizedValue("onboarding_introduction_5"), "Shields failing! I can't hold it much longer!");
  const std::string line(40, 'x');
  m->ShowConversationText(line, true, 4);
  // The line halves both values together, 0.02 s becoming 0.01 s, so physics still steps as often
  // per real second.
  EXPECT_FLOAT_EQ(Time::scale(), 0.5f);
  EXPECT_FLOAT_EQ(Time::physicsStep(), 0.01f);
  EXPECT_TRUE(m->ConversationBox->activeSelf());
  EXPECT_EQ(m->ConversationText->text, "");
  // Half a second of game time is a whole second of real time at half speed; the typing then goes by real time.
  double began = Time::unscaledTime();
  while (m->ConversationText->text.size() < line.size()) World::Get().Frame();
  double typed = Time::unscaledTime() - began;
  // One real second of lead-in plus 40 characters at 0.03 s each gives 2.2 s. The tolerance is a
  // little more than one frame at 60 frames a second.
  EXPECT_NEAR(typed, 1.0 + 40 * 0.03, 0.02);
  EXPECT_TRUE(m->characterAnimator->IsName("talk"));
  // Without an audio engine nothing can play, so the check then passes on its second half.
  EXPECT_TRUE(m->audio_robot_caculating->isPlaying() || !Engine::audio());
  Run(0.1f);
  EXPECT_TRUE(m->characterAnimator->IsName("idle"));
  // The decay of 4 s is game time counted from the end of typing: at 0.1 + 3.8 = 3.9 s the box
  // still shows, at 4.1 s it hides.
  Run(3.8f);
  EXPECT_TRUE(box().IsName("ConversationBoxShow"));
  Run(0.2f);
  EXPECT_TRUE(box().IsName("ConversationBoxHide"));
}

TEST_F(Onboarding, TheTimelineShowsTheCaptionTheExplosionAndTheSecondLine) {
  Start();
  EXPECT_TRUE(m->BlackTransition->activeSelf());
  // Hide is not the controller's default state, so this shows that the manager started the
  // transition.
  EXPECT_TRUE(m->BlackTransitionAnimator->IsName("ConversationBoxHide"));
  Run(2.4f);
  EXPECT_FALSE(m->presentText->activeSelf());
  Run(0.2f);
  EXPECT_TRUE(m->presentText->activeSelf());
  // Run() takes a duration, so the 2.6 s already spent are subtracted to stop at 46.4 s. The
  // explosion is then bracketed between 46.4 and 46.6 s.
  Run(46.4f - 2.6f);
  EXPECT_FALSE(m->BigExplosion->activeSelf());
  Run(0.2f);
  EXPECT_TRUE(m->BigExplosion->activeSelf());
  Run(2.0f);
  EXPECT_TRUE(m->ConversationBox->activeSelf());
  Run(3.0f);
  EXPECT_EQ(m->ConversationText->text, m->GetLocalizedValue("onboarding_introduction_2"));
}

TEST_F(Onboarding, TheCloseStoresTheTutorialThenLoadsTheHomeScreen) {
  // Set to a mode other than the campaign's, so that the change made by the close can be seen.
  StaticVariable::SetPlaymode(PlayMode::ONBOARDING);
  Start();
  // The manager fills this link when it starts; the assertion ends the test before an unset link
  // could be called.
  ASSERT_TRUE(EndGameLinks::endOnboarding);
  EndGameLinks::endOnboarding();
  Run(2.1f);
  EXPECT_TRUE(m->ConversationBox->activeSelf()) << "the last line";
  // Brings the close to 7.9 s, just before the save; the next 0.2 s carry it past 8 s.
  Run(5.8f);
  EXPECT_FALSE(prefs.HasKey("OnboardingComplete")) << "quitting before this replays the tutorial";
  Run(0.2f);
  EXPECT_EQ(prefs.GetInt("OnboardingComplete"), 1);
  EXPECT_EQ(StaticVariable::playmode(), PlayMode::CAMPAIGN_NORMAL);
  EXPECT_TRUE(m->BlackTransitionAnimator->IsName("ConversationBoxShow"));
  EXPECT_EQ(target, "");
  test::ExpectEngineErrors(1);  // this test loads no scenes, so the loading scene is missing
  // Ends at 9.95 s after the close began. The save comes well before the load, so the stored key
  // does not depend on the scene switch succeeding.
  Run(1.85f);
  EXPECT_EQ(target, "home");
  root = nullptr;  // the scene switch takes it
}

TEST_F(Onboarding, TheCloseRunsAtFullSpeedWhenTheShipDiedInSlowMotion) {
  StaticVariable::SetPlaymode(PlayMode::ONBOARDING);
  Start();
  setTimeScale(0.1f);  // the finger was lifted as the laser took the ship
  EndGameLinks::endOnboarding();
  EXPECT_FLOAT_EQ(Time::scale(), 1);
  EXPECT_FLOAT_EQ(Time::physicsStep(), kPhysicsStep);
}

}  // namespace
}  // namespace sw
