// The local rewarded ad: it loads on a later frame, shows its interlude once, and pays only a countdown that
// ran out.
#include "platform/services/rewarded_video.hpp"

#include "platform/core/time.hpp"
#include "platform/services/rewarded_video_interlude.hpp"
#include "services_fixture.hpp"

namespace sw {
namespace {

using test::ServicesTest;

// Writes down the events of an ad in the order they come.
struct Events {
  std::string seen;
  void Watch(RewardedAd& ad) {
    ad.onLoaded = [this] { seen += "loaded "; };
    ad.onFailedToLoad = [this] { seen += "failed "; };
    ad.onOpening = [this] { seen += "opening "; };
    ad.onEarnedReward = [this] { seen += "earned "; };
    ad.onClosed = [this] { seen += "closed "; };
  }
};

TEST_F(ServicesTest, ARewardedAdPaysOnlyWhenItsCountdownRunsOut) {
  RewardedAd ad("unit");
  Events events;
  events.Watch(ad);
  ad.Show();  // not loaded: nothing
  ad.Load();
  EXPECT_FALSE(ad.IsLoaded());
  Frames(1);
  ASSERT_TRUE(ad.IsLoaded());

  // Closed early: no reward, and it must load again.
  ad.Show();
  Seconds(2);
  EXPECT_NE(Shown("RewardedVideo/Close"), nullptr);
  EXPECT_EQ(Shown("RewardedVideo/Collect"), nullptr);
  Tap("RewardedVideo/Close");
  EXPECT_EQ(Shown("RewardedVideo"), nullptr);
  EXPECT_EQ(events.seen, "loaded opening closed ");
  EXPECT_FALSE(ad.IsLoaded());

  // Watched to the end, at time scale 0 too: the reward, then the close when the player collects.
  events.seen.clear();
  ad.Load();
  Frames(1);
  Time::SetScale(0);
  ad.Show();
  Seconds(4.5f);
  EXPECT_EQ(events.seen, "loaded opening ");
  Seconds(1);
  EXPECT_EQ(events.seen, "loaded opening earned ");
  Tap("RewardedVideo/Collect");
  EXPECT_EQ(events.seen, "loaded opening earned closed ");
  Time::SetScale(1);
}

TEST_F(ServicesTest, AFailedLoadIsReportedAndAnAdGoneMidwayHearsNothing) {
  Events events;
  {
    RewardedAd ad("unit");
    events.Watch(ad);
    AdsService::SetLoadsFail(true);
    ad.Load();
    Frames(1);
    EXPECT_EQ(events.seen, "failed ");
    AdsService::SetLoadsFail(false);
    ad.Load();
    Frames(1);
    ad.Show();
    Frames(2);
  }
  // The ad is gone: its interlude with it, and no late event reaches it.
  Seconds(6);
  EXPECT_EQ(Shown("RewardedVideo"), nullptr);
  EXPECT_EQ(events.seen, "failed loaded opening ");
}

}  // namespace
}  // namespace sw
