// The shared utilities: the breadth-first child search, text and button helpers, random steps, clamps, the
// preference wrapper, the scene-singleton base and the component that outlives its scene.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine_fixture.hpp"
#include "foundation/state/common_utils.hpp"
#include "foundation/state/dont_destroy.hpp"
#include "foundation/state/extension_methods.hpp"
#include "foundation/state/kzv_prefs.hpp"
#include "foundation/state/singleton.hpp"
#include "platform/core/errors.hpp"
#include "platform/core/random.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace sw {
namespace {

class Utilities : public test::EngineFixture {
 protected:
  // Without a parent the object becomes a root of its own.
  Object& Make(const char* name, Object* parent = nullptr) {
    return World::Get().Create(name, parent ? &parent->transform() : nullptr);
  }
};

TEST_F(Utilities, TheChildSearchGoesLevelByLevel) {
  Object& root = Make("Root");
  Object& a = Make("A", &root);
  Object& b = Make("B", &root);
  // The innermost call runs first, which builds the chain A, Y, C, X and puts this X four levels
  // below the root.
  Object& deepX = Make("X", &Make("C", &Make("Y", &a)));
  Object& grandchildX = Make("X", &b);
  // A was created before B, so a depth-first search would meet the X under A first. Level order
  // finds the one under B, at depth two.
  EXPECT_EQ(ExtensionMethods::FindDeepChilds(root.transform(), "X"), &grandchildX.transform());
  Object& childX = Make("X", &root);
  EXPECT_EQ(ExtensionMethods::FindDeepChilds(root.transform(), "X"), &childX.transform());
  // A list is followed step by step: Y is found first, then X is searched below Y, so the nearer X
  // objects are passed over.
  EXPECT_EQ(ExtensionMethods::FindDeepChilds(root.transform(), {"Y", "X"}), &deepX.transform());
  // A slash in a single string separates the same kind of steps; the expected result is C, the
  // parent of the deep X.
  EXPECT_EQ(ExtensionMethods::FindDeepChilds(a.transform(), "Y/C"), &deepX.transform().parent()->object().transform());
  // One step that finds nothing fails the whole path, even though A and several X objects exist.
  EXPECT_EQ(ExtensionMethods::FindDeepChilds(root.transform(), {"A", "Missing", "X"}), nullptr);
  EXPECT_EQ(TransformUtils::GetRecursive(root.transform(), "Root"), nullptr);  // never the root itself
}

TEST_F(Utilities, TextSettersSetTheFaceAndVietnameseSpacing) {
  ExtensionMethods::SetString(nullptr, "nothing to set");
  Object& panel = Make("Panel");
  Text& title = Make("Title", &Make("Frame", &panel)).Add<Text>();
  ExtensionMethods::SetString(&title, "Xin chào", true);
  EXPECT_EQ(title.font, TextFace::Bold);
  EXPECT_FLOAT_EQ(title.lineSpacing, 1);
  device.SetLanguage("vi_VN.UTF-8");
  // The text is the same as before, so it is the device language that tightens the spacing from 1
  // to 0.65. Leaving out the bold argument also returns the face to Regular.
  ExtensionMethods::SetString(&title, "Xin chào");
  EXPECT_FLOAT_EQ(title.lineSpacing, 0.65f);
  EXPECT_EQ(title.font, TextFace::Regular);
  // With no text given, the target is looked up by name below the panel; Title sits two levels
  // down, inside Frame.
  ExtensionMethods::SetText(nullptr, "found", panel.transform(), "Title", true);
  EXPECT_EQ(title.text, "found");
  ExtensionMethods::SetText(title, "{0} of {1}", 3, 5);
  EXPECT_EQ(title.text, "3 of 5");
  ExtensionMethods::SetText(title, -12);
  EXPECT_EQ(title.text, "-12");
}

TEST_F(Utilities, BindingAButtonReplacesItsListeners) {
  Object& panel = Make("Panel");
  Button& ok = Make("Ok", &panel).Add<Button>();
  int first = 0, second = 0, given = 0;
  ok.onClick.AddListener(ok, [&] { ++first; });
  // A null button is looked up by name in the same way, and the listener added above must be gone
  // afterwards.
  ExtensionMethods::SetAction(
      nullptr, [&] { ++second; }, panel.transform(), "Ok");
  ok.onClick.Invoke();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  ExtensionMethods::SetAction(
      ok, [&](int value) { given = value; }, 42);
  ok.onClick.Invoke();
  EXPECT_EQ(second, 1);
  EXPECT_EQ(given, 42);
}

TEST_F(Utilities, DuelLevelsStayWithinTheCampaign) {
  // Levels 1 to 52 pass unchanged. Anything outside becomes 52, even 0 and -4, so this is not a
  // clamp to the nearest bound.
  for (auto [level, expected] : {std::pair{0, 52}, {53, 52}, {-4, 52}, {7, 7}, {1, 1}, {52, 52}})
    EXPECT_EQ(CommonUtils::ValidateLevelPvP(level), expected) << level;
}

TEST_F(Utilities, RealDrawsComeInStepsOfTheirScale) {
  Random::Seed(3);
  struct Case {
    float min, max;
    int decimals;
    bool common;
    float step;
  };
  // The two functions scale differently: with decimals 1, RandomSystem steps by 0.01 but
  // CommonUtils::Random by 0.1. The smallest int as decimals must still give steps of 0.1.
  for (Case c : {Case{3.8f, 6.8f, 0, false, 0.1f}, Case{0.5f, 0.9f, 1, false, 0.01f}, Case{3.8f, 6.8f, 1, true, 0.1f},
                 Case{1, 2, 2, true, 0.01f}, Case{3.8f, 6.8f, std::numeric_limits<int>::min(), true, 0.1f}}) {
    for (int i = 0; i < 200; ++i) {
      float v = c.common ? CommonUtils::Random(c.min, c.max, c.decimals)
                         : ExtensionMethods::RandomSystem(c.min, c.max, c.decimals);
      ASSERT_GE(v, c.min);
      // The upper bound is exclusive.
      ASSERT_LT(v, c.max);
      float steps = v / c.step;
      // A draw such as 4.2 with step 0.1 gives about 42; the tolerance covers float rounding, as
      // 0.1 has no exact binary form.
      ASSERT_NEAR(steps, std::round(steps), 1e-3f) << v;
    }
  }
  EXPECT_THROW(ExtensionMethods::RandomSystem(5, 4), EngineError);
  EXPECT_THROW(CommonUtils::Random(5, 4), EngineError);
  // Not an ordinary power: the expected results square at each step, 10, 100, 10000, and an
  // exponent of zero or less gives the base.
  for (auto [exp, expected] : {std::pair{0, 10.0}, {-1, 10.0}, {1, 100.0}, {2, 10000.0}})
    EXPECT_EQ(ExtensionMethods::Pow(10, exp), expected) << exp;
}

TEST_F(Utilities, TurningIsClampedNearUp) {
  struct Case {
    float z, limit, expected;
  };
  // Angles past 180 count as negative turns: 300 is -60, held to -30 and returned as 330. 400
  // wraps to 40 and is held to 30. A limit of 0 turns clamping off, so 120 stays.
  for (Case c : {Case{50, 30, 30}, Case{300, 30, 330}, Case{20, 30, 20}, Case{340, 30, 340}, Case{120, 0, 120},
                 Case{-60, 30, 330}, Case{-20, 30, 340}, Case{400, 30, 30}})
    EXPECT_FLOAT_EQ(ExtensionMethods::ClampQuaternion(c.z, c.limit), c.expected) << c.z;
}

TEST_F(Utilities, PreferencesReadBackThroughTheWrapper) {
  KZVPrefs::SetInt("level", 7);
  KZVPrefs::SetString("name", "Ace");
  KZVPrefs::SetPvPScore(1500);
  prefs.SetInt("huge", int64_t{1} << 40);
  EXPECT_EQ(KZVPrefs::GetInt("level"), 7);
  EXPECT_EQ(KZVPrefs::GetInt("absent", -3), -3);
  // 2^40 does not fit 32 bits, so the wrapper returns the largest int rather than a truncated
  // value.
  EXPECT_EQ(KZVPrefs::GetInt("huge"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(KZVPrefs::GetString("name"), "Ace");
  EXPECT_EQ(prefs.GetInt("kzv_key_pvp_score"), 1500);
  KZVPrefs::DeleteAll();
  EXPECT_FALSE(prefs.HasKey("level"));
}

class Manager : public Singleton<Manager> {};

TEST_F(Utilities, ALaterSingletonDestroysItsOwnObject) {
  Object& first = Make("First");
  Manager& kept = first.Add<Manager>();
  Object& second = Make("Second");
  second.Add<Manager>();
  // The duplicate is marked for destruction while it is being added, before a frame runs.
  EXPECT_TRUE(second.destroying());
  World::Get().Frame();
  EXPECT_EQ(Manager::instance(), &kept);
  EXPECT_TRUE(Manager::instanceExists());
  first.Destroy();
  // Destroying the owner counts at once, without waiting for the frame that completes it.
  EXPECT_FALSE(Manager::instanceExists());
  World::Get().Frame();
  EXPECT_EQ(Manager::instance(), nullptr);
}

TEST_F(Utilities, AKeptObjectMovesOutOfItsScene) {
  Object& root = Make("Keeper");
  Make("Child", &root).Add<DontDestroy>();
  // The component sits on the child, yet the root moves, so the whole hierarchy is kept.
  EXPECT_EQ(&root.scene(), &World::Get().persistentScene());
}

}  // namespace
}  // namespace sw
