// The local ads service: rewarded ads that load at once and show an interlude.
#include "platform/services/rewarded_video.hpp"

#include "platform/app/engine.hpp"
#include "platform/content/templates.hpp"
#include "platform/core/main_thread_dispatcher.hpp"
#include "platform/core/world.hpp"
#include "platform/services/rewarded_video_interlude.hpp"

namespace sw {
namespace {

// Takes a rewarded ad from Idle through Loading and Loaded to Showing and back to Idle; a failed
// load also ends in Idle. Load posts its outcome to the dispatcher, while Show instantiates the
// interlude and ties its earned and closed events to the ad's own. The posted task and both hooks
// share a flag that the destructor clears, and they check it before touching the ad.
AdRequestConfiguration gConfiguration;
bool gLoadsFail = false;

}  // namespace

void AdsService::SetRequestConfiguration(const AdRequestConfiguration& configuration) {
  gConfiguration = configuration;
}
const AdRequestConfiguration& AdsService::requestConfiguration() { return gConfiguration; }
void AdsService::SetLoadsFail(bool fail) { gLoadsFail = fail; }
bool AdsService::loadsFail() { return gLoadsFail; }

void AdsService::Initialize(std::function<void()> ready) { Engine::dispatcher().Post(std::move(ready)); }

RewardedAd::~RewardedAd() {
  *alive_ = false;
  if (interlude_) interlude_->Destroy();
}

void RewardedAd::Load() {
  if (state_ == State::Loading || state_ == State::Showing) return;
  state_ = State::Loading;
  Engine::dispatcher().Post([this, alive = alive_] {
    if (!*alive || state_ != State::Loading) return;
    state_ = AdsService::loadsFail() ? State::Idle : State::Loaded;
    // A copy, so the handler may replace its own event or destroy the ad while it runs.
    auto report = state_ == State::Loaded ? onLoaded : onFailedToLoad;
    if (report) report();
  });
}

void RewardedAd::Show() {
  if (state_ != State::Loaded) return;
  state_ = State::Showing;
  if (onOpening) onOpening();
  Object& interlude = Template(kInterludeTemplate).Instantiate();
  World::Get().MarkPersistent(interlude);
  interlude_ = Ref<Object>(interlude);
  auto& screen = interlude.Require<RewardedVideoInterlude>();
  std::shared_ptr<bool> alive = alive_;
  screen.onEarned = [this, alive] {
    if (*alive && onEarnedReward) onEarnedReward();
  };
  screen.onClosed = [this, alive] {
    if (!*alive) return;
    // Idle comes before the event so that a handler can call Load at once; in Showing, Load would
    // return without doing anything.
    state_ = State::Idle;
    if (onClosed) onClosed();
  };
}

}  // namespace sw
