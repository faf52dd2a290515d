// Typed access to the remote configuration: every key's built-in default answers from process start, a fetch
// at boot may replace them, and the getters add the game's own rules (level bands, thresholds, a scale factor).
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/services/remote_config.hpp"

namespace sw {

// The boot scene's remote-configuration component, also reached through Instance() from anywhere.
class RemoteConfigWrapper : public Component {
 public:
  // The keys of the service, and one key of the preference store.
  struct ConstantValue {
    static constexpr const char* TAG_BOSS_LEVEL_5_NORMAL_STAGE_1 = "boss_level_5_normal_health_stage_1";
    static constexpr const char* TAG_BOSS_LEVEL_5_NORMAL_STAGE_2 = "boss_level_5_normal_health_stage_2";
    static constexpr const char* TAG_INTERSTITIAL_AD_RATE = "interstitial_ad_rate";
    static constexpr const char* TAG_REQUIRED_STAR_LEVEL_8 = "required_star_level_8";
    static constexpr const char* TAG_REQUIRED_STAR_LEVEL_10 = "required_star_level_10";
    static constexpr const char* TAG_REQUIRED_STAR_LEVEL_15 = "required_star_level_15";
    static constexpr const char* TAG_EXTRA_HEALTH_BONUS = "extra_health_bonus";
    static constexpr const char* TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_5_NORMAL =
        "decrease_health_percent_level_5_normal";
    static constexpr const char* TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_10_NORMAL =
        "decrease_health_percent_level_10_normal";
    static constexpr const char* TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_15_NORMAL =
        "decrease_health_percent_level_15_normal";
    static constexpr const char* TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_20_NORMAL =
        "decrease_health_percent_level_20_normal";
    static constexpr const char* TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_28_NORMAL =
        "decrease_health_percent_level_28_normal";
    static constexpr const char* TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_38_NORMAL =
        "decrease_health_percent_level_38_normal";
    static constexpr const char* TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_5_HARD = "decrease_health_percent_level_5_hard";
    static constexpr const char* TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_10_HARD =
        "decrease_health_percent_level_10_hard";
    static constexpr const char* TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_15_HARD =
        "decrease_health_percent_level_15_hard";
    static constexpr const char* TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_20_HARD =
        "decrease_health_percent_level_20_hard";
    static constexpr const char* TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_28_HARD =
        "decrease_health_percent_level_28_hard";
    static constexpr const char* TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_38_HARD =
        "decrease_health_percent_level_38_hard";
    static constexpr const char* TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_5_CRAZY =
        "decrease_health_percent_level_5_crazy";
    static constexpr const char* TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_10_CRAZY =
        "decrease_health_percent_level_10_crazy";
    static constexpr const char* TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_15_CRAZY =
        "decrease_health_percent_level_15_crazy";
    static constexpr const char* TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_20_CRAZY =
        "decrease_health_percent_level_20_crazy";
    static constexpr const char* TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_28_CRAZY =
        "decrease_health_percent_level_28_crazy";
    static constexpr const char* TAG_DECREASE_HEALTH_PERCENT_BOSS_LEVEL_38_CRAZY =
        "decrease_health_percent_level_38_crazy";
    static constexpr const char* TAG_DECREASE_HEALTH_PERCENT_BOSS_NORMAL_DEF =
        "decrease_health_percent_boss_normal_def";
    static constexpr const char* TAG_DECREASE_HEALTH_PERCENT_BOSS_HARD_DEF = "decrease_health_percent_boss_hard_def";
    static constexpr const char* TAG_DECREASE_HEALTH_PERCENT_BOSS_CRAZY_DEF = "decrease_health_percent_boss_crazy_def";
    static constexpr const char* TAG_SHOW_AD_RATE_1_5_LVL = "show_ad_rate_1_5_level";
    static constexpr const char* TAG_SHOW_AD_RATE_6_10_LVL = "show_ad_rate_6_10_level";
    static constexpr const char* TAG_SHOW_AD_RATE_OVER_10_LVL = "show_ad_rate_over_10_level";
    static constexpr const char* TAG_SHOW_DAILY_GIFT_IMMEDIATELY = "show_daily_gift_immediately";
    static constexpr const char* TAG_ASSITANT_PLAYER = "assitant_player";
    static constexpr const char* DT_BOSS_EVENT_WEEKDAYS_1ST = "boss_fight_event_datetime_weekdays_1st";
    static constexpr const char* DT_BOSS_EVENT_WEEKDAYS_2ND = "boss_fight_event_datetime_weekdays_2nd";
    static constexpr const char* DT_BOSS_EVENT_WEEKEND_1ST = "boss_fight_event_datetime_weekend_1st";
    static constexpr const char* DT_BOSS_EVENT_WEEKEND_2ND = "boss_fight_event_datetime_weekend_2nd";
    static constexpr const char* DT_BOSS_EVENT_WEEKEND_3TH = "boss_fight_event_datetime_weekend_3th";
    static constexpr const char* DURATION_EVENT_BOSS = "duration_event_boss";
    static constexpr const char* TAG_REQUIRE_CARD_HAWK = "require_card_hawk";
    static constexpr const char* TAG_REQUIRE_CARD_TANKER = "require_card_tanker";
    static constexpr const char* TAG_REQUIRE_CARD_KAME = "require_card_kame";
    static constexpr const char* BASEHEALTH_BOSS_EVENT = "base_health_boss_event";
    static constexpr const char* TAG_SHOW_GUIDELINE = "show_guideline";
    static constexpr const char* TAG_USE_DATALEVEL_V2 = "use_datalevel_v2";
    static constexpr const char* DOMAIN_KZV = "domain_kzv";
    static constexpr const char* MAX_PLAYER_TOP_CAMPAIGN = "max_player_top_campaign";
    static constexpr const char* MAX_PLAYER_TOP_ENDLESS = "max_player_top_endless";
    static constexpr const char* MAX_PLAYER_TOP_BOSSMODE = "max_player_top_bossmode";
    static constexpr const char* THRESHOLD_CLICK_TO_SHOW_INTERSTITIAL = "threshold_click_mainbutton_showads";
    static constexpr const char* MIN_LEVEL_SHOW_ADS = "min_level_show_ads";
    // Preference key: the player's consecutive campaign defeats.
    static constexpr const char* KEY_COUNT_FAILED = "count_failed_by_level";
  };

  // Number of built-in defaults.
  static constexpr int kDefaultCount = 51;

  // The registered wrapper; a bare one, on no object, when no scene has one. Guarded by `padlock`.
  static RemoteConfigWrapper& Instance();
  // Registers the built-in defaults with the service; done once, before any read can see the service.
  static void RegisterDefaults();

  // A value as the service holds it; whole numbers read as 64 bits, held to 32 by the integer getters.
  ConfigValue GetValue(std::string_view key) const;

  static bool showInterstitialAd(int currentLevel);
  static int getRequiredStar(int level);
  static bool isShowDailyGiftImmediately();
  static bool isAssistantPlayer();
  static bool shouldAssitPlayer(int level);
  // A failure adds one to the stored defeat count; anything else clears it.
  static void countFailedByLevel(bool isFailure);
  static int getRequireCardHawk();
  static int getRequireCardTanker();
  static int getRequireCardKame();
  // A "9:00" time of day as seconds after midnight; a value that is not such a time falls back to the default.
  static double GetParameterTimeEvent(std::string_view key);
  static double GetDurationEventBoss();
  // Four times the base health, held to 32 bits.
  static int GetBaseHealthBossEvent();
  static bool isShowGuideLine();
  static bool isUseDataLevelV2();
  static std::string getDomainKzv();
  static int getMaxPlayerTopCampaign();
  static int getMaxPlayerTopEndless();
  static int getMaxPlayerTopBossmode();
  static int GetThresholdClickMainButton();
  static int GetMinLevelShowAds();

  // The boss health cut in percent for a campaign level and difficulty (0 normal, 1 hard, 2 crazy).
  static int GetDecreaseHealthPercentBoss(int level, int difficulty);
  // `health` less that cut, in whole numbers; a cut outside 0..99 leaves it unchanged.
  static int ApplyBossHealthCut(int health, int level, int difficulty);

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  static int IntValue(std::string_view key);
  static bool IsOne(std::string_view key) { return IntValue(key) == 1; }
  void HandleFetch(FetchStatus status);

  static inline std::mutex padlock;
  static inline Ref<RemoteConfigWrapper> instance;
};

}  // namespace sw
