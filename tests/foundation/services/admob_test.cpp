// Rewarded videos pay the listener of the reward asked for, and the start and request counters report their
// milestones.
#include "foundation/services/ads/admob.hpp"

#include <filesystem>
#include <fstream>
#include <regex>

#include "foundation/state/static_variable.hpp"
#include "platform/services/analytics.hpp"
#include "platform/services/services_fixture.hpp"

namespace sw {
namespace {

using test::ServicesTest;

// Reads back the analytics events sent since it was made, as "name" or "name count".
struct Recorder {
  // The process id in the name keeps two test processes running at once from reading each other's
  // events.
  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("ads_events_" + std::to_string(::getpid()));
  Recorder() {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Analytics::Shared().UseDataFolder(folder.string());
  }
  ~Recorder() { std::filesystem::remove_all(folder); }
  std::vector<std::string> events() const {
    std::vector<std::string> out;
    // When nothing was sent there may be no file. The stream then fails to open, the loop body
    // never runs and the result is an empty list, which is what the quiet cases expect.
    std::ifstream in(folder / Analytics::kFileName);
    // The parameter group is optional, so an event with empty parameters still matches by its name
    // alone. A line holding action_play_session with a parameter_count of 5 becomes
    // "action_play_session 5", while action_play_session_over_20 comes back as the bare name.
    static const std::regex kLine(R"re("name":"([^"]+)"(?:,"parameters":\{"parameter_count":"(\d+)"\})?)re");
    for (std::string line; std::getline(in, line);)
      if (std::smatch m; std::regex_search(line, m, kLine))
        out.push_back(m[2].matched ? m[1].str() + " " + m[2].str() : m[1].str());
    return out;
  }
};

// A screen that pays a reward.
class Payer : public Component, public Admob::IAdmobInterface {
 public:
  // Stores the key that is current at the moment of payment, so a test sees both who was paid and
  // for which reward.
  void onRewardedVideo() override { paid.push_back(Admob::admob_instance->keyListener); }
  std::vector<std::string> paid;
};

// Adding the component raises the stored count by one before the milestone rule looks at it. A
// stored 4 therefore reports 5, and a stored 20 becomes 21 and sends the over event. A stored 24
// becomes 25, a multiple of five, but past twenty the over event takes the place of the number.
TEST_F(ServicesTest, StartsAreCountedWithMilestonesUpToTwentyThenTheOverEvent) {
  struct Case {
    int stored;
    std::vector<std::string> events;
  };
  for (const Case& c :
       {Case{0, {}}, Case{3, {}}, Case{4, {"action_play_session 5"}}, Case{19, {"action_play_session 20"}},
        Case{20, {"action_play_session_over_20"}}, Case{24, {"action_play_session_over_20"}}}) {
    // Made anew for each case and before the component is added, because adding it is what sends
    // the event.
    Recorder r;
    prefs.SetInt(Admob::kPlayCount, c.stored);
    Object& o = World::Get().Create("Ads");
    o.Add<Admob>();
    EXPECT_EQ(prefs.GetInt(Admob::kPlayCount), c.stored + 1);
    EXPECT_EQ(r.events(), c.events) << "stored " << c.stored;
    o.Destroy();
    Frames(1);
  }
}

TEST_F(ServicesTest, OnlyTheListenerOfTheCurrentKeyIsPaidAndAGoneOneCountsAsNone) {
  Object& ads = World::Get().Create("Ads");
  Admob& admob = ads.Add<Admob>();
  EXPECT_FALSE(Admob::RewardVideoLoaded());
  // A video is not ready as soon as the component is added. It loads over the next few frames.
  Frames(5);
  ASSERT_TRUE(Admob::RewardVideoLoaded());

  Payer& revive = World::Get().Create("Revive").Add<Payer>();
  Payer& shop = World::Get().Create("Shop").Add<Payer>();
  admob.registerAdmobListener("EndGameManagerRevive", revive);
  admob.registerAdmobListener("admobkeylistenerShop5Gems", shop);
  // Both screens stay registered. This key alone decides which of them the coming video pays.
  admob.keyListener = "admobkeylistenerShop5Gems";
  Admob::ShowRewardBasedVideo();
  EXPECT_TRUE(StaticVariable::Showing_RewardVideo);
  EXPECT_FALSE(StaticVariable::WatchDoneRewardVideo);
  // Six seconds see the video through. The reward is paid at that point, before the Collect button
  // is tapped.
  Seconds(6);
  EXPECT_TRUE(StaticVariable::WatchDoneRewardVideo);
  EXPECT_TRUE(revive.paid.empty());
  EXPECT_EQ(shop.paid, std::vector<std::string>{"admobkeylistenerShop5Gems"});
  Tap("RewardedVideo/Collect");
  Frames(2);
  ASSERT_TRUE(Admob::RewardVideoLoaded()) << "closing requests the next ad";

  // A new screen under the same key replaces the old one; a destroyed one is not paid, and nothing fails.
  Payer& shopAgain = World::Get().Create("ShopAgain").Add<Payer>();
  admob.registerAdmobListener("admobkeylistenerShop5Gems", shopAgain);
  Admob::ShowRewardBasedVideo();
  Seconds(6);
  // Still the one payment from the first video, so the replaced screen was not called again.
  EXPECT_EQ(shop.paid.size(), 1u);
  EXPECT_EQ(shopAgain.paid.size(), 1u);
  Tap("RewardedVideo/Collect");
  Frames(2);
  admob.keyListener = "EndGameManagerRevive";
  // The key now names a screen that is about to go. The video must still run to its end and set
  // the done flag, with no payment passed on to the other registered screen.
  revive.object().Destroy();
  Frames(1);
  Admob::ShowRewardBasedVideo();
  Seconds(6);
  EXPECT_TRUE(StaticVariable::WatchDoneRewardVideo);
  EXPECT_EQ(shopAgain.paid.size(), 1u);
}

TEST_F(ServicesTest, EveryRequestCountsWhetherOrNotAVideoWasShown) {
  Object& ads = World::Get().Create("Ads");
  ads.Add<Admob>();
  Recorder fresh;
  // Two requests take the stored 3 to 4 and then 5, and only the fifth reports.
  prefs.SetInt(Admob::kRewardedVideoCount, 3);
  // Not loaded yet: the request counts and starts a load, and no video shows.
  Admob::ShowRewardBasedVideo();
  Admob::ShowRewardBasedVideo();
  EXPECT_EQ(Admob::rewardVideoCnt, 5);
  EXPECT_FALSE(StaticVariable::Showing_RewardVideo);
  EXPECT_EQ(fresh.events(), std::vector<std::string>{"action_rewarded_video_times 5"});
  prefs.SetInt(Admob::kRewardedVideoCount, 49);
  Admob::ShowRewardBasedVideo();
  // No frame has run since the component was added, so the requests so far found nothing loaded.
  // These frames let the load finish, and the last request differs from the one before in having a
  // video ready, yet both count: 49 goes to 50 and then 51.
  Frames(5);
  Admob::ShowRewardBasedVideo();
  EXPECT_EQ(fresh.events(), (std::vector<std::string>{"action_rewarded_video_times 5", "action_rewarded_video_times 50",
                                                      "action_rewarded_video_over_50"}));
  EXPECT_EQ(prefs.GetInt(Admob::kRewardedVideoCount), 51);
}

}  // namespace
}  // namespace sw
