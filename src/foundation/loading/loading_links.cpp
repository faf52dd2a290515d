// Binds the loading scenes' calls to the features that serve them. The calls that stay unbound wait for their
// features: the VIP table, the home screen's sprite registry, the arena lobby's pictures, the player service's
// picture download and the realtime client.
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
#include "platform/services/analytics.hpp"

namespace sw {
namespace {

using KZV::Common::CommonResultCode;
using KZV::Common::DateUtils;
using KZV::Common::Utils::LocalizeUtils;

Routine FetchServerTime() {
  co_await DateUtils::GetInternetTime([](CommonResultCode code, DateUtils::DateTime time) {
    if (code == CommonResultCode::OK) DateUtils::currentTimeOnline = time;
  });
}

const bool kBound = [] {
  using L = LoadingLinks;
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
  FoundationLinks::setLoadingTarget = [](const std::string& scene) { Loading::TargetSceneName = scene; };

  L::initLocalisation = [] { LocalizeUtils::OnInitialized(); };
  L::playHomeMusic = [] {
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

  L::arenaName = [](int index) -> std::optional<std::string> {
    auto& arenas = GladiatorData::GetData().arenas;
    if (index < 0 || index >= static_cast<int>(arenas.size())) return std::nullopt;
    return arenas[index].name;
  };
  return true;
}();

}  // namespace
}  // namespace sw
