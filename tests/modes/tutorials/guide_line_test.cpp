// The home guide: the remote switch, the once-per-install sequences, the word-by-word tips and the end that
// restores the level select's hands.
#include "modes/tutorials/guide_line.hpp"

#include <gtest/gtest.h>

#include "../../foundation/state/engine_fixture.hpp"
#include "foundation/state/foundation_links.hpp"
#include "platform/animation/animations.hpp"
#include "platform/engine.hpp"
#include "platform/services/remote_config.hpp"
#include "support/error_guard.hpp"

namespace sw {
namespace {

// Builds a complete guide by hand: an overlay with block, mask and dialog, plus a target to point
// at and a place for the dialog. The root stays inactive until Start, so a test can still alter
// the guide's data before it wakes.
class Guide : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Both controllers have to be registered before Animated asks for them by name further down.
    Animations::AddController(
        "guidetest",
        "<controller default=\"Guide_show\"><state name=\"Guide_show\"/><state name=\"Guide_hide\"/></controller>",
        "guidetest.controller.xml");
    Animations::AddController("spottest",
                              "<controller default=\"MaskPoint_show\"><state name=\"MaskPoint_show\"/><state "
                              "name=\"MaskPoint_hide\"/></controller>",
                              "spottest.controller.xml");
    root = &World::Get().Create("Guide", nullptr);
    root->SetActive(false);
    root->Add<RectTransform>();
    // Overlay starts hidden and is the parent of Block, Mask and Dialog. Nothing under it can be
    // seen until the guide shows it, whatever the children's own flags say.
    Object& overlay = Make("Overlay", *root, false);
    block = &Make("Block", overlay, false);
    mask = &Make("Mask", overlay, false);
    Make("Edge", *mask);
    Object& spot = Make("Spot", *mask);
    Object& point = Make("Point", spot);
    dialog = &Make("Dialog", overlay);
    Make("Frame", *dialog);
    Object& content = Make("Content", *dialog);
    text = &Make("Text", content).Add<Text>();
    target = &Make("Target", *root);
    target->Require<RectTransform>().SetAnchoredPosition({120, -300});
    place = &Make("Place", *root);
    place->Require<RectTransform>().SetAnchoredPosition({0, 400});

    guide = &root->Add<GuideLine>();
    guide->GuideLineMask = Ref<Object>(*mask);
    guide->GuideLineBlock = Ref<Object>(*block);
    guide->GuideAnimation = Ref<Object>(*dialog);
    guide->GuideLinePoint = Ref<Transform>(point.transform());
    guide->GuideAnimator = Ref<Animator>(Animated(*dialog, "guidetest"));
    guide->MaskPointAnimator = Ref<Animator>(Animated(spot, "spottest"));
    guide->rect_dialogGuide = Ref<RectTransform>(dialog->Require<RectTransform>());
    guide->txt_guide = Ref<Text>(*text);
    // Every tip shares one target, one place and one mask size. The content is left empty, so a
    // test that reads the text has to fill it in.
    auto tip = [&] {
      GuideLine::GuideData d;
      d.targetObject = Ref<RectTransform>(target->Require<RectTransform>());
      d.guide_pos = Ref<Transform>(place->transform());
      d.sizeMask = {1.5f, 1.5f, 1};
      return d;
    };
    // These lists may not be shorter than the built-in tip texts; cutting the second one to three
    // entries makes the start report an error, as the last test shows.
    guide->Guideline1.assign(11, tip());
    guide->Guideline10.assign(4, tip());
  }
  // RemoteConfig is shared between tests, so the switch goes back to off. The frame lets the
  // destruction take effect, and the link is cleared so that no later test calls into the
  // destroyed guide.
  void TearDown() override {
    Switch(false);
    root->Destroy();
    World::Get().Frame();
    FoundationLinks::startGuideLine = nullptr;
    EngineFixture::TearDown();
  }
  Object& Make(const std::string& name, Object& parent, bool active = true) {
    Object& o = World::Get().Create(name, &parent.transform());
    o.Add<RectTransform>();
    o.SetActive(active);
    return o;
  }
  static Animator& Animated(Object& o, const char* controller) {
    auto& a = o.Add<Animator>();
    a.SetController(controller);
    return a;
  }
  static void Switch(bool on) { RemoteConfig::Shared().SetDefaults({{"show_guideline", int64_t{on ? 1 : 0}}}); }
  void Start() {
    root->SetActive(true);
    World::Get().Frame();
  }
  void Run(float seconds) {
    // Adding a half before the cast rounds to the nearest whole frame: a quotient of 32.99 runs 33
    // frames instead of 32.
    for (int i = 0; i < static_cast<int>(seconds / Time::kFrameSeconds + 0.5f); ++i) World::Get().Frame();
  }
  // Reads the flag of Block's parent, the overlay, because Block can be active itself while the
  // overlay is still hidden.
  bool overlayShown() const { return block->transform().parent()->object().activeSelf(); }

  Object *root = nullptr, *block = nullptr, *mask = nullptr, *dialog = nullptr, *target = nullptr, *place = nullptr;
  Text* text = nullptr;
  GuideLine* guide = nullptr;
};

TEST_F(Guide, WithTheSwitchOffEveryRequestMarksBothSequencesDone) {
  Start();
  for (int n : {1, 4, 10}) {
    // Clearing the preferences gives every request a fresh start; otherwise the marks left by
    // request 1 would satisfy the checks for 4 and 10. Request 4 has no sequence of its own, yet
    // it marks the same two.
    prefs.DeleteAll();
    // No test code sets this link, so the call also proves that the guide installs it when it
    // starts.
    FoundationLinks::startGuideLine(n);
    Run(1);
    EXPECT_EQ(prefs.GetInt("guideline1"), 1) << n;
    EXPECT_EQ(prefs.GetInt("guideline10"), 1) << n;
    EXPECT_FALSE(prefs.HasKey("guideline4"));
    EXPECT_FALSE(overlayShown());
  }
}

TEST_F(Guide, OnlySequencesOneAndTenRunAndEachOnlyOnce) {
  Switch(true);
  Start();
  for (int n = 2; n <= 9; ++n) guide->StartGuideLine(n);
  Run(1);
  EXPECT_FALSE(overlayShown());
  prefs.SetInt("guideline1", 1);
  guide->StartGuideLine(1);
  Run(1);
  EXPECT_FALSE(overlayShown());
  guide->StartGuideLine(10);
  Run(1);
  EXPECT_TRUE(overlayShown());
  // step_guide counts from zero, so 1 is the second tip.
  EXPECT_EQ(guide->step_guide, 1) << "the pre-battle guide opens on its second tip";
}

TEST_F(Guide, OpeningBlocksFirstThenShowsTheTipAtItsPlace) {
  Switch(true);
  Start();
  guide->StartGuideLine(1);
  World::Get().Frame();
  World::Get().Frame();
  // activeSelf is Block's own flag, so it can be true while the overlay above it is still off. The
  // overlay follows within the next half second.
  EXPECT_TRUE(block->activeSelf());
  EXPECT_FALSE(overlayShown());
  Run(0.5f);
  EXPECT_TRUE(overlayShown());
  EXPECT_TRUE(mask->activeSelf());
  EXPECT_TRUE(GuideLine::OverlayShown());
  EXPECT_EQ(dialog->Require<RectTransform>().anchoredPosition, (Vec2{0, 400}));
  // The tip's size is applied to Point, while its parent Spot is moved onto the target. World
  // positions are compared because Spot and Target hang under different parents.
  Transform& point = *guide->GuideLinePoint;
  EXPECT_EQ(point.localScale(), (Vec2{1.5f, 1.5f}));
  Vec2 spot = point.parent()->position(), aim = target->transform().position();
  EXPECT_NEAR(spot.x, aim.x, 0.01f);
  EXPECT_NEAR(spot.y, aim.y, 0.01f);
}

TEST_F(Guide, WordsComeOneByOneAndTheButtonLeavesAPartialText) {
  Switch(true);
  Start();
  // The contents are set after Start, so nothing the guide fills in while starting can replace
  // them.
  guide->Guideline1[0].content = "one two three four five";
  guide->Guideline1[1].content = "alpha beta gamma delta";
  guide->StartGuideLine(1);
  Run(0.55f);  // a frame and the opening's half second: the tip is up
  // Counted from here, the text holds one word after 0.32 s, four after 0.44 s and all five after
  // 0.50 s: a pause first, then words a few hundredths of a second apart.
  Run(0.32f);
  EXPECT_EQ(text->text, "one");
  Run(0.12f);
  EXPECT_EQ(text->text, "one two three four");
  Run(0.06f);
  EXPECT_EQ(text->text, "one two three four five");
  guide->GotitClick();
  Run(0.3f + 0.3f + 0.05f);
  EXPECT_EQ(text->text, "alpha");
  guide->GotitClick();  // mid-text: the next tip comes with the partial text left until it empties it
  // This wait is too short for the next text to begin. step_guide is already 2 while "alpha", from
  // the tip before, is still on display.
  Run(0.2f);
  EXPECT_EQ(text->text, "alpha");
  EXPECT_EQ(guide->step_guide, 2);
}

TEST_F(Guide, TheLastTipEndsTheSequenceForGood) {
  Switch(true);
  Start();
  guide->StartGuideLine(10);
  Run(1);
  // The sequence opens at step 1 of four tips, so two clicks reach step 3 and the third ends it.
  // The half second after each click lets the change finish before the next.
  for (int i = 0; i < 3; ++i) {
    guide->GotitClick();
    Run(0.5f);
  }
  EXPECT_FALSE(overlayShown());
  EXPECT_FALSE(mask->activeSelf());
  EXPECT_EQ(prefs.GetInt("guideline10"), 1);
  EXPECT_FALSE(prefs.HasKey("guideline1"));
  // The mark stored at the end must refuse a second run even within the same session.
  guide->StartGuideLine(10);
  Run(1);
  EXPECT_FALSE(overlayShown());
}

TEST_F(Guide, TipTextsComeFromTheirKeysWithTheEnglishAsDefault) {
  // The texts are plain C strings, so they are compared by content and not by pointer. They keep
  // their raw escapes: the entity for the ampersand here, and a real backslash before the
  // apostrophe in the first tip.
  EXPECT_STREQ(GuideLine::HomeTips()[6].english,
               "Daily Quest &amp; Achievement: Complete your tasks everyday to get more gold/gems even receive "
               "amazing item.");
  EXPECT_NE(std::string(GuideLine::HomeTips()[0].english).find("don\\'t"), std::string::npos);
  // Two home tips share one key, so a translation stored under it changes both.
  EXPECT_STREQ(GuideLine::HomeTips()[4].key, GuideLine::HomeTips()[10].key);
  EXPECT_STREQ(GuideLine::PreBattleTips()[1].key, "guide_home_start_select_ship");
}

TEST_F(Guide, ASequenceShorterThanItsTipsIsAnError) {
  // The list is cut from four to three while the root is still inactive, and the expected error is
  // announced before Start, because the check runs as the guide starts.
  guide->Guideline10.resize(3);
  test::ExpectEngineErrors(1);
  Start();
}

}  // namespace
}  // namespace sw
