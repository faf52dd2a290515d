// Binds the loading scenes' calls to the features that serve them. The calls that stay unbound wait for their
// features: the VIP table, the home screen's sprite registry, the arena lobby's pictures and the player service's
// picture download.
#include "foundation/loading/loading_links.hpp"

#include "foundation/data/gladiator_data.hpp"
#include "foundation/loading/loading.hpp"
#include "foundation/services/localisation/localize_string.hpp"
#include "foundation/services/localisation/localize_utils.hpp"
#include "foundation/sound/audio_config.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "foundation/state/common_utils.hpp"
#include "foundation/state/date_utils.hpp"
#include "foundation/state/foundation_links.hpp"
#include "foundation/state/game_config.hpp"
#include "foundation/state/static_funtion.hpp"
#include "foundation/state/static_variable.hpp"
#include "multiplayer/kzv_player.hpp"
#include "multiplayer/photon_client.hpp"
#include "multiplayer/pvp_callbacks.hpp"
#include "online/api_manager.hpp"
#include "platform/render/renderer.hpp"
#include "platform/services/analytics.hpp"

namespace sw {
namespace {

using KZV::Common::CommonResultCode;
using KZV::Common::DateUtils;
using KZV::Common::Utils::LocalizeUtils;

// Hears the realtime client for one loading scene and passes on the four notices that it acts on. A listener
// whose scene is gone hears nothing.
class LoadingListener : public IPvPCallbacks, public IPvPFriends {
 public:
  explicit LoadingListener(Loading& loading) : loading_(loading) {}
  const Loading* target() const { return loading_.get(); }

  void OnBattleLoading(int percent) override {
    if (loading_) loading_->OnBattleLoading(percent);
  }
  void OnPlayerLeftRoom() override {
    if (loading_) loading_->OnPlayerLeftRoom();
  }
  void OnReceiveArenaInfo() override {
    if (loading_) loading_->OnReceiveArenaInfo();
  }
  void OnConnectionNetwork(bool tillConnected) override {
    if (loading_) loading_->OnConnectionNetwork(tillConnected);
  }

 private:
  // Tested before each call because the listener can outlive its scene: after StopListening it
  // stays in the removed list until the next Listen, and the client may still hold it until then.
  Ref<Loading> loading_;
};

// The client drops a removed listener only at its next notice, so removed ones are kept until the next
// registration rather than freed under it.
struct Listeners {
  std::vector<std::unique_ptr<LoadingListener>> live, removed;
};
// Built on first use rather than during static initialisation; binding the links stores only
// lambdas and does not reach it.
Listeners& LoadingListeners() {
  static Listeners listeners;
  return listeners;
}

// Does not look for an existing registration, so a second call for the same scene adds a second
// listener, and each needs its own StopListening.
void Listen(Loading& loading) {
  Listeners& l = LoadingListeners();
  l.removed.clear();
  // The client is handed a reference to the listener, so it lives behind a unique_ptr: its address
  // stays the same when the vector grows or the pointer moves to the removed list.
  l.live.push_back(std::make_unique<LoadingListener>(loading));
  PhotonClient::PhotonClientApi().AddCallbackTarget(*l.live.back());
}

// Finds the listener by the address of its scene's component. A scene that has none registered
// passes through the loop without effect.
void StopListening(Loading& loading) {
  Listeners& l = LoadingListeners();
  for (size_t i = 0; i < l.live.size(); ++i) {
    if (l.live[i]->target() != &loading) continue;
    PhotonClient::PhotonClientApi().RemoveCallbackTarget(*l.live[i]);
    // Ownership moves before the erase, which then destroys only an empty pointer. Erasing first
    // would free the listener while the client may still refer to it.
    l.removed.push_back(std::move(l.live[i]));
    l.live.erase(l.live.begin() + static_cast<long>(i));
    // The erase shifts the later entries down, so the loop must not go on with the same index.
    return;
  }
}

// Takes a snapshot, so later changes to the player record show only when the link is called again.
// The designated initialisers must keep the order in which LoadingPlayer declares its fields.
LoadingPlayer PlayerOf(const KZVPlayer& p) {
  return {.avatarUrl = p.AvatarUrl,
          .avatarId = p.AvatarId,
          .nick = p.Nick,
          .mainShip = p.MainShip,
          .tinyShip = p.TinyShip,
          .vipIndex = p.VIPIndex,
          .supportItem = p.Battle.arena_supportitem};
}

Routine FetchServerTime() {
  co_await DateUtils::GetInternetTime([](CommonResultCode code, DateUtils::DateTime time) {
    // On any other result code the cached time keeps its previous value.
    if (code == CommonResultCode::OK) DateUtils::currentTimeOnline = time;
  });
}

// The initialiser runs the bindings during static initialisation; the bool exists only to trigger
// it. The link members are inline statics defined earlier in this translation unit, so they are
// constructed before being assigned here. Each body looks up its service when called, so none is
// created at this point.
const bool kBound = [] {
  using L = LoadingLinks;
  // The mode crosses as a plain number in both directions without a range check, so PlayMode and
  // LoadingMode must agree on their values: 8 has to mean Arena in both.
  L::playMode = [] { return static_cast<int>(StaticVariable::playmode()); };
  L::setPlayMode = [](int mode) { StaticVariable::SetPlaymode(static_cast<PlayMode>(mode)); };
  L::difficulty = [] { return StaticVariable::Choose_difficultly; };
  L::onboardingOn = [] { return GameConfig::bOnboardingOn; };
  L::clearRunFlags = [] {
    StaticVariable::Requested_RewardVideo = false;
    StaticVariable::Requested_Interstitial = false;
    StaticVariable::isPause = false;
  };
  L::clearShipOverrides = [] { StaticVariable::TestMainShip = StaticVariable::TestTinyShip = -1; };

  L::addGold = [](int gold) { StaticFuntion::SetGold(gold); };
  L::addGem = [](int gems) { StaticFuntion::SetGem(gems); };
  L::loadSceneName = [](const std::string& scene) { StaticFuntion::LoadSceneName(scene); };
  // The one binding that runs the other way: foundation code sets the scene to load next. A
  // non-empty name also stops the next loading scene from counting as the boot.
  FoundationLinks::setLoadingTarget = [](const std::string& scene) { Loading::TargetSceneName = scene; };

  L::initLocalisation = [] { LocalizeUtils::OnInitialized(); };
  L::playHomeMusic = [] {
    // With no audio manager alive the request is dropped, not queued.
    if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySound(AudioConfig::bgHome);
  };
  L::attributionEvent = [](const std::string& event, const std::string& key, const std::string& value) {
    Analytics::Shared().LogAttribution(event, {{key, value}});
  };
  L::setLocalizedText = [](Text& text, const std::string& key, bool bold) {
    LocalizeString::SetLocalizeStringByKey(key, &text, bold);
  };
  L::localized = [](const std::string& key) { return LocalizeUtils::Instance().GetLocalizedValue(key); };
  L::networkAvailable = [] { return CommonUtils::IsNetworkAvailable(); };
  L::fetchServerTime = [] { return FetchServerTime(); };

  L::listen = [](Loading& loading) { Listen(loading); };
  L::stopListening = [](Loading& loading) { StopListening(loading); };
  L::sendLoading = [](int percent) { PhotonClient::PhotonClientApi().SendBattleLoadingInfo(percent); };
  L::sendArenaInfo = [] { PhotonClient::PhotonClientApi().SendInfoArena(); };
  L::leaveRoom = [] { PhotonClient::PhotonClientApi().LeaveGameOnGameServer(); };
  L::resetPlayers = [] {
    KZVPlayer::Reset(KZVPlayer::PlayerData());
    KZVPlayer::Reset(KZVPlayer::Opponent());
  };
  L::player = [](bool opponent) { return PlayerOf(opponent ? KZVPlayer::Opponent() : KZVPlayer::PlayerData()); };
  L::match = [] {
    // The match is read from the local player's record alone; the opponent's copy is not
    // consulted.
    const Battle& b = KZVPlayer::PlayerData().Battle;
    return LoadingMatch{.gameType = b.gameType,
                        .arenaIndex = b.arena_index,
                        .arenaLevel = b.arena_level,
                        .stakeGold = b.golds,
                        .stakeGem = b.gems};
  };

  L::arenaName = [](int index) -> std::optional<std::string> {
    auto& arenas = GladiatorData::GetData().arenas;
    // With five arenas, indexes 0 to 4 give a name, while -1 and 5 give none.
    if (index < 0 || index >= static_cast<int>(arenas.size())) return std::nullopt;
    return arenas[index].name;
  };
  L::setResolution = [](int width, int height) {
    if (Renderer* renderer = Engine::renderer()) renderer->SetResolution({width, height});
  };
  L::downloadPicture = [](const std::string& url, std::function<void(std::optional<SpriteName>)> done) {
    // The callback is moved into the closure so that it survives this call's return. A null
    // picture becomes an empty optional, and any other is copied, so the receiver never handles
    // the service's pointer. The callback is invoked unchecked and must not be empty.
    ApiManager::Instance().GetSpriteFromURL(url, [done = std::move(done)](const SpriteName* picture) {
      done(picture ? std::optional<SpriteName>(*picture) : std::nullopt);
    });
  };
  return true;
}();

}  // namespace
}  // namespace sw
