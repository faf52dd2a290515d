// The daily-gift side panel: one gift a calendar day from a 32-day cycle, confirmed by the player service
// before it pays, shown on pages of 16 cells; also the game's shared new-day test.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/clock.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/render/scene/sprite_name.hpp"

namespace sw {

class Button;
class GiftItem;
struct ValidateDailyModel;

// One day of the reward document: background index, item reward and currency reward.
struct DailyGiftDay {
  int background = 0;
  std::string itemKey;
  int itemAmount = 0;
  std::string currency;
  int currencyAmount = 0;
};

// The reward document: 32 days by id.
struct DailyGiftDocument {
  struct Background {
    int index = 0;
    void Describe(Fields& f);
  };
  struct Reward {
    std::string key;
    int amount = 0;
    void Describe(Fields& f);
  };
  struct Day {
    int id = 0;
    Background background;
    Reward item, currency;
    void Describe(Fields& f);
  };
  std::vector<Day> days;
  void Describe(Fields& f);
};

class DailyBonus : public Component {
 public:
  static constexpr const char* LASTGIFTDATETIME = "LastGiftDateTime";
  static constexpr const char* DAYSCOURT = "DaysCount";
  static constexpr int MaxDayUI = 16;
  static constexpr int MaxDayReward = 32;
  // Gems paid with every gift, on top of its own rewards.
  static constexpr int kBonusGems = 40;
  static constexpr const char* kDocument = "DailyGift/DailyReward";
  // The player id sent when the device has none: fifteen lower-case letters.
  static constexpr const char* kNoPlayerId = "unknownplayerid";
  // The collect button comes back this long after the page is laid out, or after a failed confirmation.
  static constexpr float kEnableDelay = 0.5f, kRetryDelay = 1.0f;
  // Process-wide: the first home start of the run has not finished; the run began with the first-play grant due.
  static inline bool first_home = true;
  static inline bool first_play = false;

  // True when the date stored under `key` is missing, empty, unreadable or not today's local date.
  static bool IsNewDay(std::string_view key);
  // The stored form of a day (the date of `t`, without the time of day), read back by IsNewDay.
  static std::string DateText(Clock::Local t);

  // The collect button; the close button.
  void ClaimCheck();
  void CloseView();
  void ShowDailyBonusView();
  // Called by the waiting cell while the page is laid out, and by the others.
  void SetReward(GiftItem& cell);
  void InactiveEffect();
  void ShowNoInternetPanel() {}
  void HideNoInternetPanel() {}
  // The confirmation's answer: nothing when the request failed.
  void CallBackValidateDaily(const ValidateDailyModel* answer);

  int DaysCount() const { return DaysCount_; }
  bool CanUserGetGift() const { return CanUserGetGift_; }
  int IndexDayUI() const { return IndexDayUI_; }
  int IndexDayReward() const { return IndexDayReward_; }
  const std::vector<Ref<GiftItem>>& Items() const { return Items_; }
  // Day `id` of the reward document (0 to 31).
  const DailyGiftDay& Day(int id) const;

  void Describe(Fields& f) override;

  Ref<Object> dailyBonusView;
  Ref<Transform> ContentDailybonus;
  Ref<Button> btnCollect;
  Ref<Object> blackOverlay;
  std::vector<SpriteName> Sprite_Background;

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  void Load();
  void Save();
  void SetInfo(bool opening);
  void GetGift();
  Routine EnableCollectLater();
  Routine ReenableAfterFailure();

  std::vector<Ref<GiftItem>> Items_;
  std::vector<DailyGiftDay> days_;
  int DaysCount_ = 0;
  int IndexDayUI_ = 0;
  int IndexDayReward_ = 0;
  bool CanUserGetGift_ = false;
  bool claiming_ = false;
  bool hasLastGift_ = false;
  Clock::Local LastGiftDateTime{};
  Ref<GiftItem> currentGift;
  RoutineHandle enableRoutine_;
};

}  // namespace sw
