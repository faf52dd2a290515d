/*
 * Runs the daily gift calendar: it reads the gift table, works out from the saved claim count and
 * date which cell is due, and pays that gift after a confirmation. OnWake finds the panel parts
 * and fills the table, then OnStart collects the cells, loads the progress and lays out the page.
 * A claim goes from ClaimCheck through CallBackValidateDaily to GetGift, which pays, advances the
 * count, saves and lays the page out again. The count is the saved progress; the page and reward
 * indexes are remainders of it and must be recomputed whenever it changes.
 */
#include "home/daily_gift/daily_bonus.hpp"

#include <chrono>

#include "foundation/data/text_resources.hpp"
#include "foundation/services/analytics/fire_base_log_event.hpp"
#include "foundation/services/config/remote_config_wrapper.hpp"
#include "foundation/sound/audio_config.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "foundation/state/date_utils.hpp"
#include "foundation/state/kzv_prefs.hpp"
#include "foundation/state/static_funtion.hpp"
#include "home/daily_gift/gift_item.hpp"
#include "home/quests/daily_links.hpp"
#include "home/quests/reward_pay.hpp"
#include "home/quests/scene_paths.hpp"
#include "online/fixed_calls.hpp"

namespace sw {

namespace {

constexpr const char* kBadge = "notify_Daily";
constexpr const char* kFirstPlayKey = "First_play";
constexpr const char* kGuideKey = "guideline1";
constexpr const char* kDeviceIdKey = "key_prefs_device_id";
constexpr const char* kSidePanelWord = "dailybonus";
constexpr int kRows = 4, kColumns = 4;
// Zero-based, so a cell needs at least four children to serve as the starting point.
constexpr int kFlyFrom = 3;
constexpr size_t kDateLength = 10;                   // "YYYY-MM-DD"
constexpr std::string_view kMidnight = " 00:00:00";  // the cell's child the rewards fly from

}  // namespace

void DailyGiftDocument::Background::Describe(Fields& f) { f("index", index); }
void DailyGiftDocument::Reward::Describe(Fields& f) { f("key", key)("amount", amount, kText); }
void DailyGiftDocument::Day::Describe(Fields& f) {
  f("id", id)("Background", background)("Item", item)("Currency", currency);
}
void DailyGiftDocument::Describe(Fields& f) { f("Day", days, kChild); }

bool DailyBonus::IsNewDay(std::string_view key) {
  std::string stored = KZVPrefs::GetString(key);
  if (stored.empty()) return true;
  std::optional<Clock::Local> date = Clock::Parse(stored);
  // A date written without its time of day reads as that day's midnight.
  if (!date && stored.size() >= kDateLength) {
    std::string midnight(stored, 0, kDateLength);
    midnight.append(kMidnight);
    date = Clock::Parse(midnight);
  }
  // A stored text that is still unreadable counts as a new day, so a damaged date does not block
  // the gift.
  return !date || !KZV::Common::DateUtils::ValidatedDay(*date);
}

// Drops the time of day: a claim at 14:30 is saved as midnight of the same day.
std::string DailyBonus::DateText(Clock::Local t) { return Clock::Format(std::chrono::floor<std::chrono::days>(t)); }

void DailyBonus::Describe(Fields& f) {
  f("dailyBonusView", dailyBonusView, kOptional)("ContentDailybonus", ContentDailybonus, kOptional);
  f("btnCollect", btnCollect, kOptional)("blackOverlay", blackOverlay, kOptional);
  f("Sprite_Background", Sprite_Background);
}

void DailyBonus::OnWake() {
  // Keeps ShowDailyBonusView from opening the panel by itself during a first play.
  if (KZVPrefs::GetInt(kFirstPlayKey) == 0) first_play = true;
  auto at = [this](std::string_view path) { return ScenePaths::Find(*this, path); };
  // References set in the scene win; the path lookups fill in just the empty ones.
  if (!dailyBonusView && at(ScenePaths::kGiftPanel)) dailyBonusView = at(ScenePaths::kGiftPanel)->object();
  if (!ContentDailybonus) ContentDailybonus = at(ScenePaths::kGiftCells);
  if (!btnCollect && at(ScenePaths::kGiftCollect)) btnCollect = at(ScenePaths::kGiftCollect)->object().Get<Button>();
  if (!blackOverlay && at(ScenePaths::kGiftOverlay)) blackOverlay = at(ScenePaths::kGiftOverlay)->object();
  ScenePaths::OnClick(*this, btnCollect.get(), [this] { ClaimCheck(); });
  // Closing goes back through the navigation, which also shows the map again.
  ScenePaths::OnClick(*this, ScenePaths::kGiftClose, [this] {
    if (!DailyLinks::OpenSidePanel("back")) CloseView();
  });
  DailyGiftDocument document;
  ReadXml(TextResources::Load(kDocument), document, kDocument);
  // Every day gets an empty entry first, so a day absent from the document reads as no item and no
  // currency. Ids out of range are skipped, and a repeated id overwrites the earlier entry.
  days_.assign(MaxDayReward, {});
  for (const DailyGiftDocument::Day& d : document.days) {
    if (d.id < 0 || d.id >= MaxDayReward) continue;
    days_[d.id] = {d.background.index, d.item.key, d.item.amount, d.currency.key, d.currency.amount};
  }
}

// The double remainder also brings negative ids into range: -1 gives the last day of the table.
const DailyGiftDay& DailyBonus::Day(int id) const { return days_[((id % MaxDayReward) + MaxDayReward) % MaxDayReward]; }

void DailyBonus::OnStart() {
  Items_.clear();
  if (!ContentDailybonus) return;
  // Cells are gathered row by row, and their position in Items_ is their day on the page: row 1,
  // column 2 becomes index 6. SetInfo relies on this order.
  for (int r = 0; r < kRows && r < ContentDailybonus->childCount(); ++r) {
    Transform& row = ContentDailybonus->child(r);
    for (int c = 0; c < kColumns && c < row.childCount(); ++c)
      if (GiftItem* cell = row.child(c).object().Get<GiftItem>()) Items_.push_back(*cell);
  }
  // SetInfo reads the indexes and CanUserGetGift_, so both must be ready before it runs.
  Load();
  CanUserGetGift_ = IsNewDay(LASTGIFTDATETIME);
  DailyLinks::SetBadge(kBadge, CanUserGetGift_);
  SetInfo(true);
  if (first_home) DailyLinks::Call(DailyLinks::showUpdateAppIfNeeded);
  // Cleared after the layout, because ShowDailyBonusView opens the panel only while this flag is
  // set.
  first_home = false;
}

void DailyBonus::Load() {
  DaysCount_ = std::max(0, KZVPrefs::GetInt(DAYSCOURT));
  IndexDayUI_ = DaysCount_ % MaxDayUI;
  IndexDayReward_ = DaysCount_ % MaxDayReward;
  std::string stored = KZVPrefs::GetString(LASTGIFTDATETIME);
  // If the date does not parse, hasLastGift_ is not set here, and while it is false Save leaves
  // the stored text alone.
  if (auto date = Clock::Parse(stored)) LastGiftDateTime = *date, hasLastGift_ = true;
}

void DailyBonus::Save() {
  KZVPrefs::SetInt(DAYSCOURT, DaysCount_);
  if (hasLastGift_) KZVPrefs::SetString(LASTGIFTDATETIME, DateText(LastGiftDateTime));
}

void DailyBonus::SetInfo(bool opening) {
  // After the 16th claim the page index is back at 0, which would show the next page at once.
  // Stepping the count back to 15 keeps days 1 to 16 in view.
  bool pageDone = !opening && DaysCount_ > 0 && IndexDayUI_ == 0;
  // A page of 16 just completed stays on screen, all collected, until the next start.
  int shownCount = pageDone ? DaysCount_ - 1 : DaysCount_;
  int ui = shownCount % MaxDayUI, reward = shownCount % MaxDayReward;
  for (int i = 0; i < static_cast<int>(Items_.size()); ++i) {
    if (!Items_[i]) continue;
    // The gift table spans more than one page; from its second page on, the cell index is shifted
    // by a page.
    int docDay = reward < MaxDayUI ? i : i + MaxDayUI;
    if (pageDone) {
      Items_[i]->SetInfo(*this, Day(docDay), 2, i + DaysCount_ - ui, false);
      continue;
    }
    // Status 0 is not yet due, 1 can be collected now, 2 is collected. Once today's gift is taken,
    // the next cell stays at 0.
    int status = 0;
    if (i == IndexDayUI_ && CanUserGetGift_) {
      status = 1;
      DailyLinks::SetBadge(kBadge, true);
    } else if (i < IndexDayUI_) {
      status = 2;
    }
    // With 20 gifts taken and 16 cells to a page, cell 4 is next and shows 16 * 1 + 4 + 1 = 21.
    int dayNumber = MaxDayUI * (DaysCount_ / MaxDayUI) + i + 1;
    Items_[i]->SetInfo(*this, Day(docDay), status, dayNumber, opening && i == IndexDayUI_);
  }
}

void DailyBonus::SetReward(GiftItem& cell) {
  ShowDailyBonusView();
  // Restarts the delay, so one pending routine at most enables the button.
  StopRoutine(enableRoutine_);
  enableRoutine_ = StartRoutine(EnableCollectLater());
  currentGift = cell;
}

Routine DailyBonus::EnableCollectLater() {
  co_await Seconds(kEnableDelay);
  // A claim begun during the delay keeps the button off.
  if (btnCollect && !claiming_) btnCollect->interactable = true;
}

void DailyBonus::InactiveEffect() {
  if (btnCollect) btnCollect->interactable = false;
}

void DailyBonus::ShowDailyBonusView() {
  // A guide line still to be shown takes precedence over the automatic opening.
  bool guideDue = KZVPrefs::GetInt(kGuideKey) == 0 && RemoteConfigWrapper::isShowGuideLine();
  if (first_home && !first_play && RemoteConfigWrapper::isShowDailyGiftImmediately() && !guideDue)
    if (!DailyLinks::OpenSidePanel(kSidePanelWord) && dailyBonusView) dailyBonusView->SetActive(true);
}

void DailyBonus::CloseView() {
  if (dailyBonusView) dailyBonusView->SetActive(false);
}

void DailyBonus::ClaimCheck() {
  // One confirmation at a time: a second tap while one is out sends nothing.
  if (claiming_) return;
  // Held until an answer arrives or, after a failure, until the retry delay has passed.
  claiming_ = true;
  InactiveEffect();
  if (blackOverlay) blackOverlay->SetActive(true);
  std::string id = KZVPrefs::GetString(kDeviceIdKey);
  if (id.empty()) id = kNoPlayerId;
  auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Engine::clock().NowUtc().time_since_epoch());
  RequestDailyGiftValidation(
      id, static_cast<int32_t>(seconds.count()),
      [this](const ValidateDailyModel* answer) { CallBackValidateDaily(answer); }, OwnerToken(*this));
}

void DailyBonus::CallBackValidateDaily(const ValidateDailyModel* answer) {
  // No answer at all keeps the overlay and the lock for the retry delay, while a refusal below
  // frees the button at once.
  if (!answer) {
    StartRoutine(ReenableAfterFailure());
    return;
  }
  claiming_ = false;
  if (blackOverlay) blackOverlay->SetActive(false);
  if (answer->validated != 0)
    GetGift();
  else if (btnCollect)
    btnCollect->interactable = true;
}

Routine DailyBonus::ReenableAfterFailure() {
  co_await Seconds(kRetryDelay);
  claiming_ = false;
  if (blackOverlay) blackOverlay->SetActive(false);
  if (btnCollect) btnCollect->interactable = true;
}

// Without a gift due this pays nothing, yet still saves and redraws.
void DailyBonus::GetGift() {
  if (CanUserGetGift_) {
    DailyLinks::SetBadge(kBadge, false);
    if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySound(AudioConfig::UpgradeEffect);
    FireBaseLogEvent::EventActionDailyGift(DaysCount_ + 1);
    // Read before the count advances; afterwards the index would point at the next day's gift.
    const DailyGiftDay& day = Day(IndexDayReward_);
    if (!day.itemKey.empty()) StaticFuntion::SetItemPrefs(day.itemKey, day.itemAmount);
    if (day.itemKey == RewardPay::kCommonBox) DailyLinks::ResetCommonBox();
    // Stays null when no cell was remembered or it has too few children; the rewards are paid
    // through the same calls either way.
    const Transform* from = nullptr;
    if (currentGift && currentGift->transform().childCount() > kFlyFrom)
      from = &currentGift->transform().child(kFlyFrom);
    if (day.currency == "gold") RewardPay::Gold(from, day.currencyAmount);
    if (day.currency == "gem") RewardPay::Gems(from, day.currencyAmount);
    // Comes on top of the day's own currency, so a gem day makes two gem payments.
    RewardPay::Gems(from, kBonusGems);
    ++DaysCount_;
    LastGiftDateTime = Engine::clock().NowLocal();
    hasLastGift_ = true;
    // Must be false before SetInfo below, or the next cell would show as collectable on the same
    // day.
    CanUserGetGift_ = false;
    // The page below is laid out for the count after this claim.
    IndexDayUI_ = DaysCount_ % MaxDayUI;
    IndexDayReward_ = DaysCount_ % MaxDayReward;
  }
  Save();
  SetInfo(false);
}

SW_COMPONENT(DailyBonus);
SW_ACTION(DailyBonus, ClaimCheck);
SW_ACTION(DailyBonus, CloseView);

}  // namespace sw
