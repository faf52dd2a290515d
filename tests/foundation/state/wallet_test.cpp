// The wallet adds signed amounts without overflowing, grants the first launch once, refreshes the home screen's
// counters, and switches scenes through the loading scene of the play mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

#include "engine_fixture.hpp"
#include "foundation/state/checked_math.hpp"
#include "foundation/state/foundation_links.hpp"
#include "foundation/state/static_funtion.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/animation/animations.hpp"
#include "platform/animation/animator.hpp"
#include "platform/content/scenes.hpp"
#include "platform/core/random.hpp"
#include "platform/core/world.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/scene/sorting_layers.hpp"
#include "platform/ui/text.hpp"

namespace sw {
namespace {

// The bounds of a balance; the store itself holds 64-bit values, so tests can plant amounts beyond
// them.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

class Wallet : public test::EngineFixture {
 protected:
  // The links are process-wide; a test's stand-ins must not outlive the test.
  void TearDown() override {
    // The handlers installed by these tests capture locals by reference, which are gone once the
    // test body returns.
    FoundationLinks::setLoadingTarget = nullptr;
    FoundationLinks::startGuideLine = nullptr;
    FoundationLinks::mainShipCardSprite = nullptr;
    EngineFixture::TearDown();
  }
  // A home screen whose gold counter is a text, woken as the scene would wake it.
  StaticFuntion& OpenHome(Text** goldCounter = nullptr) {
    Object& home = World::Get().Create("Home");
    // Kept inactive while it is wired, so that waking happens at SetActive(true) with the gold
    // text already in place. Waking earlier would find no counter to refresh.
    home.SetActive(false);
    auto& wallet = home.Add<StaticFuntion>();
    Object& counter = World::Get().Create("Gold", &home.transform());
    wallet.txt_gold = counter.Add<Text>();
    if (goldCounter) *goldCounter = wallet.txt_gold.get();
    home.SetActive(true);
    return wallet;
  }
  // Reads the raw 64-bit value past the wallet, so a test sees what was really saved.
  int64_t Stored(const char* key) { return prefs.GetInt(key); }
};

TEST_F(Wallet, AddsSignedAmountsHeldToThirtyTwoBits) {
  struct Case {
    int64_t stored;
    int delta;
    int expected;
  };
  // The stored value is held to 32 bits before the delta is added: 2^40 becomes kMax, and -1 then
  // gives kMax - 1. Holding just the sum would give kMax. Sums past either end stop there, as in
  // kMax - 1 plus kMax.
  for (Case c : {Case{1200, -500, 700}, Case{0, -500, -500}, Case{kMax, 1, kMax}, Case{kMax - 1, kMax, kMax},
                 Case{kMin, -1, kMin}, Case{kMin + 5, kMin, kMin}, Case{int64_t{1} << 40, -1, kMax - 1},
                 Case{-(int64_t{1} << 40), 0, kMin}}) {
    prefs.SetInt("gold", c.stored);
    prefs.SetInt("double_coin", c.stored);
    StaticFuntion::SetGold(c.delta);
    StaticFuntion::SetItemPrefs("double_coin", c.delta);
    EXPECT_EQ(StaticFuntion::GetGold(), c.expected) << c.stored << " + " << c.delta;
    // Read straight from the store, this shows that the held value is written back, even for -2^40
    // with a delta of 0.
    EXPECT_EQ(Stored("double_coin"), c.expected) << c.stored << " + " << c.delta;
  }
}

TEST_F(Wallet, DivisionByZeroGivesZeroAndNoQuotientOverflows) {
  constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min(), kMax64 = std::numeric_limits<int64_t>::max();
  struct Case {
    int64_t numerator, denominator, expected;
  };
  // Quotients truncate toward zero, so -7 / 2 is -3. The smallest value divided by -1 would be
  // 2^63, one more than int64_t can hold, and gives the maximum instead.
  for (Case c : {Case{0, 0, 0}, Case{7, 0, 0}, Case{7, 2, 3}, Case{-7, 2, -3}, Case{kMin64, -1, kMax64}})
    EXPECT_EQ(DivideOrZero(c.numerator, c.denominator), c.expected) << c.numerator << " / " << c.denominator;
}

TEST_F(Wallet, TheFirstLaunchGrantsOnceAndALaterOneChangesNothing) {
  int guideLine = 0;
  // Captures the index the first launch passes on, which is checked against 1 after the grants.
  FoundationLinks::startGuideLine = [&](int index) { guideLine = index; };
  OpenHome();
  World::Get().Frame();
  struct Expected {
    const char* key;
    int64_t value;
  };
  // Ships 0 and 1 of both kinds start owned and main ship 2 does not. First_play ends as 1, the
  // mark that keeps later launches from granting again.
  const Expected granted[] = {{"gold", 20000},
                              {"gem", 200},
                              {"star", 0},
                              {"ticket", 2},
                              {"commonbox", 2},
                              {"epicbox", 1},
                              {"x3upgrade", 1},
                              {"double_coin", 1},
                              {"magnet", 1},
                              {"double_health", 1},
                              {"shield", 1},
                              {"bomb", 1},
                              {"StatusUpgradeMainShip0", 1},
                              {"StatusUpgradeMainShip1", 1},
                              {"StatusUpgradeTiniShip0", 1},
                              {"StatusUpgradeTiniShip1", 1},
                              {"StatusUpgradeMainShip2", 0},
                              {"QualityGraphic", 2},
                              {"First_play", 1}};
  for (const Expected& e : granted) EXPECT_EQ(Stored(e.key), e.value) << e.key;
  EXPECT_EQ(guideLine, 1);

  // A changed balance makes a repeated grant visible, whether it would set gold to 20000 again or
  // add to the 1234.
  prefs.SetInt("gold", 1234);
  OpenHome();
  World::Get().Frame();
  EXPECT_EQ(Stored("gold"), 1234);
  EXPECT_EQ(Stored("commonbox"), 2);
  EXPECT_EQ(Stored("bomb"), 1);
}

TEST_F(Wallet, TheHomeCounterShowsEachNewBalance) {
  // Marks the first launch as done, so the starting grants do not replace the 1200 set next.
  prefs.SetInt("First_play", 1);
  prefs.SetInt("gold", 1200);
  Animations::AddController("counter", R"(<controller><state name="Idle"/><state name="scale"/></controller>)",
                            "counter.controller.xml");
  Text* counter = nullptr;
  StaticFuntion& home = OpenHome(&counter);
  Animator& pulse = World::Get().Create("Pulse").Add<Animator>();
  pulse.SetController("counter");
  // Attached after the home screen woke, so the animation checked below comes from the balance
  // change and not from waking.
  home.txt_gold_animator = pulse;
  EXPECT_EQ(counter->text, "1200");  // waking refreshes it
  StaticFuntion::SetGold(-500);
  EXPECT_EQ(counter->text, "700");
  EXPECT_TRUE(pulse.IsName("scale"));
  // Back to Idle first; otherwise the state left by the gold change would hide whether the star
  // change played anything.
  pulse.Play("Idle");
  StaticFuntion::SetStar(3);  // stars have no animation
  EXPECT_TRUE(pulse.IsName("Idle"));
}

// A flying reward is saved whole when it sets off; the counter holds it back until its pieces land, and shows
// every other change meanwhile.
TEST_F(Wallet, AFlyingRewardIsSavedAtOnceAndTheCounterCatchesUpAsItLands) {
  prefs.SetInt("First_play", 1);
  prefs.SetInt("gold", 1200);
  Text* counter = nullptr;
  StaticFuntion& first = OpenHome(&counter);
  // The false flag selects gold here. The saved balance rises to 1800 at once while 600 is held
  // back, so the counter stays at 1800 - 600 = 1200.
  StaticFuntion::CreditInFlight(false, 600);
  EXPECT_EQ(StaticFuntion::GetGold(), 1800);
  EXPECT_EQ(counter->text, "1200");
  // Saved gold drops to 1700 and the held 600 is unchanged, so the counter shows 1100.
  StaticFuntion::SetGold(-100);  // a purchase while the pieces fly
  EXPECT_EQ(counter->text, "1100");
  // Landing lowers the held amount and not the balance: 500 is still held, and 1700 - 500 = 1200.
  StaticFuntion::Landed(false, 100);
  EXPECT_EQ(counter->text, "1200");
  StaticFuntion::Landed(false, 500);
  EXPECT_EQ(counter->text, "1700");
  // With nothing left in flight, the shown and the saved balance must agree again.
  EXPECT_EQ(StaticFuntion::ShownGold(), StaticFuntion::GetGold());

  // Without a flying effect on the screen the counter shows it at once; a new screen holds nothing back.
  StaticFuntion::PayGold({}, 300);
  EXPECT_EQ(counter->text, "2000");
  // Left in flight on purpose: 2050 is saved, and these 50 never land on the old screen.
  StaticFuntion::CreditInFlight(false, 50);
  first.object().Destroy();
  // Lets the old home screen finish its destruction before the next one opens.
  World::Get().Frame();
  Text* next = nullptr;
  OpenHome(&next);
  // Had the held amount survived the change of screen, this would read 2000.
  EXPECT_EQ(next->text, "2050");
}

TEST_F(Wallet, ScenesSwitchThroughTheLoadingSceneOfThePlayMode) {
  struct Case {
    PlayMode mode;
    const char* loading;
  };
  // Both team modes share one loading scene, and the last three modes use the plain one.
  for (Case c : {Case{PlayMode::PVP_MODE, "LoadingPVP"}, Case{PlayMode::ARENA, "LoadingARENA"},
                 Case{PlayMode::CAMPAIGN_TEAM, "LoadingCAMPAIGN"}, Case{PlayMode::BOSSEVENT_TEAM, "LoadingCAMPAIGN"},
                 Case{PlayMode::CAMPAIGN_NORMAL, "Loading"}, Case{PlayMode::SUMMONER, "Loading"},
                 Case{PlayMode::MINI_LEVEL, "Loading"}}) {
    StaticVariable::SetPlaymode(c.mode);
    // Compares the characters, since equal names need not share one pointer.
    EXPECT_STREQ(StaticFuntion::LoadingSceneForMode(), c.loading) << PlayModeName(c.mode);
  }
}

TEST_F(Wallet, GoingHomeFromAnArenaOpensTheArenaLoadingScene) {
  std::filesystem::create_directories(dir / "scenes");
  // An empty scene is enough, but it has to exist for the switch to find it by name; the folder is
  // registered on the next line.
  std::ofstream(dir / "scenes" / "LoadingARENA.xml") << "<scene name=\"LoadingARENA\">\n</scene>\n";
  Scenes::LoadFolder((dir / "scenes").string());
  std::string target;
  FoundationLinks::setLoadingTarget = [&](const std::string& scene) { target = scene; };
  StaticVariable::SetPlaymode(PlayMode::ARENA);
  // Home is not opened directly: its name goes to the loading target, while the arena's loading
  // scene becomes the active one.
  StaticFuntion::LoadSceneName("Home");
  // The active scene is checked after a frame, once the requested switch has taken place.
  World::Get().Frame();
  EXPECT_EQ(target, "Home");
  EXPECT_EQ(Scenes::activeName(), "LoadingARENA");
}

TEST_F(Wallet, OwnedShipsAreListedInOrder) {
  EXPECT_EQ(StaticFuntion::getAllActiveMainShip(), "");
  // Saved out of order to show that the list follows the ship index and not the order of saving.
  for (int ship : {4, 0, 1}) prefs.SetInt("StatusUpgradeMainShip" + std::to_string(ship), 3);
  // A negative status does not count as owned, so 9 must be missing from the list.
  prefs.SetInt("StatusUpgradeMainShip9", -2);
  // The two kinds of ship have separate keys, so 7 appears in the tiny ship list alone.
  prefs.SetInt("StatusUpgradeTiniShip7", 1);
  EXPECT_EQ(StaticFuntion::getAllActiveMainShip(), "0,1,4");
  EXPECT_EQ(StaticFuntion::getAllActiveTinyShip(), "7");
}

TEST_F(Wallet, AnglesPointFromTheFirstVectorToTheSecond) {
  struct Case {
    Vec2 from, to;
    float degrees;
  };
  // Degrees run counterclockwise from the positive x axis, and straight down is -90, not 270.
  // Distance does not matter, and {1, 1} to {2, 1} shows that the difference is measured, not the
  // positions.
  for (Case c :
       {Case{{0, 0}, {0, 1}, 90}, Case{{1, 1}, {2, 1}, 0}, Case{{0, 0}, {-1, 0}, 180}, Case{{0, 0}, {0, -2}, -90}})
    EXPECT_NEAR(StaticFuntion::GetAngle2Vector(c.from, c.to), c.degrees, 1e-4f);
}

TEST_F(Wallet, ShufflesReachEveryOrderAndKeepEveryElement) {
  // A fixed seed makes the draws repeat, so the test gives the same result on each run.
  Random::Seed(7);
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 300; ++i) {
    std::vector<int> list{1, 2, 3};
    StaticFuntion::ShuffleList(list);
    orders.insert(list);
  }
  // Three elements have 3! = 6 orders, so 300 shuffles leave about 50 for each; a shuffle that
  // cannot produce some order would fall short here.
  EXPECT_EQ(orders.size(), 6u);
  // One element and no elements are the edge cases, where there is nothing to swap.
  std::vector<int> one{5}, none;
  StaticFuntion::ShuffleList(one);
  StaticFuntion::ShuffleArray(none);
  EXPECT_EQ(one, std::vector<int>{5});
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(StaticFuntion::AddObjectToArray(one, 6), (std::vector<int>{5, 6}));
}

TEST_F(Wallet, ASupportColliderJoinsTheEmptyTriggerSlotsOfTaggedParticles) {
  // Drawables need sorting layers; these stand in for the baked ones.
  WriteFile("sorting_layers.xml", "<sortingLayers><layer name=\"Default\"/></sortingLayers>");
  SortingLayers::Load((dir / "sorting_layers.xml").string());
  // Builds one tagged object with its particle system; the tag decides below whether the support
  // collider may join.
  auto system = [](const char* name, const char* tag) -> ParticleSystem& {
    Object& o = World::Get().Create(name);
    o.SetTag(tag);
    return o.Add<ParticleSystem>();
  };
  ParticleSystem& tagged = system("Sparks", "ParticleTrigger");
  ParticleSystem& taken = system("Smoke", "ParticleTrigger");
  ParticleSystem& untagged = system("Dust", "Untagged");
  Object& other = World::Get().Create("Other");
  // Fills slot 1 beforehand, so the call below has an occupied slot that it must leave alone.
  taken.SetTrigger(1, &other, 0.5f);
  Object& support = World::Get().Create("SupportShip");
  support.Add<CircleCollider>().radius = 0.3f;
  StaticFuntion::AddColliderToParticleTrigger(*support.Get<CircleCollider>(), 1);
  // The slot holds the object that owns the collider, not the collider component itself.
  EXPECT_EQ(tagged.Trigger(1), &support);
  EXPECT_EQ(taken.Trigger(1), &other);
  EXPECT_EQ(untagged.Trigger(1), nullptr);
}

TEST_F(Wallet, IconsAreFoundByItemKey) {
  StaticFuntion& home = OpenHome();
  int askedCard = -1;
  // Returns a default sprite, so the checks below test whether an icon was found, not which one.
  FoundationLinks::mainShipCardSprite = [&](int index) {
    askedCard = index;
    return std::optional<SpriteName>(SpriteName());
  };
  EXPECT_TRUE(home.GetSpriteByName("gold").has_value());
  EXPECT_TRUE(home.GetSpriteByName("heapGem").has_value());
  EXPECT_FALSE(home.GetSpriteByName("diamond").has_value());
  // The part after the prefix has to be a number: X yields no icon, while 3 is passed to the link
  // as the card index.
  EXPECT_FALSE(home.GetSpriteByName("cardmainshipX").has_value());
  EXPECT_TRUE(home.GetSpriteByName("cardmainship3").has_value());
  EXPECT_EQ(askedCard, 3);
}

}  // namespace
}  // namespace sw
