// Animators on a small rig: what clips write, how parameters and exit times move between states, playing from a
// time, events, state hooks, speeds and time modes, and the content errors of clips and controllers.
#include "platform/animation/animator.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/animation/animatable_properties.hpp"
#include "platform/animation/animations.hpp"
#include "platform/content/event.hpp"
#include "platform/core/errors.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "support/error_guard.hpp"

namespace sw {
namespace {

// Seconds that one World frame advances; the times in the comments below take it as 1/60. kNear
// allows for rounding summed over many frames.
constexpr float kStep = Time::kFrameSeconds;
constexpr float kNear = 1e-4f;

// Stands for a sprite: a colour, a sprite name and a switch that other modules would expose.
class Tint : public Component {
 public:
  Color color{0.2f, 0.4f, 0.6f, 1};
  std::string sprite = "none";
};
// The initialisers of these constants run before main, so the names are known before any test
// loads a clip that uses them. The value type decides how a property is keyed: Tint.color is
// reached channel by channel with a curve, as in Tint.color.a, while the string and the switch
// take steps.
const bool kTintColor = AnimatableProperties::Register<Tint>(
    "Tint.color", [](Tint& t) { return t.color; }, [](Tint& t, Color c) { t.color = c; });
const bool kTintSprite = AnimatableProperties::Register<Tint>(
    "Tint.sprite", [](Tint& t) { return t.sprite; }, [](Tint& t, const std::string& s) { t.sprite = s; });
const bool kTintOn = AnimatableProperties::Register<Tint>(
    "Tint.enabled", [](Tint& t) { return t.enabled(); }, [](Tint& t, bool on) { t.SetEnabled(on); });

// Receives the clips' events.
class Gunner : public Component {
 public:
  int shots = 0;
  std::vector<std::string> tags;
  void Fire() { ++shots; }
  void Tag(const std::string& tag) { tags.push_back(tag); }
};
// Makes the methods reachable from a clip's action attribute. Fire takes nothing; Tag receives the
// event's argument.
SW_ACTION(Gunner, Fire);
SW_ACTION(Gunner, Tag);

// The slide moves Arm's x from 0 to 1 in a straight line over a second.
constexpr const char* kSlide = R"(<clip length="1">
  <curve path="Arm" property="position.x"><key time="0" value="0" out="1"/><key time="1" value="1" in="1"/></curve>
  <event time="0" action="Tag" argument="start"/>
</clip>)";
// Both tangents equal the slope, 180 degrees in 0.5 s or 360 a second, so the turn is even. With
// no path the curve moves the animated object itself. The event sits halfway through each pass.
constexpr const char* kSpin = R"(<clip length="0.5" loop="true">
  <curve property="rotation"><key time="0" value="0" out="360"/><key time="0.5" value="180" in="360"/></curve>
  <event time="0.25" action="Fire"/>
</clip>)";
// Each entry writes something different on Arm: whether it is active, its sprite name and the
// alpha of its colour. The alpha's tangents are again the slope, 1 / 0.2 = 5, and the steps change
// at 0.1 s, the middle of the clip.
constexpr const char* kFlash = R"(<clip length="0.2">
  <step path="Arm" property="active"><key time="0" value="false"/><key time="0.1" value="true"/></step>
  <step path="Arm" property="Tint.sprite"><key time="0" value="dim"/><key time="0.1" value="lit"/></step>
  <curve path="Arm" property="Tint.color.a"><key time="0" value="0" out="5"/><key time="0.2" value="1" in="5"/></curve>
</clip>)";
// Clip names are looked up beside the controller, so spin means rig/spin here. A transition with
// both an exit time and a condition, like the one to Tick, needs both. The one from * can be taken
// in whatever state the animator is, and Slide leaves by itself after one full pass.
constexpr const char* kRig = R"(<controller default="Idle">
  <parameter name="Shot" type="trigger"/>
  <parameter name="protect" type="bool"/>
  <parameter name="armed" type="bool"/>
  <state name="Idle" clip="spin"/>
  <state name="Slide" clip="slide"/>
  <state name="Fast" clip="slide" speed="2"/>
  <state name="Flash" clip="flash"/>
  <state name="Tick" clip="spin"/>
  <transition from="Idle" to="Slide"><when parameter="Shot"/></transition>
  <transition from="Slide" to="Idle" exitTime="1"/>
  <transition from="*" to="Flash"><when parameter="protect" is="true"/></transition>
  <transition from="Flash" to="Idle"><when parameter="protect" is="false"/></transition>
  <transition from="Idle" to="Tick" exitTime="0.5"><when parameter="armed" is="true"/></transition>
</controller>)";

// Whatever a test sets on an animator is acted on during these frames, so checks of poses and
// transitions come after a call to this.
void Frames(int n) {
  for (int i = 0; i < n; ++i) World::Get().Frame();
}

// Rig, with the children Arm (which carries a Tint) and Other, animated by the rig controller.
struct Rig {
  Rig() {
    // Clips and controllers are registered for the whole process while each test builds its own
    // Rig, so the content is added only once.
    static bool loaded = false;
    if (!loaded) {
      loaded = true;
      Animations::AddClip("rig/slide", kSlide, "rig/slide.xml");
      Animations::AddClip("rig/spin", kSpin, "rig/spin.xml");
      Animations::AddClip("rig/flash", kFlash, "rig/flash.xml");
      Animations::AddController("rig/rig", kRig, "rig/rig.controller.xml");
    }
    // Written in another case than it was registered with: names are matched without regard to
    // case.
    animator.SetController("Rig/Rig");
  }
  float armX() const { return arm.transform().localPosition().x; }

  // These are initialised from top to bottom: the children need the root's transform, Tint needs
  // arm, and the animator exists before the constructor's body gives it a controller. The
  // references own nothing; the objects belong to the World.
  Object& root = World::Get().Create("Rig");
  Object& arm = World::Get().Create("Arm", &root.transform());
  Object& other = World::Get().Create("Other", &root.transform());
  Tint& tint = arm.Add<Tint>();
  Gunner& gunner = root.Add<Gunner>();
  Animator& animator = root.Add<Animator>();
};

TEST(Animator, ClipMovesChildByPathAndWritesNothingElse) {
  Rig rig;
  // Every pose starts away from its default, so a stray write to a neighbouring property or object
  // would show.
  rig.root.transform().SetLocalPosition({1, 1});
  rig.arm.transform().SetLocalPose({0, 2}, 30);
  rig.arm.transform().SetLocalScale({2, 2});
  rig.other.transform().SetLocalPosition({5, 5});
  // Leaves Idle before the first frame, so its spin never turns the root, whose rotation is
  // checked to be 0 below.
  rig.animator.Play("Slide", 0, 0);
  Frames(30);
  // The slide climbs by 1 a second, so x equals the time played: 30 frames give 0.5.
  EXPECT_NEAR(rig.armX(), 30 * kStep, kNear);
  EXPECT_EQ(rig.arm.transform().localPosition().y, 2);
  EXPECT_NEAR(rig.arm.transform().localRotation(), 30, kNear);
  EXPECT_EQ(rig.arm.transform().localScale(), (Vec2{2, 2}));
  EXPECT_EQ(rig.other.transform().localPosition(), (Vec2{5, 5}));
  EXPECT_EQ(rig.root.transform().localPosition(), (Vec2{1, 1}));
  EXPECT_EQ(rig.root.transform().localRotation(), 0);
  EXPECT_EQ(rig.tint.color, (Color{0.2f, 0.4f, 0.6f, 1}));
  EXPECT_EQ(rig.tint.sprite, "none");
  EXPECT_EQ(ErrorCount(), 0);
}

TEST(Animator, StepsHoldTheirKeyAndAChannelWritesAlone) {
  Rig rig;
  rig.animator.SetBool("protect", true);  // holds the flash, which a false "protect" leaves
  Frames(2);
  EXPECT_TRUE(rig.animator.IsName("Flash"));
  EXPECT_FALSE(rig.arm.activeSelf());
  EXPECT_EQ(rig.tint.sprite, "dim");
  // The first frame only enters the state at time 0 and the second plays one step, so alpha is
  // (1/60) / 0.2, about 0.083.
  EXPECT_NEAR(rig.tint.color.a, kStep / 0.2f, 0.01f);
  EXPECT_EQ(rig.tint.color.r, 0.2f);
  EXPECT_EQ(rig.tint.color.b, 0.6f);
  // Seven steps played in all, about 0.117 s, which is past the keys at 0.1 s.
  Frames(6);
  EXPECT_TRUE(rig.arm.activeSelf());
  EXPECT_EQ(rig.tint.sprite, "lit");
  EXPECT_EQ(ErrorCount(), 0);
}

TEST(Animator, TriggerTakesTransitionOnceAndResetTriggerCancelsIt) {
  Rig rig;
  rig.animator.SetTrigger("Shot");
  rig.animator.ResetTrigger("Shot");
  Frames(1);
  EXPECT_TRUE(rig.animator.IsName("Idle"));
  // Parameters can be set by hash as well as by name; both reach the same trigger.
  rig.animator.SetTrigger(AnimationHash("Shot"));
  Frames(1);
  EXPECT_EQ(rig.animator.stateName(), "Slide");
  EXPECT_EQ(rig.animator.normalizedTime(), 0);
  EXPECT_NEAR(rig.armX(), 0, kNear);  // the new state shows in the step that enters it
  // The frame that entered Slide played nothing, so this makes 58/60 = 0.967 of the one-second
  // clip, just short of its exit time.
  Frames(58);
  EXPECT_TRUE(rig.animator.IsName("Slide"));
  Frames(4);  // past its exit time of 1
  EXPECT_TRUE(rig.animator.IsName("Idle"));
  Frames(10);
  EXPECT_TRUE(rig.animator.IsName("Idle")) << "the trigger was used up";
  EXPECT_EQ(ErrorCount(), 0);
}

// In a loop an exit time is a point to be crossed, not a threshold that stays passed. The
// condition comes true after 0.25 s of the first pass, so the move waits for the same point of the
// second pass, 0.5 + 0.25 = 0.75 s.
TEST(Animator, ExitTimeOfALoopingStateWaitsForTheNextPass) {
  Rig rig;
  Frames(20);  // 0.33 s into the 0.5 s spin: past its exit time of 0.5 (0.25 s) in this cycle
  rig.animator.SetBool("armed", true);
  Frames(23);  // 0.72 s
  EXPECT_TRUE(rig.animator.IsName("Idle"));
  Frames(4);  // 0.78 s: the second cycle passes 0.25 s
  EXPECT_TRUE(rig.animator.IsName("Tick"));
  EXPECT_EQ(ErrorCount(), 0);
}

TEST(Animator, BoolConditionLeadsFromAnyStateAndBack) {
  Rig rig;
  // Starts in the middle of a state that is not the default, to show that the transition from *
  // leads out of it too.
  rig.animator.Play("Slide", 0, 0.5f);
  rig.animator.SetBool("protect", true);
  EXPECT_TRUE(rig.animator.GetBool("protect"));
  Frames(1);
  EXPECT_TRUE(rig.animator.IsName("Flash"));
  Frames(3);
  EXPECT_TRUE(rig.animator.IsName("Flash"));
  // One frame entered the state and three played it. Entering again on every frame while the
  // condition holds would keep the time at 0.
  EXPECT_NEAR(rig.animator.normalizedTime(), 3 * kStep / 0.2f, kNear) << "not entered again while it holds";
  rig.animator.SetBool("protect", false);
  Frames(1);
  EXPECT_TRUE(rig.animator.IsName("Idle"));
  // A setter checks the declared type, and a name that the controller does not declare is an
  // error, not a new parameter.
  EXPECT_THROW(rig.animator.SetFloat("protect", 1), EngineError);
  EXPECT_THROW(rig.animator.SetBool("missing", true), EngineError);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST(Animator, NumberConditionsCompareWithTheirValue) {
  Animations::AddController("count", R"(<controller>
    <parameter name="f" type="float"/>
    <parameter name="n" type="int" value="1"/>
    <state name="A"/><state name="B"/><state name="C"/><state name="D"/>
    <transition from="A" to="B"><when parameter="f" is="greater" value="0.5"/></transition>
    <transition from="B" to="C">
      <when parameter="n" is="equals" value="3"/><when parameter="f" is="less" value="2"/>
    </transition>
    <transition from="C" to="D"><when parameter="n" is="notEqual" value="3"/></transition>
  </controller>)",
                            "count.controller.xml");
  Animator& a = World::Get().Create("Counter").Add<Animator>();
  a.SetController("count");
  EXPECT_EQ(a.GetInteger("n"), 1);
  struct Move {
    float f;
    int n;
    const char* state;
  };
  // One row is one frame. 0.5 is not greater than 0.5, so A stays; 0.6 leads to B. With f 2 and n
  // 3 the first test holds, but 2 is not less than 2, and both are needed, so B stays until f is
  // 1. C then holds while n is 3 and leaves for D at 4.
  const Move moves[] = {{0.5f, 1, "A"}, {0.6f, 1, "B"}, {2, 3, "B"}, {1, 3, "C"}, {1, 3, "C"}, {1, 4, "D"}};
  for (const Move& m : moves) {
    a.SetFloat("f", m.f);
    a.SetInteger("n", m.n);
    Frames(1);
    EXPECT_EQ(a.stateName(), m.state) << "f " << m.f << ", n " << m.n;
  }
  EXPECT_EQ(a.stateLength(), 0);  // a state with no clip
  EXPECT_EQ(ErrorCount(), 0);
}

TEST(Animator, PlayGoesToANormalisedTimeByNameOrHash) {
  Rig rig;
  rig.animator.Play("Slide", 0, 0.75f);
  // Play takes effect at once, so state and time can be read before a frame has run; the pose
  // follows in the next frame, one step further on.
  EXPECT_EQ(rig.animator.normalizedTime(), 0.75f);
  EXPECT_EQ(rig.animator.stateLength(), 1);
  Frames(1);
  EXPECT_NEAR(rig.armX(), 0.75f + kStep, kNear);
  // Without a time, playing the current state changes nothing; with one, as in the calls above and
  // below, it jumps there.
  rig.animator.Play("Slide");  // already playing: goes on
  EXPECT_NEAR(rig.animator.normalizedTime(), 0.75f + kStep, kNear);

  // Layer -1 is accepted like layer 0, while layer 1 throws at the end of this test.
  rig.animator.Play(AnimationHash("Fast"), -1, 0);
  EXPECT_TRUE(rig.animator.IsName("Fast"));
  EXPECT_EQ(rig.animator.stateHash(), AnimationHash("Fast"));
  // The state's speed is counted in: the clip lasts 1 s and Fast plays it at 2, so the state lasts
  // 0.5 s and Arm moves two steps' worth a frame.
  EXPECT_EQ(rig.animator.stateLength(), 0.5f);
  Frames(1);
  EXPECT_NEAR(rig.armX(), 2 * kStep, kNear);

  // Fast has no transition of its own and its clip does not loop, so the animator stays there: the
  // pose rests on the last key while the normalised time runs on past 1.
  rig.animator.Play("Fast", 0, 1);
  Frames(1);
  EXPECT_EQ(rig.armX(), 1);  // held at its end
  EXPECT_GT(rig.animator.normalizedTime(), 1);
  EXPECT_THROW(rig.animator.Play("Nowhere"), EngineError);
  EXPECT_THROW(rig.animator.Play("Slide", 1, 0), EngineError);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST(Animator, EventsFireOncePerPassAtTheirTime) {
  Rig rig;
  Frames(14);  // 0.23 s: before the event at 0.25 s
  EXPECT_EQ(rig.gunner.shots, 0);
  Frames(2);
  EXPECT_EQ(rig.gunner.shots, 1);
  // 62 frames in all. The event comes at 0.25 s of each 0.5 s pass, so at 0.25 and 0.75 s; the
  // third, at 1.25 s, is not reached.
  Frames(46);  // 1.03 s: passes 0.75 s
  EXPECT_EQ(rig.gunner.shots, 2);

  rig.animator.Play("Slide", 0, 0);
  Frames(10);
  EXPECT_EQ(rig.gunner.tags, std::vector<std::string>{"start"});  // an event at the start fires once
  // Playing from 0 again starts a new pass, so the event at the very start fires a second time.
  rig.animator.Play("Slide", 0, 0);
  Frames(1);
  EXPECT_EQ(rig.gunner.tags.size(), 2u);
  EXPECT_EQ(ErrorCount(), 0);
}

// Writes what the hooks of one state see.
struct HookLog : StateHooks {
  std::vector<std::string> seen;
  int updates = 0;
  void OnStateEnter(Animator& a) override { seen.push_back("enter " + a.stateName()); }
  void OnStateUpdate(Animator&) override { ++updates; }
  // The animator still names the state being left while this runs. The parameter set here is what
  // leads to Flash, so the test can see that a hook's change is acted on.
  void OnStateExit(Animator& a) override {
    seen.push_back("exit " + a.stateName());
    a.SetBool("protect", true);  // hooks may drive the animator
  }
};

TEST(Animator, StateHooksFollowTheirStateAndExitFiresWhenItEnds) {
  Rig rig;
  auto& log = rig.animator.AddStateHooks<HookLog>("Slide");
  EXPECT_EQ(rig.animator.FindStateHooks<HookLog>(), &log);
  EXPECT_THROW(rig.animator.AddStateHooks<HookLog>("Nowhere"), EngineError);
  rig.animator.SetTrigger("Shot");
  Frames(1);
  EXPECT_EQ(log.seen, std::vector<std::string>{"enter Slide"});
  // More than the 60 frames that Slide lasts, so it has ended by its exit time. The states that
  // follow add nothing to the log, because the hooks belong to Slide alone.
  Frames(70);
  EXPECT_EQ(log.seen, (std::vector<std::string>{"enter Slide", "exit Slide"}));
  // The clip takes 60 frames; the range leaves open whether the frames that enter and leave the
  // state count as updates.
  EXPECT_GE(log.updates, 59);
  EXPECT_LE(log.updates, 62);
  Frames(1);
  EXPECT_TRUE(rig.animator.IsName("Flash"));
  EXPECT_EQ(ErrorCount(), 0);
}

TEST(Animator, SpeedZeroFreezesAndTimeModesChooseTheClock) {
  Rig rig;
  rig.animator.Play("Slide", 0, 0);
  rig.animator.speed = 0;
  Frames(10);
  EXPECT_EQ(rig.armX(), 0);
  rig.animator.Play("Slide", 0, 0.5f);  // at speed 0 the time alone chooses the pose
  Frames(1);
  EXPECT_NEAR(rig.armX(), 0.5f, kNear);

  // Six frames are 0.1 s, played backwards from 0.5, which gives 0.4.
  rig.animator.speed = -1;
  Frames(6);
  EXPECT_NEAR(rig.armX(), 0.4f, kNear);

  rig.animator.speed = 1;
  // At scale 0 the game clock stands still and so does the pose. With unscaledTime the same frames
  // count again, and six of them bring 0.4 back to 0.5.
  Time::SetScale(0);
  Frames(3);
  EXPECT_NEAR(rig.armX(), 0.4f, kNear);
  rig.animator.unscaledTime = true;
  Frames(6);
  EXPECT_NEAR(rig.armX(), 0.5f, kNear);
  // The scale belongs to all of Time, not to this rig, so leaving it at 0 would stop the animators
  // of later tests.
  Time::SetScale(1);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST(Animator, DisabledWritesNothingAndEnablingStartsFromTheDefault) {
  Rig rig;
  rig.animator.Play("Slide", 0, 0.5f);
  // State, time and parameter are all moved off their defaults, so each of the three checks after
  // enabling can fail on its own.
  rig.animator.SetBool("armed", true);
  Frames(1);
  rig.animator.SetEnabled(false);
  // Slide would overwrite x on the next frame, so the position staying put shows that the disabled
  // animator writes nothing.
  rig.arm.transform().SetLocalPosition({9, 9});
  Frames(5);
  EXPECT_EQ(rig.arm.transform().localPosition(), (Vec2{9, 9}));

  rig.root.SetActive(false);  // as the pool takes it back and hands it out again
  rig.root.SetActive(true);
  rig.animator.SetEnabled(true);
  EXPECT_TRUE(rig.animator.IsName("Idle"));
  EXPECT_EQ(rig.animator.normalizedTime(), 0);
  EXPECT_FALSE(rig.animator.GetBool("armed"));
  Frames(1);
  // The animator is back in Idle, whose spin has no curve for Arm, so the position set by hand
  // remains even though the animator runs again.
  EXPECT_EQ(rig.arm.transform().localPosition(), (Vec2{9, 9}));
  // The first frame after enabling already plays one step: 360 / 60 = 6 degrees.
  EXPECT_NEAR(rig.root.transform().localRotation(), 360 * kStep, kNear);
  EXPECT_EQ(ErrorCount(), 0);
}

// A document that must not load, and where and why it fails.
struct BadDocument {
  // Chooses the loader: true for a controller, false for a clip.
  bool controller;
  const char* text;
  int line;
  const char* says;
};

TEST(AnimationContent, UnknownNamesAreErrorsWithFileAndLine) {
  // Lies beside the bad controllers, so the one that uses the clip spin finds it and fails for the
  // reason given and not for a missing clip.
  Animations::AddClip("bad/spin", kSpin, "bad/spin.xml");
  const BadDocument cases[] = {
      {false, "<clip length=\"1\">\n  <curve property=\"wobble\"><key time=\"0\" value=\"0\"/></curve>\n</clip>", 2,
       "unknown property \"wobble\""},
      {false, "<clip length=\"1\">\n\n  <curve property=\"position.z\"><key/></curve>\n</clip>", 3,
       "unknown property \"position.z\""},
      {false, "<clip length=\"1\">\n  <step property=\"rotation\"><key/></step>\n</clip>", 2, "key it with <curve>"},
      {false, "<clip length=\"1\">\n  <curve path=\"Arm\" property=\"Tint.enabled\"><key/></curve>\n</clip>", 2,
       "key it with <step>"},
      {false, "<clip length=\"1\">\n  <step property=\"active\"><key value=\"maybe\"/></step>\n</clip>", 2,
       "not true or false"},
      {false, "<clip length=\"1\">\n  <event time=\"0.5\" action=\"Fire\"/>\n  <event action=\"Explode\"/>\n</clip>", 3,
       "unknown action \"Explode\""},
      {false, "<clip length=\"1\">\n  <curv/>\n</clip>", 2, "unknown element <curv>"},
      {false, "<clip length=\"1\">\n  <curve property=\"rotation\"><key time=\"zero\"/></curve>\n</clip>", 2, "time"},
      {true, "<controller>\n  <state name=\"A\" clip=\"gone\"/>\n</controller>", 2, "unknown clip \"gone\""},
      {true,
       "<controller>\n  <state name=\"A\" clip=\"spin\"/>\n  <transition from=\"A\" to=\"A\">\n"
       "    <when parameter=\"go\"/>\n  </transition>\n</controller>",
       4, "unknown parameter \"go\""},
      {true,
       "<controller>\n  <parameter name=\"on\" type=\"bool\"/>\n  <state name=\"A\"/>\n"
       "  <transition from=\"*\" to=\"A\"><when parameter=\"on\" is=\"greater\"/></transition>\n</controller>",
       4, "not a test of the bool"},
      {true, "<controller>\n  <state name=\"A\"/>\n  <transition from=\"A\" to=\"B\" exitTime=\"1\"/>\n</controller>",
       3, "unknown state \"B\""},
      {true, "<controller>\n  <state name=\"A\"/>\n  <transition from=\"A\" to=\"A\"/>\n</controller>", 3,
       "needs a condition or an exit time"},
      {true, "<controller>\n  <parameter name=\"n\" type=\"double\"/>\n  <state name=\"A\"/>\n</controller>", 2,
       "not trigger, bool, float or int"},
  };
  for (const auto& c : cases) {
    // Adds the document to a failure message, since all cases share the same checks and the same
    // file name.
    SCOPED_TRACE(c.text);
    try {
      if (c.controller)
        Animations::AddController("bad/bad", c.text, "bad/bad.xml");
      else
        Animations::AddClip("bad/bad", c.text, "bad/bad.xml");
      ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file(), "bad/bad.xml");
      EXPECT_EQ(e.line(), c.line);
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
  // A clip that failed to load must not be left registered under its name.
  EXPECT_EQ(Animations::FindClip("bad/bad"), nullptr);
}

TEST(AnimationContent, MissingChildIsReportedOnceWithFileAndLine) {
  test::ExpectEngineErrors(1);
  // Nothing is wrong with this clip by itself: which children exist is known only once an animator
  // plays it on an object. That is why this error comes while running and not as an exception from
  // loading.
  Animations::AddClip("lost/reach",
                      "<clip length=\"1\">\n<curve path=\"Hand\" property=\"rotation\"><key/></curve>\n</clip>",
                      "lost/reach.xml");
  Animations::AddController("lost/lost", "<controller><state name=\"Reach\" clip=\"reach\"/></controller>",
                            "lost/lost.controller.xml");
  Object& o = World::Get().Create("Lost");
  o.Add<Animator>().SetController("lost/lost");
  // Three frames and still one error, so a curve whose target is missing is not reported again on
  // every frame.
  Frames(3);
  EXPECT_EQ(ErrorCount(), 1);
}

TEST(AnimationContent, FolderNamesClipsAndControllersByPath) {
  namespace fs = std::filesystem;
  // The last folder must be called animations, because the file names checked below begin with the
  // loaded folder's own name.
  fs::path root = fs::temp_directory_path() / ("anim-" + std::to_string(::getpid())) / "animations";
  fs::create_directories(root / "Rig");
  std::ofstream(root / "Rig" / "slide.xml") << kSlide;
  std::ofstream(root / "Rig" / "spin.xml") << kSpin;
  std::ofstream(root / "Rig" / "flash.xml") << kFlash;
  std::ofstream(root / "Rig" / "rig.controller.xml") << kRig;
  Animations::LoadFolder(root.string());
  EXPECT_NE(Animations::FindClip("rig/SLIDE"), nullptr);
  // The .controller.xml ending decides the kind, so this file is not offered as a clip as well.
  EXPECT_EQ(Animations::FindClip("rig/rig.controller"), nullptr);
  auto c = Animations::FindController("Rig/rig");
  ASSERT_NE(c, nullptr);
  // Lookup ignores case, but the file keeps the spelling it has on disk, which is what error
  // messages show.
  EXPECT_EQ(c->file, "animations/Rig/rig.controller.xml");
  // states keeps the document's order, so index 1 is Slide, the second state in kRig, and it
  // points at the loaded clip itself.
  EXPECT_EQ(c->states[1].motion, Animations::FindClip("rig/slide"));

  // The folder now holds one bad file among good ones; loading it again must throw an error that
  // names this file and the line of the event.
  std::ofstream(root / "oops.xml") << "<clip>\n<event action=\"Nope\"/></clip>";
  try {
    Animations::LoadFolder(root.string());
    ADD_FAILURE() << "no error";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file(), "animations/oops.xml");
    EXPECT_EQ(e.line(), 2);
  }
  // root is the inner folder, so its parent, named after the process, has to go as well.
  fs::remove_all(root.parent_path());
}

}  // namespace
}  // namespace sw
