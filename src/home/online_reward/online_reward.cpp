/*
 * Counts play time towards four claims and pays each one out. A one-second routine shows the count
 * and makes buttons usable as milestones are reached, while a claim saves its mark, swaps the
 * button for the received symbol and pays. The controller and its panel both start and stop the
 * same count, so starting is guarded against running twice. Stopping folds the elapsed seconds
 * into `timer`, moves the shared clock mark and saves.
 */
#include "home/online_reward/online_reward.hpp"

#include <algorithm>
#include <cmath>

#include "battle/hud/ui_manager.hpp"
#include "foundation/services/localisation/localize_string.hpp"
#include "foundation/state/kzv_prefs.hpp"
#include "home/navigation/click_events.hpp"
#include "home/quests/daily_links.hpp"
#include "home/quests/reward_pay.hpp"
#include "home/quests/scene_paths.hpp"
#include "home/widgets/time_text.hpp"

namespace sw {

namespace {

constexpr const char* kBadge = "notify_OnlineReward";
constexpr const char* kClaimKey = "home_claim";
// Stops this early in the run count nothing: the clock has not really started.
constexpr double kFirstStopSeconds = 0.5;
constexpr float kTickSeconds = 1;

std::string ReceivedKey(int milestone) { return OnlineReward::kReceivedKey + std::to_string(milestone); }

}  // namespace

double& OnlineReward::minusTimer() { return UIManager::onlineRewardMark; }

void OnlineReward::Describe(Fields& f) {
  f("txtCountTimer", txtCountTimer, kOptional)("receivedObjects", receivedObjects, kOptional);
}

void OnlineReward::OnWake() {
  if (!txtCountTimer)
    if (Transform* timer = ScenePaths::Find(*this, ScenePaths::kOnlineTimer))
      txtCountTimer = timer->object().Get<Text>();
  if (receivedObjects.empty())
    if (Transform* cells = ScenePaths::Find(*this, ScenePaths::kOnlineCells))
      for (int i = 0; i < cells->childCount() && i < kMilestones; ++i) receivedObjects.emplace_back(&cells->child(i));
  // Hands itself to the panel only when the panel has no controller yet.
  if (Transform* panel = ScenePaths::Find(*this, ScenePaths::kOnlinePanel))
    if (OnlineRewardUI* ui = panel->object().Get<OnlineRewardUI>(); ui && !ui->m_controller) ui->m_controller = *this;
  ScenePaths::OnClick(*this, ScenePaths::kOnlineClose, [] {
    if (ClickEvents* clicks = ClickEvents::_instance()) clicks->BonusBarClickEvent("back");
  });
  // Child 0 of a cell holds the button and child 1 the received symbol. Missing ones are stored as
  // empty entries, so an index means the same milestone in all three lists.
  for (const Ref<Transform>& cell : receivedObjects) {
    btnClaims.push_back(cell && cell->childCount() > 0 ? cell->child(0).object().Get<Button>() : nullptr);
    receivedSymbols.push_back(cell && cell->childCount() > 1 ? Ref<Object>(cell->child(1).object()) : Ref<Object>());
  }
  for (int i = 0; i < static_cast<int>(btnClaims.size()); ++i)
    ScenePaths::OnClick(*this, btnClaims[i].get(), [this, i] { Claim(i); });
}

void OnlineReward::OnStart() {
  for (const Ref<Button>& button : btnClaims)
    if (button && button->transform().childCount() > 0)
      LocalizeString::SetLocalizeStringByKey(kClaimKey, button->transform().child(0).object().Get<Text>());
}

void OnlineReward::OnEnable() { StartCount(); }
void OnlineReward::OnDisable() { StopCount(); }
void OnlineReward::OnApplicationQuit() { StopCount(); }
void OnlineReward::OnApplicationPause(bool paused) {
  if (paused)
    StopCount();
  else
    StartCount();
}

// With `timer` at 500, the clock at 130.4 and the mark at 100, this gives 530.
double OnlineReward::CountedSeconds() const { return timer + std::floor(Time::time()) - minusTimer(); }

void OnlineReward::StartCount() {
  // The component and the panel can both call this. Without the guard a second routine would start
  // and the handle of the first would be lost.
  if (!counting_) {
    GetDefaults(false);
    counting_ = true;
    countRoutine_ = StartRoutine(Count());
  }
  CheckBtClaimAvailable();
}

void OnlineReward::StopCount() {
  double clock = Time::time();
  if (clock > kFirstStopSeconds) {
    // At clock 130.4 with the mark at 100, 30 is added and the mark becomes 130. Were the mark
    // left at 100, the same 30 seconds would be added again at the next stop.
    timer += std::nearbyint(clock) - minusTimer();
    minusTimer() = std::floor(clock);
    KZVPrefs::SetInt(kTimerKey, static_cast<int>(timer));
  }
  StopRoutine(countRoutine_);
  counting_ = false;
}

Routine OnlineReward::Count() {
  for (;;) {
    // The wait comes first, so the first tick is a second after the start. The loop has no end of
    // its own; `StopRoutine` ends it.
    co_await Seconds(kTickSeconds);
    Tick();
  }
}

void OnlineReward::ShowCount() {
  if (txtCountTimer) txtCountTimer->text = FormatHms(static_cast<int64_t>(CountedSeconds()));
}

void OnlineReward::Tick() {
  ShowCount();
  // At 1300 seconds two milestones are reached: index 1 is opened directly, and index 0 only if
  // its received symbol is not showing.
  double t = CountedSeconds();
  int reached = 0;
  while (reached < kMilestones && t >= kMilestoneSeconds[reached]) ++reached;
  if (reached == 0) return;
  // The highest milestone reached opens whatever its mark says; the ones below open while not yet claimed.
  if (btnClaims[reached - 1]) btnClaims[reached - 1]->interactable = true;
  for (int i = 0; i < reached - 1 && i < static_cast<int>(btnClaims.size()); ++i)
    if (btnClaims[i] && !(receivedSymbols[i] && receivedSymbols[i]->activeSelf())) btnClaims[i]->interactable = true;
  CheckBtClaimAvailable();
}

void OnlineReward::GetDefaults(bool resetTimer) {
  if (resetTimer) {
    timer = 0;
    for (int i = 1; i <= kMilestones; ++i) KZVPrefs::SetInt(ReceivedKey(i), 0);
    KZVPrefs::SetInt(kTimerKey, 0);
    for (size_t i = 0; i < btnClaims.size(); ++i) {
      if (btnClaims[i]) btnClaims[i]->interactable = false;
      if (receivedSymbols[i]) receivedSymbols[i]->SetActive(false);
    }
  } else {
    // Reloads the saved count, so a stop must have written it before the next start.
    timer = KZVPrefs::GetInt(kTimerKey);
  }
  // Runs after a reset too, where the cleared marks bring the buttons back. Saved keys count from
  // 1 while the lists count from 0, so index 0 reads the key ending in 1.
  for (int i = 0; i < static_cast<int>(btnClaims.size()) && i < kMilestones; ++i) {
    bool received = KZVPrefs::GetInt(ReceivedKey(i + 1)) == 1;
    if (btnClaims[i]) btnClaims[i]->object().SetActive(!received);
    if (receivedSymbols[i]) receivedSymbols[i]->SetActive(received);
  }
  ShowCount();
}

void OnlineReward::Claim(int index) {
  RewardPay::Click();
  if (index < 0 || index >= kMilestones || index >= static_cast<int>(btnClaims.size())) return;
  // A milestone already claimed today pays nothing again.
  if (KZVPrefs::GetInt(ReceivedKey(index + 1)) == 1) return;
  if (btnClaims[index]) btnClaims[index]->object().SetActive(false);
  if (receivedSymbols[index]) receivedSymbols[index]->SetActive(true);
  // The mark is saved before the payment below, so a repeated claim finds it and returns early.
  KZVPrefs::SetInt(ReceivedKey(index + 1), 1);
  const Transform* from = receivedObjects[index].get();
  switch (index) {
    case 0:
      RewardPay::Gold(from, kGold1);
      break;
    case 1:
      RewardPay::Gold(from, kGold2);
      break;
    case 2:
      RewardPay::CommonBoxes(kBoxes3);
      break;
    // Only index 3 gets here, since the range was checked above.
    default:
      RewardPay::CommonBoxes(kBoxes4);
      break;
  }
  CheckBtClaimAvailable();
}

void OnlineReward::ClaimText(const std::string& index) {
  // `std::stoi` throws on text without a leading number and on overflow, and both are reported. A
  // number such as 7 parses and is then dropped by the range check in `Claim`.
  try {
    Claim(std::stoi(index));
  } catch (const std::exception&) {
    ReportError(object().Path(), "a claim names no milestone: \"" + index + "\"");
  }
}

// A claimed button is hidden and so no longer counts, even if it is still interactable; the badge
// goes out once no open claim is left.
void OnlineReward::CheckBtClaimAvailable() {
  bool any = false;
  for (const Ref<Button>& button : btnClaims)
    if (button && button->object().activeSelf() && button->interactable) any = true;
  DailyLinks::SetBadge(kBadge, any);
}

void OnlineReward::SetPrefBool(std::string_view key, bool value) { KZVPrefs::SetInt(key, value ? 1 : 0); }
// Only a stored 1 reads as true; other numbers read as false.
bool OnlineReward::GetPrefBool(std::string_view key) { return KZVPrefs::GetInt(key) == 1; }

void OnlineRewardUI::Describe(Fields& f) { f("m_controller", m_controller, kOptional); }
void OnlineRewardUI::OnEnable() {
  if (m_controller) m_controller->StartCount();
}
void OnlineRewardUI::OnDisable() {
  if (m_controller) m_controller->StopCount();
}

SW_COMPONENT(OnlineReward);
SW_COMPONENT(OnlineRewardUI);
// Content calls this action "Claim", but it is bound to the text version, which parses the index.
[[maybe_unused]] static const bool kClaimAction = RegisterAction<OnlineReward>("Claim", &OnlineReward::ClaimText);

}  // namespace sw
