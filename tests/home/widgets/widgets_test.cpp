// The countdown text, the sprite registry's fallbacks, the not-enough-power hint, animation events and the
// wide-screen fit.
#include <gtest/gtest.h>

#include "../../foundation/state/engine_fixture.hpp"
#include "foundation/state/static_variable.hpp"
#include "home/widgets/action_extensions.hpp"
#include "home/widgets/even_trigger.hpp"
#include "home/widgets/notify.hpp"
#include "home/widgets/screen_fit.hpp"
#include "home/widgets/sprite_kzv_manager.hpp"
#include "home/widgets/time_text.hpp"
#include "platform/animation/animations.hpp"
#include "support/error_guard.hpp"

namespace sw {
namespace {

using Widgets = test::EngineFixture;

// A frame advances 1/60 second, so 60 of them make one second.
void Frames(int n) {
  for (int i = 0; i < n; ++i) World::Get().Frame();
}

// Hours do not wrap into days: 360000 seconds is 100 full hours and prints three digits. A
// negative time is held at zero.
TEST(TimeText, HoursMinutesAndSecondsTwoDigitsEach) {
  struct Case {
    int64_t seconds;
    const char* text;
  };
  for (Case c : {Case{0, "00:00:00"}, Case{119, "00:01:59"}, Case{3600, "01:00:00"}, Case{21599, "05:59:59"},
                 Case{86399, "23:59:59"}, Case{360000, "100:00:00"}, Case{-5, "00:00:00"}})
    EXPECT_EQ(FormatHms(c.seconds), c.text) << c.seconds;
}

TEST(SpriteRegistry, AnAvatarOutsideTheTableIsTheFirstAndAVipIconIsRangeChecked) {
  Object& o = World::Get().Create("Sprites");
  auto& sprites = o.Add<KZV::SpriteKZVManager>();
  // Asked before the table is filled: with no first avatar to fall back on, the result is an empty
  // name.
  EXPECT_TRUE(sprites.GetAvatar(0).empty());
  sprites.spriteAvatar = {SpriteName("ui/badge"), SpriteName("ui/panel"), SpriteName("ui/frame")};
  sprites.spriteIconVIP = {SpriteName("ui/tab_on"), SpriteName("ui/tab_off")};
  struct Case {
    int index;
    const char* avatar;
  };
  // With three avatars the valid indices are 0 to 2. Index 3 is one past the end and, like 40 and
  // -1, gives the first entry.
  for (Case c :
       {Case{1, "ui/panel"}, Case{2, "ui/frame"}, Case{3, "ui/badge"}, Case{40, "ui/badge"}, Case{-1, "ui/badge"}})
    EXPECT_EQ(sprites.GetAvatar(c.index).name(), c.avatar) << c.index;
  // The icon's argument runs two ahead of its place in the list: 2 gives entry 0 and 3 gives entry
  // 1. The neighbours 1 and 4 fall outside and give an empty name, with no fallback to the first
  // entry as avatars have.
  EXPECT_EQ(sprites.GetIconVIP(2).name(), "ui/tab_on");
  EXPECT_EQ(sprites.GetIconVIP(3).name(), "ui/tab_off");
  EXPECT_TRUE(sprites.GetIconVIP(1).empty());
  EXPECT_TRUE(sprites.GetIconVIP(4).empty());
  EXPECT_EQ(KZV::SpriteKZVManager::instance(), &sprites);
}

// Two home visits after lost battles: the hint shows half a second into the first only.
TEST_F(Widgets, TheNotEnoughPowerHintShowsOncePerRun) {
  for (int visit = 0; visit < 2; ++visit) {
    // The loss is flagged anew on each visit, so the only thing that can hold back the second hint
    // is showNotEnoughPower, which stays true after the first.
    StaticVariable::bNotEnoughPower = true;
    Object& home = World::Get().Create("Home");
    // Kept inactive until the dialog reference is assigned, so the component does not start
    // without it.
    home.SetActive(false);
    auto& notify = home.Add<Notify>();
    Object& dialog = World::Get().Create("DialogNotEnoughPower", &home.transform());
    dialog.SetActive(false);
    dialog.Add<NotEnoughPower>();
    notify.DialogNotEnoughPower = Ref<Object>(&dialog);
    home.SetActive(true);
    // The two checks stand five frames before and five after the delay, which leaves room for a
    // frame of rounding either way.
    Frames(static_cast<int>(Notify::kHintDelay * 60) - 5);
    EXPECT_FALSE(dialog.activeSelf());
    Frames(10);
    EXPECT_EQ(dialog.activeSelf(), visit == 0) << visit;
    EXPECT_TRUE(StaticVariable::showNotEnoughPower);
    // Showing the hint uses up the flag. The second visit shows nothing and leaves the flag set.
    EXPECT_EQ(StaticVariable::bNotEnoughPower, visit != 0);
    home.Destroy();
    Frames(1);
  }
}

// A chain of Top, Middle and Leaf with the trigger and animator on Leaf, and a separate object for
// the trigger to show. The members are initialised in the order they are declared, before the
// constructor's body, so each parent must stay above its child and leaf above animator.
struct Triggered {
  Triggered() {
    // The controller has to be registered before the animator asks for it by name.
    Animations::AddController("seagull",
                              "<controller default=\"Fly\"><parameter name=\"idle\" type=\"bool\"/>"
                              "<parameter name=\"random\" type=\"int\"/><state name=\"Fly\"/></controller>",
                              "seagull.controller.xml");
    animator.SetController("Seagull");
    trigger = &leaf.Add<EvenTrigger>();
    trigger->otherGameobject = Ref<Object>(&other);
  }
  Object& top = World::Get().Create("Top");
  Object& middle = World::Get().Create("Middle", &top.transform());
  Object& leaf = World::Get().Create("Leaf", &middle.transform());
  Object& other = World::Get().Create("Other");
  Animator& animator = leaf.Add<Animator>();
  EvenTrigger* trigger = nullptr;
};

TEST(AnimationEvents, ChancesCompareTheDrawWithTheirOwnBounds) {
  Triggered t;
  // A fixed seed makes the draws, and so the counts below, the same on each run.
  Random::Seed(7);
  int shown = 0;
  for (int i = 0; i < 300; ++i) {
    // Hidden again before each draw, so that activeSelf reports this draw and not an earlier one.
    t.other.SetActive(false);
    t.trigger->EnableOtherGameobject(1);
    shown += t.other.activeSelf();
  }
  EXPECT_EQ(shown, 0);
  for (int i = 0; i < 300; ++i) {
    t.other.SetActive(false);
    t.trigger->EnableOtherGameobject(100);
    shown += t.other.activeSelf();
  }
  // The count carries on from the first loop, where it was checked to be zero, so it belongs
  // wholly to the chance of 100. A few misses in 300 are allowed here.
  EXPECT_GT(shown, 280);
  EXPECT_LT(shown, 300 + 1);
  for (int i = 0; i < 20; ++i) {
    // Speed is put back to 1 each time, so a zero comes from this call. For the pause, unlike the
    // object above, a chance of 100 may not miss once.
    t.animator.speed = 1;
    t.trigger->PauseAnimatorSeaGull(100);
    EXPECT_EQ(t.animator.speed, 0);
  }
  t.trigger->RandomAnimation();
  int variant = t.animator.GetInteger("random");
  EXPECT_GE(variant, 1);
  EXPECT_LE(variant, EvenTrigger::kVariants);
  t.trigger->TransactionToIdle();
  EXPECT_TRUE(t.animator.GetBool("idle"));
}

TEST(AnimationEvents, APausedAnimatorResumesWithinItsPause) {
  Triggered t;
  t.trigger->PauseAnimatorSeaGull(100);
  // The pause has a random length between the two bounds. Two frames short of the shortest, the
  // animator must still stand.
  Frames(static_cast<int>(EvenTrigger::kMinPause * 60) - 2);
  EXPECT_EQ(t.animator.speed, 0);
  // Together with the first wait this comes to two frames beyond the longest pause, so any drawn
  // length has run out.
  Frames(static_cast<int>((EvenTrigger::kMaxPause - EvenTrigger::kMinPause) * 60) + 4);
  EXPECT_EQ(t.animator.speed, 1);
}

TEST(AnimationEvents, AncestorsCountFromTheObjectItself) {
  Triggered t;
  EXPECT_EQ(t.trigger->Ancestor(0), &t.leaf);
  EXPECT_EQ(t.trigger->Ancestor(2), &t.top);
  EXPECT_EQ(t.trigger->Ancestor(3), nullptr);
  // One step up is Middle. Only its own flag changes, and Top stays active.
  t.trigger->DisableParentGameobject(1);
  EXPECT_FALSE(t.middle.activeSelf());
  EXPECT_TRUE(t.top.activeSelf());
  t.trigger->DisableParentGameobject(9);  // beyond the root: nothing
  EXPECT_TRUE(t.top.activeSelf());
}

TEST_F(Widgets, WideScreensStretchTheHorizontalPositionAndWidth) {
  struct Case {
    Vec2 screen;
    float x, width;
  };
  // The factor is 2 divided by the screen's height over width. 900 by 1800 gives 1 and changes
  // nothing; 900 by 1600 gives 1.125, so x goes from 100 to 112.5 and the width from 400 to 450.
  for (Case c : {Case{{900, 1800}, 100, 400}, Case{{900, 1600}, 112.5f, 450}}) {
    device.SetRenderSize(c.screen);
    Object& o = World::Get().Create("Wide");
    o.SetActive(false);
    auto& rect = o.Add<RectTransform>();
    rect.anchoredPosition = {100, 50};
    rect.sizeDelta = {400, 80};
    auto& fit = o.Add<ScaleWithScreenSize>();
    fit.Scale_Pos_Hozirontal = true;
    // The vertical option is on too, yet y and the height are expected unchanged on both screens.
    fit.Scale_Pos_Verticle = true;
    fit.Scale_size = true;
    o.SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.x, c.x) << c.screen.y;
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 50);
    EXPECT_FLOAT_EQ(rect.sizeDelta.x, c.width);
    EXPECT_FLOAT_EQ(rect.sizeDelta.y, 80);
  }
}

TEST(ActionExtensionsTest, AMissingComponentReportsAndGivesNoTransform) {
  test::ExpectEngineErrors(1);
  EXPECT_EQ(ActionExtensions::GetTransform(nullptr), nullptr);
  Object& o = World::Get().Create("Here");
  EXPECT_EQ(ActionExtensions::GetTransform(&o.Add<RectTransform>()), &o.transform());
  int got = 0;
  // An empty function is skipped; calling an empty std::function directly would throw.
  ActionExtensions::TryInvoke(std::function<void(int)>{}, 3);
  ActionExtensions::TryInvoke(std::function<void(int)>([&](int v) { got = v; }), 3);
  EXPECT_EQ(got, 3);
}

}  // namespace
}  // namespace sw
