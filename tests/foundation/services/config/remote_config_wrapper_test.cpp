// The remote configuration's getters: built-in defaults from process start, the game's rules on top, and the
// boot scene's fetch of the data folder's overrides.
#include "foundation/services/config/remote_config_wrapper.hpp"

#include <gtest/gtest.h>

#include "../../state/engine_fixture.hpp"
#include "foundation/data/xml_manager.hpp"
#include "platform/core/random.hpp"
#include "platform/core/world.hpp"
#include "support/error_guard.hpp"

namespace sw {
namespace {

using C = RemoteConfigWrapper::ConstantValue;

// Starts each test on the built-in defaults. Boot is the step that lays a text of overrides on
// top, so a test that skips it sees the defaults alone.
class RemoteSettings : public test::EngineFixture {
 protected:
  // The boot scene's wrapper reads `text` as the data folder's overrides.
  void Boot(const std::string& text) {
    // The file and the folder must be in place before the wrapper is added, because the wrapper
    // does the fetching. The frame at the end gives it the chance to run.
    WriteFile("remote-config.json", text);
    RemoteConfig::Shared().UseDataFolder(dir.string());
    World::Get().Create("RemoteConfig").Add<RemoteConfigWrapper>();
    World::Get().Frame();
  }
  // How many of `draws` calls show the ad.
  static int Shown(int level, int draws) {
    int shown = 0;
    // The answer is a yes or no that adds as 1 or 0, so the sum is the number of calls that showed
    // an ad.
    for (int i = 0; i < draws; ++i) shown += RemoteConfigWrapper::showInterstitialAd(level);
    return shown;
  }
};

TEST_F(RemoteSettings, DefaultsAnswerBeforeAnyScene) {
  EXPECT_EQ(RemoteConfigWrapper::GetBaseHealthBossEvent(), 20000000);
  EXPECT_EQ(RemoteConfigWrapper::getRequiredStar(8), 8);
  EXPECT_EQ(RemoteConfigWrapper::getRequiredStar(10), 9);
  EXPECT_EQ(RemoteConfigWrapper::getRequiredStar(15), 60);
  // A level without a requirement of its own needs 0 stars. It does not take over the value of a
  // neighbouring level.
  EXPECT_EQ(RemoteConfigWrapper::getRequiredStar(9), 0);
  EXPECT_TRUE(RemoteConfigWrapper::isUseDataLevelV2());
  EXPECT_FALSE(RemoteConfigWrapper::isShowGuideLine());
  // Times of day are given in seconds since midnight: 32400 is 9 hours of 3600 seconds, and 75600
  // is 21 hours.
  EXPECT_DOUBLE_EQ(RemoteConfigWrapper::GetParameterTimeEvent(C::DT_BOSS_EVENT_WEEKDAYS_1ST), 32400);
  EXPECT_DOUBLE_EQ(RemoteConfigWrapper::GetParameterTimeEvent(C::DT_BOSS_EVENT_WEEKDAYS_2ND), 75600);
  EXPECT_DOUBLE_EQ(RemoteConfigWrapper::GetDurationEventBoss(), 900);
  EXPECT_EQ(RemoteConfigWrapper::Instance().GetValue(C::TAG_EXTRA_HEALTH_BONUS).LongValue(), 20);
  EXPECT_EQ(RemoteConfigWrapper::getMaxPlayerTopEndless(), 50);
  EXPECT_EQ(RemoteConfigWrapper::getRequireCardKame(), 250);
  EXPECT_FALSE(RemoteConfigWrapper::getDomainKzv().empty());
}

// Each level range has its own rate: level 3 reads the first key, level 7 the second and level 12
// the third. The rates 0 and 150 both lie outside 1 to 99, so those two ranges show an ad on each
// call.
TEST_F(RemoteSettings, AdRatesOutsideOneToNinetyNineMeanAlways) {
  // A fixed seed gives the same draws on each run, so the count checked below does not vary.
  Random::Seed(11);
  Boot(R"({"show_ad_rate_1_5_level": 0, "show_ad_rate_6_10_level": 1, "show_ad_rate_over_10_level": 150})");
  EXPECT_EQ(Shown(3, 500), 500);
  EXPECT_EQ(Shown(12, 500), 500);
  int rare = Shown(7, 5000);  // a draw of 0 or 1 out of 0..99: about 100 in 5000
  // About 100 ads are expected with a spread of about 10, so the bounds leave room for a different
  // random sequence but would catch a rate that is ignored.
  EXPECT_GT(rare, 50);
  EXPECT_LT(rare, 160);
}

// The number of defeats needed grows with the level: two are enough at level 4 but not at 5, and
// the third brings help at level 9. Passing false clears the stored count, after which even level
// 1 gets no help.
TEST_F(RemoteSettings, PlayersAreAssistedAfterEnoughDefeatsForTheirLevel) {
  RemoteConfigWrapper::countFailedByLevel(true);
  RemoteConfigWrapper::countFailedByLevel(true);
  EXPECT_TRUE(RemoteConfigWrapper::shouldAssitPlayer(4));
  EXPECT_FALSE(RemoteConfigWrapper::shouldAssitPlayer(5));
  EXPECT_FALSE(RemoteConfigWrapper::shouldAssitPlayer(10));
  RemoteConfigWrapper::countFailedByLevel(true);
  EXPECT_TRUE(RemoteConfigWrapper::shouldAssitPlayer(9));
  RemoteConfigWrapper::countFailedByLevel(false);
  EXPECT_EQ(prefs.GetInt(C::KEY_COUNT_FAILED), 0);
  EXPECT_FALSE(RemoteConfigWrapper::shouldAssitPlayer(1));
}

// The setting is the percentage taken away, so 99 leaves 50 of 5000. A setting of 100 would leave
// nothing and is not applied, which keeps the full 5000. Pairs without an override use the
// defaults, such as a fifth off at level 5 on difficulty 1.
TEST_F(RemoteSettings, BossHealthIsCutByLevelAndDifficulty) {
  Boot(R"({"decrease_health_percent_level_5_normal": 100, "decrease_health_percent_level_10_hard": 99,
           "base_health_boss_event": 900000000})");
  struct Case {
    int health, level, difficulty, expected;
  };
  // The last two cases watch the arithmetic. A tenth off 2000000000 must come out right although
  // multiplying it by 90 would not fit in 32 bits, and 999 becomes 899.1, which is cut down to
  // 899.
  for (Case c : {Case{5000, 5, 0, 5000}, Case{5000, 10, 1, 50}, Case{5000, 5, 1, 4000}, Case{5000, 7, 2, 4500},
                 Case{5000, 20, 0, 5000}, Case{2000000000, 15, 0, 1800000000}, Case{999, 7, 0, 899}})
    EXPECT_EQ(RemoteConfigWrapper::ApplyBossHealthCut(c.health, c.level, c.difficulty), c.expected)
        << c.level << "/" << c.difficulty;
  // The answer stops at the largest 32-bit value instead of wrapping round to a negative number.
  EXPECT_EQ(RemoteConfigWrapper::GetBaseHealthBossEvent(), std::numeric_limits<int32_t>::max());
}

TEST_F(RemoteSettings, ABadTimeIsReportedAndItsDefaultHolds) {
  // One error is for an hour past the end of the day and one for a number where a text is needed.
  // The third time is valid with its single-digit hour: 7 * 3600 + 45 * 60 is 27900.
  test::ExpectEngineErrors(2);
  Boot(R"({"boss_fight_event_datetime_weekend_1st": "25:00", "boss_fight_event_datetime_weekend_2nd": 15,
           "boss_fight_event_datetime_weekend_3th": "7:45"})");
  EXPECT_DOUBLE_EQ(RemoteConfigWrapper::GetParameterTimeEvent(C::DT_BOSS_EVENT_WEEKEND_1ST), 36000);
  EXPECT_DOUBLE_EQ(RemoteConfigWrapper::GetParameterTimeEvent(C::DT_BOSS_EVENT_WEEKEND_2ND), 54000);
  EXPECT_DOUBLE_EQ(RemoteConfigWrapper::GetParameterTimeEvent(C::DT_BOSS_EVENT_WEEKEND_3TH), 27900);
}

// The table's name is looked up from the switch on each call, so an override fetched later changes
// it. The switch is on by default.
TEST_F(RemoteSettings, TheLevelTableFollowsItsSwitch) {
  EXPECT_EQ(DataXMl::XMLManager::LevelDataName(), "leveldata_v2");
  Boot(R"({"use_datalevel_v2": 0})");
  EXPECT_EQ(DataXMl::XMLManager::LevelDataName(), "leveldata");
}

TEST_F(RemoteSettings, TheSceneWrapperTakesOverFromTheBareOne) {
  RemoteConfigWrapper& bare = RemoteConfigWrapper::Instance();
  Object& boot = World::Get().Create("RemoteConfig");
  RemoteConfigWrapper& scene = boot.Add<RemoteConfigWrapper>();
  EXPECT_NE(&bare, &scene);
  // The scene's wrapper takes over as soon as it is added, with no frame in between.
  EXPECT_EQ(&RemoteConfigWrapper::Instance(), &scene);
  // The reference turns false once its object is destroyed, so the test can ask about the wrapper
  // without touching freed memory.
  Ref<RemoteConfigWrapper> registered = scene;
  boot.Destroy();
  World::Get().Frame();
  EXPECT_FALSE(registered);
  // A bare wrapper answers again once the scene's is gone.
  EXPECT_EQ(RemoteConfigWrapper::Instance().GetValue(C::MIN_LEVEL_SHOW_ADS).LongValue(), 3);
}

}  // namespace
}  // namespace sw
