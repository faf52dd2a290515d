// Connects the game to the ads service: paid rewarded videos for the screens that offer them, and counters of
// the game's starts and video requests, reported as analytics milestones.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/component.hpp"

namespace sw {

class RewardedAd;

class Admob : public Component {
 public:
  // The listener of a paid rewarded video; `onRewardedVideo` arrives on the main thread.
  class IAdmobInterface {
   public:
    virtual ~IAdmobInterface() = default;
    virtual void onRewardedVideo() = 0;
  };

  static constexpr const char* kPlayCount = "play_count";
  static constexpr const char* kRewardedVideoCount = "action_rewarded_video_prefs";
  static constexpr int kPlayCountLimit = 20;
  static constexpr int kRewardedVideoLimit = 50;
  // The ads network's unit of the game's rewarded video, a setting of the build.
  static constexpr const char* kRewardedAdUnit = "starwake-rewarded";

  static inline Ref<Admob> admob_instance;
  static inline int rewardVideoCnt = 0;

  std::unique_ptr<RewardedAd> rewardBasedVideo;
  bool isLoadingRewarded = false;
  std::string keyListener = "IAdmobInterface";
  // A listener is a component (or what a component owns), so one that is destroyed counts as none.
  std::map<std::string, Ref<Component>> listenerContainer;

  Admob();
  ~Admob() override;

  // Replaces whatever was registered under the key; `listener` must be a component.
  void registerAdmobListener(const std::string& key, IAdmobInterface& listener);
  void unregisterAdmobListener(const std::string& key);

  static void ShowRewardBasedVideo();
  static bool RewardVideoLoaded();
  // The game shows no interstitial.
  static void ShowInterstitial() {}

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  void RequestRewarded();
  void OnReward();
};

}  // namespace sw
