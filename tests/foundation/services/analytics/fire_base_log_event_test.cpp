// The named analytics senders build their event names and parameter texts from game data, and the counted
// events follow the milestone rule.
#include "foundation/services/analytics/fire_base_log_event.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "../../state/engine_fixture.hpp"
#include "platform/services/analytics.hpp"

namespace sw {
namespace {

// Points the shared analytics at the test's own folder and hands back what was written there. A
// test can call a sender and at once compare the exact text of the event.
class AnalyticsEvents : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Analytics::Shared().UseDataFolder(dir.string());
  }
  // Each line written since the last call, from its "name" on.
  std::vector<std::string> Sent() {
    std::vector<std::string> sent;
    std::ifstream in(dir / Analytics::kFileName);
    int index = 0;
    // Cutting at the name drops whatever the line holds before it, so the expected texts need only
    // the name and the parameters. A line without a name makes substr throw, which fails the test
    // instead of hiding the line.
    for (std::string line; std::getline(in, line); ++index)
      if (index >= read_) sent.push_back(line.substr(line.find("\"name\"")));
    read_ = index;
    return sent;
  }

 private:
  // How many lines earlier calls have returned. Each test gets a new fixture object, so it starts
  // from 0 again.
  int read_ = 0;
};

// Difficulties 0, 1 and 2 read NORMAL, HARD and CRAZY. Numbers outside that range, here 3 and -1,
// add no text but leave the underscores around them, as in "level_3_difficult_". Switches are
// written as the quoted words True and False, while a float stays an unquoted number.
TEST_F(AnalyticsEvents, NamedSendersFillTheirPlaceholders) {
  using F = FireBaseLogEvent;
  struct Case {
    std::function<void()> send;
    const char* line;
  };
  // The texts are compared character for character, so spelling, spaces and the order of the
  // parameters all count. A change to a sender's wording has to be made here as well.
  const Case cases[] = {
      {[] { F::EventStartCampaign(12, 1); },
       R"("name":"event_start_campaign","parameters":{"level_status":"play_level_12_difficult_HARD"}})"},
      {[] { F::EventCampaignWin(3, 3); },
       R"("name":"event_campaign_win","parameters":{"level_status":"level_3_difficult_"}})"},
      {[] { F::EventCampaignLose(4, -1, 2, 57); },
       R"("name":"event_campaign_lose","parameters":{"level_status":"failed_level_4_difficult__use_ship_2_upgrade_57"}})"},
      {[] { F::EventStartMiniLevel(2, 2); },
       R"("name":"event_start_minilevel","parameters":{"level_status":"play_level_2_difficult_CRAZY"}})"},
      {[] { F::EventMiniLevelWin(3, 6); },
       R"("name":"event_minilevel_win","parameters":{"star_collected":"Collected_3_star_level_6"}})"},
      {[] { F::EventMiniLevelLose(0, 6); },
       R"("name":"event_minilevel_lose","parameters":{"star_collected":"Collected_0_star_level_6"}})"},
      {[] { F::EventPlayBoss(5, 0); },
       R"("name":"action_play_boss_level","parameters":{"level_status":"level_5_difficult_NORMAL"}})"},
      {[] { F::EventPlayEndlessBossDone(4); },
       R"("name":"action_play_endless_boss_done","parameters":{"parameter_count":"4"}})"},
      {[] { F::EventActionDailyGift(7); }, R"("name":"acion_daily_gift","parameters":{"day_parameter":"7"}})"},
      {[] { F::EventInterstitialOpen(); }, R"("name":"on_interstitial_open","parameters":{}})"},
      {[] { F::LogEventNoParameter("action_open_user_info "); }, R"("name":"action_open_user_info ","parameters":{}})"},
      {[] { F::LogEventFloatParameter("zoom", "factor", 0.5f); }, R"("name":"zoom","parameters":{"factor":0.5}})"},
      {[] { F::EventChallengeWin(1, true, false, true, false); },
       R"("name":"event_challenge_win","parameters":{"challenge_mode":"RESCUE","challenge_no_revival":"True",)"
       R"("challenge_lock_skills":"False","challenge_gain_enemies":"True","challenge_lock_weapon_on_impact":"False"}})"},
      {[] { F::EventChallengeLose(3, false, false, false, true); },
       R"("name":"event_challenge_lose","parameters":{"challenge_mode":"ZOMBIE","challenge_no_revival":"False",)"
       R"("challenge_lock_skills":"False","challenge_gain_enemies":"False","challenge_lock_weapon_on_impact":"True"}})"},
  };
  for (const Case& c : cases) {
    c.send();
    auto sent = Sent();
    // Each sender writes exactly one event. The assertion also guards the index below, since an
    // empty list has no first element.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], c.line);
  }
}

// Up to the limit only multiples of five are sent, with the count as parameter. Beyond it each
// count sends the over event, which carries no number. The limit itself still belongs to the first
// part: 50 is sent as a number and 51 is the first one over.
TEST_F(AnalyticsEvents, CountedEventsGoOutOnEveryFifthAndThenOnEveryOneBeyondTheLimit) {
  struct Case {
    int count;
    const char* line;  // null: nothing sent
  };
  for (Case c : {Case{4, nullptr}, Case{5, R"("name":"action_total_spin","parameters":{"parameter_count":"5"}})"},
                 Case{25, R"("name":"action_total_spin","parameters":{"parameter_count":"25"}})"},
                 Case{50, R"("name":"action_total_spin","parameters":{"parameter_count":"50"}})"}, Case{49, nullptr},
                 Case{51, R"("name":"action_total_spin_over_50","parameters":{}})"},
                 Case{52, R"("name":"action_total_spin_over_50","parameters":{}})"}}) {
    FireBaseLogEvent::LogMilestone(c.count, 50, FireBaseLogEvent::EventTotalSpin, "action_total_spin_over_50");
    // Read in the quiet cases too, so that an unexpected event shows up under the count that
    // caused it and not under the next one.
    auto sent = Sent();
    if (!c.line) {
      EXPECT_TRUE(sent.empty()) << c.count;
      // A null line cannot be compared with a string, so the quiet cases must leave the loop here.
      continue;
    }
    ASSERT_EQ(sent.size(), 1u) << c.count;
    EXPECT_EQ(sent[0], c.line);
  }
}

TEST_F(AnalyticsEvents, TheStoredCountGrowsBeforeTheRuleIsApplied) {
  // One below the limit, so the two calls land on either side of it. The first makes 20 and sends
  // the number, and the second makes 21 and sends the over event. If the rule looked at the old
  // value, the first call would see 19 and send nothing.
  prefs.SetInt("play_count", 19);
  EXPECT_EQ(FireBaseLogEvent::CountMilestone("play_count", 20, FireBaseLogEvent::EventPlaySession,
                                             "action_play_session_over_20"),
            20);
  EXPECT_EQ(FireBaseLogEvent::CountMilestone("play_count", 20, FireBaseLogEvent::EventPlaySession,
                                             "action_play_session_over_20"),
            21);
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], R"("name":"action_play_session","parameters":{"parameter_count":"20"}})");
  EXPECT_EQ(sent[1], R"("name":"action_play_session_over_20","parameters":{}})");
  EXPECT_EQ(prefs.GetInt("play_count"), 21);
}

}  // namespace
}  // namespace sw
