// The mobile ads service as the game uses it: a request configuration, initialisation with a ready callback,
// and rewarded ads that load, show, and tell of loaded, failed to load, opening, earned reward and closed. On
// this machine a rewarded ad is a short full-screen interlude with a countdown: watching it to the end earns
// the reward, closing it early pays nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/ref.hpp"

namespace sw {

class Object;

// What the game asks of the ads it is served.
struct AdRequestConfiguration {
  bool pauseAppWhileFullScreen = true;
  bool childDirected = false;
  std::string maxContentRating = "G";
};

// One rewarded ad. Its events run on the main thread; each may be left empty.
class RewardedAd {
 public:
  static constexpr const char* kInterludeTemplate = "Services/RewardedVideo";

  explicit RewardedAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}
  ~RewardedAd();

  std::function<void()> onLoaded, onFailedToLoad, onOpening, onEarnedReward, onClosed;

  // Loads with an empty request; it reports loaded (or failed) on a later frame.
  void Load();
  bool IsLoaded() const { return state_ == State::Loaded; }
  // Shows the loaded ad; an ad that is not loaded shows nothing. Once shown it must load again.
  void Show();

  const std::string& adUnitId() const { return adUnitId_; }

 private:
  enum class State { Idle, Loading, Loaded, Showing };
  std::string adUnitId_;
  State state_ = State::Idle;
  // Dropped with the ad, so a late answer never reaches a destroyed one.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  Ref<Object> interlude_;
};

// The ads service as a whole: its request configuration and its start.
class AdsService {
 public:
  static void SetRequestConfiguration(const AdRequestConfiguration& configuration);
  static const AdRequestConfiguration& requestConfiguration();
  // Calls `ready` on a later frame, on the main thread.
  static void Initialize(std::function<void()> ready);
  // Whether loads fail, for trying what a game does without ads.
  static void SetLoadsFail(bool fail);
  static bool loadsFail();
};

}  // namespace sw
