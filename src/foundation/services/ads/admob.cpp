// Rewarded videos and their counters.
#include "foundation/services/ads/admob.hpp"

#include "foundation/services/analytics/fire_base_log_event.hpp"
#include "foundation/state/checked_math.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/services/rewarded_video.hpp"

namespace sw {

SW_COMPONENT(Admob);

// Defined here, where the rewarded video header is included, because destroying a unique_ptr needs
// its complete type.
Admob::Admob() = default;
Admob::~Admob() = default;

void Admob::OnWake() {
  // The static methods reach the component through this reference, so RewardVideoLoaded reports
  // false until it is set.
  admob_instance = Ref<Admob>(*this);
  FireBaseLogEvent::CountMilestone(kPlayCount, kPlayCountLimit, &FireBaseLogEvent::EventPlaySession,
                                   "action_play_session_over_20");
}

void Admob::OnStart() {
  AdsService::SetRequestConfiguration(
      {.pauseAppWhileFullScreen = true, .childDirected = false, .maxContentRating = "G"});
  // The callbacks hold a reference instead of a bare this, so a notice that comes after the
  // component is gone can be noticed and dropped.
  Ref<Admob> self(*this);
  AdsService::Initialize([self] {
    if (!self) return;
    Admob& owner = *self;
    // The ready notice may come from the service's thread; the ad object is made on the main thread.
    Engine::dispatcher().Post(
        [self] {
          Admob& admob = *self;
          admob.rewardBasedVideo = std::make_unique<RewardedAd>(kRewardedAdUnit);
          RewardedAd& ad = *admob.rewardBasedVideo;
          // Either outcome clears the flag. A failed load is not retried here; the next
          // ShowRewardBasedVideo call finds no load under way and asks again.
          ad.onLoaded = [self] { self->isLoadingRewarded = false; };
          ad.onFailedToLoad = [self] { self->isLoadingRewarded = false; };
          ad.onEarnedReward = [self] { self->OnReward(); };
          // Closing one video starts loading the next, so that it can be ready before the player
          // asks.
          ad.onClosed = [self] { self->RequestRewarded(); };
          // The first load comes after the handlers are set, so its result cannot arrive unheard.
          admob.RequestRewarded();
        },
        OwnerToken(owner));
  });
}

// Does nothing until the ads service is ready and the ad object exists. The flag goes up before
// Load, so a result reported during the call is not overwritten.
void Admob::RequestRewarded() {
  if (!rewardBasedVideo) return;
  isLoadingRewarded = true;
  rewardBasedVideo->Load();
}

// The listener is stored as a component reference, which can tell later whether it still lives; an
// interface that is not also a component is therefore refused with an exception.
void Admob::registerAdmobListener(const std::string& key, IAdmobInterface& listener) {
  auto* component = dynamic_cast<Component*>(&listener);
  if (!component) throw EngineError("an ads listener must be a component");
  // Emplace keeps an existing entry, so the old listener under this key is erased first and the
  // newest one wins.
  listenerContainer.erase(key);
  listenerContainer.emplace(key, Ref<Component>(*component));
}

void Admob::unregisterAdmobListener(const std::string& key) { listenerContainer.erase(key); }

void Admob::ShowRewardBasedVideo() {
  Admob& admob = *admob_instance;
  // The count is stored first and reported last, whether or not a video shows.
  int count = AddClamped(static_cast<int>(Engine::prefs().GetInt(kRewardedVideoCount, 0)), 1);
  rewardVideoCnt = count;
  Engine::prefs().SetInt(kRewardedVideoCount, count);
  if (RewardVideoLoaded()) {
    StaticVariable::Showing_RewardVideo = true;
    // Cleared before showing, so a reward earned in an earlier video is not taken for one earned
    // in this one.
    StaticVariable::WatchDoneRewardVideo = false;
    admob.rewardBasedVideo->Show();
  } else if (!admob.isLoadingRewarded) {
    // No video is ready and none is on its way, so this call only starts a load; the player has to
    // ask again later.
    admob.RequestRewarded();
  }
  FireBaseLogEvent::LogMilestone(count, kRewardedVideoLimit, &FireBaseLogEvent::EventRewardedVideoTimes,
                                 "action_rewarded_video_over_50");
}

bool Admob::RewardVideoLoaded() {
  return admob_instance && admob_instance->rewardBasedVideo && admob_instance->rewardBasedVideo->IsLoaded();
}

// Marks the video as watched even when no listener is registered under keyListener, then pays the
// listener found there.
void Admob::OnReward() {
  StaticVariable::WatchDoneRewardVideo = true;
  auto found = listenerContainer.find(keyListener);
  if (found == listenerContainer.end() || !found->second) return;
  // A copy of the reference goes into the posted call, so unregistering or replacing the key in
  // the meantime does not change who is paid.
  Ref<Component> listener = found->second;
  // Paid on the main thread, a frame after the notice, and only if the listener still lives then.
  Engine::dispatcher().Post(
      [listener] {
        if (auto* paid = listener ? dynamic_cast<IAdmobInterface*>(listener.get()) : nullptr) paid->onRewardedVideo();
      },
      OwnerToken(*this));
}

}  // namespace sw
