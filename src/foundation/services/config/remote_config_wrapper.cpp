#include "foundation/services/config/remote_config_wrapper.hpp"

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <variant>

#include "foundation/data/xml_manager.hpp"
#include "foundation/state/checked_math.hpp"
#include "foundation/state/kzv_prefs.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/clock.hpp"
#include "platform/core/errors.hpp"
#include "platform/core/random.hpp"

#ifndef STARWAKE_SERVICE_ADDRESS
// The player service of a local server run; a deployment builds with its own.
#define STARWAKE_SERVICE_ADDRESS "http://127.0.0.1:8080"
#endif

namespace sw {
namespace {

using C = RemoteConfigWrapper::ConstantValue;

struct Default {
  const char* key;
  ConfigValue::Holder value;
};

// In the order they are registered.
const std::array<Default, RemoteConfigWrapper::kDefaultCount>& Defaults() {
  static const std::array<Default, RemoteConfigWrapper::kDefaultCount> table{{
      {C::TAG_BOSS_LEVEL_5_NORMAL_STAGE_1, int64_t{1000}},
      {C::TAG_BOSS_LEVEL_5_NORMAL_STAGE_2, int64_t{1000}},
      {C::TAG_INTERSTITIAL_AD_RATE, int64_t{100}},
      {C::TAG_REQUIRED_STAR_LEVEL_8, int64_t{8}},
      {C::TAG_REQUIRED_STAR_LEVEL_10, int64_t{9}},
      {C::TAG_REQUIRED_STAR_LEVEL_15, int64_t{60}},
      {C::TAG_EXTRA_HEALTH_BONUS, int64_t{20}},
      {C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_5_NORMAL, int64_t{20}},
      {C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_10_NORMAL, int64_t{20}},
      {C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_15_NORMAL, int64_t{10}},
      {C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_20_NORMAL, int64_t{0}},
      {C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_28_NORMAL, int64_t{0}},
      {C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_38_NORMAL, int64_t{0}},
      {C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_5_HARD, int64_t{20}},
      {C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_10_HARD, int64_t{20}},
      {C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_15_HARD, int64_t{10}},
      {C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_20_HARD, int64_t{10}},
      {C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_28_HARD, int64_t{10}},
      {C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_38_HARD, int64_t{10}},
      {C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_5_CRAZY, int64_t{20}},
      {C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_10_CRAZY, int64_t{20}},
      {C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_15_CRAZY, int64_t{10}},
      {C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_20_CRAZY, int64_t{10}},
      {C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_28_CRAZY, int64_t{10}},
      {C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_38_CRAZY, int64_t{10}},
      {C::TAG_DECREASE_HEALTH_PERCENT_BOSS_NORMAL_DEF, int64_t{10}},
      {C::TAG_DECREASE_HEALTH_PERCENT_BOSS_HARD_DEF, int64_t{10}},
      {C::TAG_DECREASE_HEALTH_PERCENT_BOSS_CRAZY_DEF, int64_t{10}},
      {C::TAG_SHOW_AD_RATE_1_5_LVL, int64_t{100}},
      {C::TAG_SHOW_AD_RATE_6_10_LVL, int64_t{100}},
      {C::TAG_SHOW_AD_RATE_OVER_10_LVL, int64_t{100}},
      {C::TAG_SHOW_DAILY_GIFT_IMMEDIATELY, int64_t{1}},
      {C::TAG_ASSITANT_PLAYER, int64_t{1}},
      {C::DT_BOSS_EVENT_WEEKDAYS_1ST, std::string("9:00")},
      {C::DT_BOSS_EVENT_WEEKDAYS_2ND, std::string("21:00")},
      {C::DT_BOSS_EVENT_WEEKEND_1ST, std::string("10:00")},
      {C::DT_BOSS_EVENT_WEEKEND_2ND, std::string("15:00")},
      {C::DT_BOSS_EVENT_WEEKEND_3TH, std::string("19:00")},
      {C::DURATION_EVENT_BOSS, int64_t{900}},
      {C::TAG_REQUIRE_CARD_HAWK, int64_t{150}},
      {C::TAG_REQUIRE_CARD_TANKER, int64_t{200}},
      {C::TAG_REQUIRE_CARD_KAME, int64_t{250}},
      {C::BASEHEALTH_BOSS_EVENT, int64_t{5000000}},
      {C::TAG_SHOW_GUIDELINE, int64_t{0}},
      {C::TAG_USE_DATALEVEL_V2, int64_t{1}},
      {C::DOMAIN_KZV, std::string(STARWAKE_SERVICE_ADDRESS)},
      {C::MAX_PLAYER_TOP_CAMPAIGN, int64_t{50}},
      {C::MAX_PLAYER_TOP_ENDLESS, int64_t{50}},
      {C::MAX_PLAYER_TOP_BOSSMODE, int64_t{50}},
      {C::THRESHOLD_CLICK_TO_SHOW_INTERSTITIAL, int64_t{3}},
      {C::MIN_LEVEL_SHOW_ADS, int64_t{3}},
  }};
  return table;
}

constexpr std::array<const char*, 5> kTimeKeys{C::DT_BOSS_EVENT_WEEKDAYS_1ST, C::DT_BOSS_EVENT_WEEKDAYS_2ND,
                                               C::DT_BOSS_EVENT_WEEKEND_1ST, C::DT_BOSS_EVENT_WEEKEND_2ND,
                                               C::DT_BOSS_EVENT_WEEKEND_3TH};

// Ad rates are percents; anything outside 1..99 counts as always.
constexpr int kFullRate = 100;
constexpr int kPercent = 100;
constexpr int kBossEventHealthFactor = 4;
constexpr int kSecondsPerMinute = 60, kSecondsPerHour = 3600;

// Reads "H:MM" or "H:MM:SS" (hours 0-23) as seconds after midnight.
std::optional<double> TimeOfDay(std::string_view text) {
  int parts[3] = {0, 0, 0};
  int count = 0, digits = 0;
  for (char c : text) {
    if (c == ':') {
      if (digits == 0 || ++count > 2) return std::nullopt;
      digits = 0;
    } else if (c >= '0' && c <= '9' && digits < 2) {
      parts[count] = parts[count] * 10 + (c - '0');
      ++digits;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0 || count == 0 || (count >= 1 && digits != 2)) return std::nullopt;
  if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
  return double(parts[0] * kSecondsPerHour + parts[1] * kSecondsPerMinute + parts[2]);
}

// A fetch time, given in milliseconds since 1970, as UTC text.
std::string FetchTimeText(int64_t millis) {
  auto seconds = std::chrono::floor<std::chrono::seconds>(std::chrono::milliseconds(millis));
  return Clock::Format(Clock::Local{seconds}) + " UTC";
}

std::unique_ptr<RemoteConfigWrapper>& BareWrapper() {
  static std::unique_ptr<RemoteConfigWrapper> bare;
  return bare;
}

}  // namespace

SW_COMPONENT(RemoteConfigWrapper);

void RemoteConfigWrapper::RegisterDefaults() {
  static std::once_flag once;
  std::call_once(once, [] {
    std::vector<std::pair<std::string, ConfigValue::Holder>> defaults;
    for (const Default& d : Defaults()) defaults.emplace_back(d.key, d.value);
    RemoteConfig::Shared().SetDefaults(defaults);
  });
}

// The defaults answer from the very start of the process, so that no early read can see an empty service.
// The level table asks which of its two resources is in use.
[[maybe_unused]] static const bool kDefaultsRegistered =
    (RemoteConfigWrapper::RegisterDefaults(),
     DataXMl::XMLManager::isUseDataLevelV2 = &RemoteConfigWrapper::isUseDataLevelV2, true);

RemoteConfigWrapper& RemoteConfigWrapper::Instance() {
  std::lock_guard lock(padlock);
  if (!instance) {
    BareWrapper() = std::make_unique<RemoteConfigWrapper>();
    instance = *BareWrapper();
  }
  return *instance;
}

void RemoteConfigWrapper::OnWake() {
  std::lock_guard lock(padlock);
  if (!instance || instance.get() == BareWrapper().get()) instance = *this;
}

void RemoteConfigWrapper::OnDestroy() {
  std::lock_guard lock(padlock);
  if (instance.get() == this) instance.reset();
}

void RemoteConfigWrapper::OnStart() {
  // The local service's dependencies are always there; the defaults are in since the process began.
  RegisterDefaults();
  HandleFetch(RemoteConfig::Shared().Fetch());
}

void RemoteConfigWrapper::HandleFetch(FetchStatus status) {
  RemoteConfig& service = RemoteConfig::Shared();
  DebugLog(status == FetchStatus::Success ? "Fetch completed successfully!" : "Fetch encountered an error.");
  switch (service.lastFetchStatus()) {
    case FetchStatus::Success:
      service.Activate();
      DebugLog("Remote data loaded and ready (last fetch time " + FetchTimeText(service.lastFetchTimeMillis()) + ").");
      for (const char* key : kTimeKeys)
        if (!TimeOfDay(service.GetValue(key).StringValue()))
          ReportError("remote configuration",
                      std::string("\"") + key + "\" must be a time of day such as 9:00; its default holds");
      break;
    case FetchStatus::Failure:
      DebugLog(service.lastFailureReason() == FetchFailureReason::Throttled ? "Fetch throttled until later"
                                                                            : "Fetch failed for unknown reason");
      break;
    case FetchStatus::Pending:
      DebugLog("Latest Fetch call still pending.");
      break;
  }
}

ConfigValue RemoteConfigWrapper::GetValue(std::string_view key) const {
  RegisterDefaults();
  return RemoteConfig::Shared().GetValue(key);
}

int RemoteConfigWrapper::IntValue(std::string_view key) { return ClampToInt32(Instance().GetValue(key).LongValue()); }

bool RemoteConfigWrapper::showInterstitialAd(int currentLevel) {
  const char* key = currentLevel <= 5    ? C::TAG_SHOW_AD_RATE_1_5_LVL
                    : currentLevel <= 10 ? C::TAG_SHOW_AD_RATE_6_10_LVL
                                         : C::TAG_SHOW_AD_RATE_OVER_10_LVL;
  int rate = IntValue(key);
  if (rate < 1 || rate > 99) rate = kFullRate;
  int draw = Random::Range(0, kPercent);  // 0 to 99
  return draw <= rate;
}

int RemoteConfigWrapper::getRequiredStar(int level) {
  switch (level) {
    case 8:
      return IntValue(C::TAG_REQUIRED_STAR_LEVEL_8);
    case 10:
      return IntValue(C::TAG_REQUIRED_STAR_LEVEL_10);
    case 15:
      return IntValue(C::TAG_REQUIRED_STAR_LEVEL_15);
    default:
      return 0;
  }
}

bool RemoteConfigWrapper::isShowDailyGiftImmediately() { return IsOne(C::TAG_SHOW_DAILY_GIFT_IMMEDIATELY); }
bool RemoteConfigWrapper::isAssistantPlayer() { return IsOne(C::TAG_ASSITANT_PLAYER); }

bool RemoteConfigWrapper::shouldAssitPlayer(int level) {
  if (!isAssistantPlayer()) return false;
  int needed = level < 5 ? 1 : level < 10 ? 3 : 5;
  return KZVPrefs::GetInt(C::KEY_COUNT_FAILED) >= needed;
}

void RemoteConfigWrapper::countFailedByLevel(bool isFailure) {
  KZVPrefs::SetInt(C::KEY_COUNT_FAILED, isFailure ? AddClamped(KZVPrefs::GetInt(C::KEY_COUNT_FAILED), 1) : 0);
}

int RemoteConfigWrapper::getRequireCardHawk() { return IntValue(C::TAG_REQUIRE_CARD_HAWK); }
int RemoteConfigWrapper::getRequireCardTanker() { return IntValue(C::TAG_REQUIRE_CARD_TANKER); }
int RemoteConfigWrapper::getRequireCardKame() { return IntValue(C::TAG_REQUIRE_CARD_KAME); }

double RemoteConfigWrapper::GetParameterTimeEvent(std::string_view key) {
  if (auto seconds = TimeOfDay(Instance().GetValue(key).StringValue())) return *seconds;
  for (const Default& d : Defaults())
    if (key == d.key)
      if (auto seconds = TimeOfDay(ConfigValue(d.value).StringValue())) return *seconds;
  return 0;
}

double RemoteConfigWrapper::GetDurationEventBoss() { return Instance().GetValue(C::DURATION_EVENT_BOSS).DoubleValue(); }

int RemoteConfigWrapper::GetBaseHealthBossEvent() {
  int64_t base = Instance().GetValue(C::BASEHEALTH_BOSS_EVENT).LongValue();
  // Clamped before multiplying, so the product stays well inside 64 bits.
  return ClampToInt32(int64_t{ClampToInt32(base)} * kBossEventHealthFactor);
}

bool RemoteConfigWrapper::isShowGuideLine() { return IsOne(C::TAG_SHOW_GUIDELINE); }
bool RemoteConfigWrapper::isUseDataLevelV2() { return IsOne(C::TAG_USE_DATALEVEL_V2); }
std::string RemoteConfigWrapper::getDomainKzv() { return Instance().GetValue(C::DOMAIN_KZV).StringValue(); }
int RemoteConfigWrapper::getMaxPlayerTopCampaign() { return IntValue(C::MAX_PLAYER_TOP_CAMPAIGN); }
int RemoteConfigWrapper::getMaxPlayerTopEndless() { return IntValue(C::MAX_PLAYER_TOP_ENDLESS); }
int RemoteConfigWrapper::getMaxPlayerTopBossmode() { return IntValue(C::MAX_PLAYER_TOP_BOSSMODE); }
int RemoteConfigWrapper::GetThresholdClickMainButton() { return IntValue(C::THRESHOLD_CLICK_TO_SHOW_INTERSTITIAL); }
int RemoteConfigWrapper::GetMinLevelShowAds() { return IntValue(C::MIN_LEVEL_SHOW_ADS); }

int RemoteConfigWrapper::GetDecreaseHealthPercentBoss(int level, int difficulty) {
  // Rows: levels with cuts of their own; columns: normal, hard, crazy.
  struct Row {
    int level;
    const char* keys[3];
  };
  static constexpr Row kRows[] = {
      {5,
       {C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_5_NORMAL, C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_5_HARD,
        C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_5_CRAZY}},
      {10,
       {C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_10_NORMAL, C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_10_HARD,
        C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_10_CRAZY}},
      {15,
       {C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_15_NORMAL, C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_15_HARD,
        C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_15_CRAZY}},
      {20,
       {C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_20_NORMAL, C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_20_HARD,
        C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_20_CRAZY}},
      {28,
       {C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_28_NORMAL, C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_28_HARD,
        C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_28_CRAZY}},
      {38,
       {C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_38_NORMAL, C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_38_HARD,
        C::TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_38_CRAZY}},
      {0,
       {C::TAG_DECREASE_HEALTH_PERCENT_BOSS_NORMAL_DEF, C::TAG_DECREASE_HEALTH_PERCENT_BOSS_HARD_DEF,
        C::TAG_DECREASE_HEALTH_PERCENT_BOSS_CRAZY_DEF}},
  };
  if (difficulty < 0 || difficulty > 2) return 0;
  for (const Row& row : kRows)
    if (row.level == level || row.level == 0) return IntValue(row.keys[difficulty]);
  return 0;
}

int RemoteConfigWrapper::ApplyBossHealthCut(int health, int level, int difficulty) {
  int percent = GetDecreaseHealthPercentBoss(level, difficulty);
  if (percent < 0 || percent > 99) return health;
  return ClampToInt32(int64_t{health} * (kPercent - percent) / kPercent);
}

}  // namespace sw
