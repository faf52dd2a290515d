/*
 * Runs the spins of the prize wheel. Ticket, free, video and gold spins each handle their own
 * payment and then meet in StartSpin, which draws a segment by weight, saves its prize as pending
 * and turns the wheel to an angle inside that segment. When the turn ends, ClaimReward works the
 * segment out again from the wheel's angle and SetRewardClaim credits it. EnableAllButton releases
 * the panel afterwards and starts the free or video countdown, told by the flags start_free_spin
 * and spin_watch_video.
 */
#include "home/lucky_wheel/lucky_wheel.hpp"

#include <cmath>

#include "foundation/data/text_resources.hpp"
#include "foundation/data/xml_manager.hpp"
#include "foundation/services/analytics/fire_base_log_event.hpp"
#include "foundation/state/pending_prize.hpp"
#include "foundation/state/static_funtion.hpp"
#include "foundation/state/static_variable.hpp"
#include "home/countdown/time_count_down_manager.hpp"
#include "home/navigation/click_events.hpp"
#include "home/shop/panel_widgets.hpp"
#include "home/shop/reward_seams.hpp"
#include "home/widgets/reward_name.hpp"

namespace sw {

SW_COMPONENT(LuckyWheel);
using LuckyWheelPanel = PanelWidgets<LuckyWheelWidgets>;
SW_COMPONENT(LuckyWheelPanel);
SW_ACTION(LuckyWheel, CheckTicketSpin);

namespace {

constexpr const char* kTicket = "ticket";
constexpr const char* kSpinCount = "spin_count";
constexpr int kSpinCountLimit = 50;
// The pitch ramp steps at the physics step over this divisor.
constexpr float kRampStepDivisor = 2.5f;
constexpr float kPhysicsStep = 0.02f;
constexpr float kRampHold = 0.7f;  // seconds at full pitch between rising and falling

void SetUsable(const Ref<Button>& button, bool usable) {
  if (button) button->interactable = usable;
}

bool Usable(const Ref<Button>& button) { return button && button->interactable; }

// True when the slot's wait is over; with no countdown manager nothing limits the spin, so it
// counts as ready.
bool SlotAvailable(int slot) {
  return !TimeCountDownManager::instance || TimeCountDownManager::instance->Check_Time_Remaining(slot);
}

void SetLeds(const Ref<Object>& leds, bool running) {
  if (!leds) return;
  if (Animator* animator = leds->Get<Animator>()) animator->SetEnabled(running);
}

// A picture slot stays clear until it has a sprite.
void ShowPicture(ui::Image& image, const SpriteName& sprite) {
  image.sprite = sprite;
  image.color = Color::White();
}

std::optional<SpriteName> IconOf(std::string_view key) {
  StaticFuntion* wallet = StaticFuntion::_instance();
  return wallet ? wallet->GetSpriteByName(key) : std::nullopt;
}

}  // namespace

// Finds the first running sum above the draw. With sums 10, 30 and 60, a draw of 9 gives segment 0
// and a draw of 10 gives segment 1, so a segment wins for as many draws as its weight. If the sums
// stop short of 100, the last segment takes the remaining draws.
int LuckyWheel::SegmentForDraw(const std::array<int, totalPart>& runningSums, int draw) {
  for (int i = 0; i < totalPart; ++i)
    if (runningSums[i] > draw) return i;
  return totalPart - 1;
}

// fmod keeps the sign, so -30 first becomes 330. A segment owns its lower edge but not its upper
// one, so an angle on a border belongs to one segment only.
int LuckyWheel::SegmentForAngle(float zDegrees) {
  float angle = std::fmod(zDegrees, 360.f);
  if (angle < 0) angle += 360.f;
  for (int i = 0; i < totalPart; ++i)
    if (anglePart * i <= angle && angle < anglePart * i + anglePart) return i;
  return 0;
}

void LuckyWheel::Describe(Fields& f) { f("panel", panel); }

void LuckyWheelWidgets::Describe(Fields& f) {
  f("mainWheel", mainWheel)("backtoMain", backtoMain)("start_spin", start_spin)("bt_watchvideo", bt_watchvideo);
  f("bt_spin_gold", bt_spin_gold)("bt_freespin", bt_freespin)("cuver", cuver)("reward", reward);
  f("contentRewards", contentRewards)("Led_gameobject", Led_gameobject, kOptional);
  f("spin_sound", spin_sound, kOptional)("claim_reward", claim_reward, kOptional);
}

void LuckyWheel::OnWake() {
  instance = Ref<LuckyWheel>(*this);
  // No spin of this wheel runs yet; one that an earlier screen left unfinished was paid at the start.
  start_free_spin = spin_watch_video = false;
  TakeWidgets<LuckyWheelWidgets>(*this, panel, *this);
  start_spin->onClick.AddListener(*this, [this] { ClickStartSpin(); });
  bt_freespin->onClick.AddListener(*this, [this] { FreeSpin(); });
  bt_watchvideo->onClick.AddListener(*this, [this] { startWatch(); });
  bt_spin_gold->onClick.AddListener(*this, [this] { SpinUsingGold(); });
  if (backtoMain)
    backtoMain->onClick.AddListener(*this, [] {
      if (ClickEvents* nav = ClickEvents::_instance()) nav->BonusBarClickEvent("back");
    });
  if (Admob::admob_instance) Admob::admob_instance->registerAdmobListener(kVideoKey, *this);
}

void LuckyWheel::OnStart() {
  SetLeds(Led_gameobject, false);  // the rim lights run only during a spin
  DataRewards = DataXMl::XMLManager::LoadDataSpinReward(TextResources::Load("SpinReward"));
  ItemRewardWheel.clear();
  for (int i = 0; i < totalPart && i < contentRewards->childCount(); ++i)
    ItemRewardWheel.push_back(Ref<Transform>(contentRewards->child(i)));
  // Reward i belongs to segment i and to child i of contentRewards, so the order of the reward
  // document decides what each place on the wheel shows and pays.
  for (size_t i = 0; i < DataRewards.rewards.size() && i < ItemRewardWheel.size(); ++i) {
    const auto& item = DataRewards.rewards[i];
    Transform& cell = *ItemRewardWheel[i];
    const std::string key = item.type == "gold" ? "heapGold" : item.type == "gem" ? "heapGem" : item.type;
    if (cell.childCount() > 0)
      if (auto* image = cell.child(0).object().Get<ui::Image>())
        if (std::optional<SpriteName> icon = IconOf(key)) ShowPicture(*image, *icon);
    if (cell.childCount() > 1)
      if (auto* text = cell.child(1).object().Get<Text>()) text->text = std::to_string(item.total);
  }
  SetUsable(bt_watchvideo, SlotAvailable(TimeCountDownManager::kWheelVideoSpin));
  SetUsable(bt_freespin, SlotAvailable(TimeCountDownManager::kWheelFreeSpin));
  SetSpinBadge(Usable(bt_watchvideo) || Usable(bt_freespin));
  // Has to follow the two buttons above, since it reads whether they are usable.
  CheckTicketSpin();
  Probability_LuckyWheel = kWeights;
  // Turns the weights into running sums in place, the form SegmentForDraw needs: 5, 10, 20 would
  // become 5, 15, 35.
  for (int i = 1; i < totalPart; ++i) Probability_LuckyWheel[i] += Probability_LuckyWheel[i - 1];
}

void LuckyWheel::CancelTurn() {
  // Completing the turn pays the spin already paid for, so the panel is released as usual.
  if (turn_.Running()) turn_.Kill(true);
}

void LuckyWheel::OnApplicationPause(bool paused) {
  if (!paused) CheckTimeCountDown();
}

void LuckyWheel::SetSpinBadge(bool shown) { reward_seams::ShowBadge(reward_seams::Badge::Spin, shown); }

void LuckyWheel::CheckTicketSpin() {
  SetUsable(start_spin, Engine::prefs().GetInt(kTicket) > 0 || Usable(bt_freespin) ||
                            (Usable(bt_watchvideo) && Admob::RewardVideoLoaded()));
}

void LuckyWheel::ClickStartSpin() {
  reward_seams::ClickSound();
  if (is_spining) return;
  // A ticket goes first, even when a free spin is ready; the free spin, and after it the video, is
  // used only without tickets.
  if (Engine::prefs().GetInt(kTicket) > 0) {
    StaticFuntion::SetTicket(-1);
    StartSpin();
  } else if (Usable(bt_freespin)) {
    FreeSpin();
  } else if (Usable(bt_watchvideo)) {
    startWatch();
  }
}

void LuckyWheel::FreeSpin() {
  if (is_spining) return;
  StartSpin();
  // This flag makes EnableAllButton start the free-spin wait once the spin is over; HoldCountdown
  // saves that debt in the meantime.
  start_free_spin = true;
  HoldCountdown(TimeCountDownManager::kWheelFreeSpin);
}

// The record has a name of its own, because the prize is forgotten as soon as it is paid, while
// the countdown is still owed until EnableAllButton.
void LuckyWheel::HoldCountdown(int slot) {
  PendingPrize::Store(kReleasePending, {{TimeCountDownManager::PrefKey(slot), 0, true}});
}

void LuckyWheel::startWatch() {
  // onRewardedVideo accepts a reward only while this is 1, and it is set here only if a video is
  // ready to show.
  if (Admob::RewardVideoLoaded()) StaticVariable::RewardVideo_Number = 1;
  if (!Admob::admob_instance) return;
  Admob::admob_instance->keyListener = kVideoKey;
  Admob::ShowRewardBasedVideo();
}

void LuckyWheel::onRewardedVideo() {
  if (StaticVariable::RewardVideo_Number != 1 || is_spining) return;
  StartSpin();
  // Set before CheckTimeCountDown below, which then leaves the video slot alone; its wait has not
  // been started yet.
  spin_watch_video = true;
  HoldCountdown(TimeCountDownManager::kWheelVideoSpin);
  reward_seams::CountDailyQuest("WatchVideo", 1);
  CheckTimeCountDown();
}

void LuckyWheel::SpinUsingGold() {
  // Checked before Spend, so a tap during a spin costs no gold.
  if (is_spining) return;
  if (!reward_seams::Spend(reward_seams::Currency::Gold, kGoldSpinPrice)) return;
  StartSpin();
}

void LuckyWheel::SetButtons(bool usable) {
  for (Ref<Button>* button : {&backtoMain, &start_spin, &bt_watchvideo, &bt_spin_gold, &bt_freespin})
    SetUsable(*button, usable);
}

void LuckyWheel::StartSpin() {
  SetLeds(Led_gameobject, true);
  SetButtons(false);
  reward_seams::ShowDim(true);
  const int segment = SegmentForDraw(Probability_LuckyWheel, Random::Range(0, 100));
  // The prize is saved with the spin's payment, and moves into the wallet when the turn ends.
  if (segment < static_cast<int>(DataRewards.rewards.size()))
    PendingPrize::Store(kPrizePending, {{DataRewards.rewards[segment].type, DataRewards.rewards[segment].total}});
  // The stop lies at random inside the drawn segment, upper edge excluded: if anglePart were 45,
  // segment 2 would stop 90 to 134 degrees past baseAngle. ClaimReward reads the angle without
  // subtracting baseAngle, so that has to be a whole number of turns for the drawn and the paid
  // segment to agree.
  const int low = static_cast<int>(baseAngle) + anglePart * segment;
  const float target = static_cast<float>(Random::Range(low, low + anglePart));
  mainWheel->SetLocalRotation(0);
  turn_ = Tween::Rotate(*mainWheel, target, kSpinSeconds).Local().FullTurns().Ease(cuver).OnDone(*this, [this] {
    ClaimReward();
  });
  reward_seams::CountDailyQuest("SpinLuckyWheel", 1);
  is_rotating = true;
  is_spining = true;
  StartRoutine(SoundRamp());
  CountSpin();
}

void LuckyWheel::CountSpin() {
  FireBaseLogEvent::CountMilestone(kSpinCount, kSpinCountLimit, &FireBaseLogEvent::EventTotalSpin,
                                   "action_total_spin_over_50");
}

// Raises the pitch from kMinPitch towards kMaxPitch over about a second, in steps of 0.02 / 2.5 =
// 0.008 seconds, holds it, then lowers it. t adds up the waits asked for, not measured time.
Routine LuckyWheel::SoundRamp() {
  if (!spin_sound) co_return;
  const float dt = kPhysicsStep / kRampStepDivisor;
  spin_sound->Play();
  float t = 0;
  float next = kMinPitch;
  for (;;) {
    spin_sound->pitch = next;
    if (t > 1) break;
    next = kMinPitch + (kMaxPitch - kMinPitch) * t;
    co_await Seconds(dt);
    t += dt;
  }
  co_await Seconds(kRampHold);
  t = 0;
  next = 1;
  for (;;) {
    spin_sound->pitch = next;
    if (t > 1) break;
    // Gives 1 at t = kMinPitch and 0 at t = kMaxPitch, clamped outside that span; the two pitches
    // must differ or this divides by zero.
    next = std::clamp((t - kMaxPitch) / (kMinPitch - kMaxPitch), 0.f, 1.f);
    co_await Seconds(dt);
    t += dt;
  }
}

void LuckyWheel::ClaimReward() {
  // Ends SoundRamp, which may still be stepping the pitch, before the sound itself is stopped.
  StopAllRoutines();
  if (spin_sound) spin_sound->Stop();
  if (claim_reward) claim_reward->Play();
  reward->SetActive(true);
  const int segment = SegmentForAngle(mainWheel->localRotation());
  // A segment without a reward entry pays nothing; StartSpin saved no prize for it either.
  if (segment < static_cast<int>(DataRewards.rewards.size()))
    SetRewardClaim(DataRewards.rewards[segment].type, DataRewards.rewards[segment].total);
  is_rotating = false;
}

void LuckyWheel::SetRewardClaim(const std::string& type, int total) {
  PendingPrize::Forget(kPrizePending);
  std::optional<SpriteName> picture;
  StaticFuntion* wallet = StaticFuntion::_instance();
  if (type == "gold") {
    StaticFuntion::SetGold(total);
    if (wallet) picture = wallet->sprite_heapGold;
  } else if (type == "gem") {
    StaticFuntion::SetGem(total);
    if (wallet) picture = wallet->sprite_heapGem;
  } else {
    StaticFuntion::SetItemPrefs(type, total);
    picture = IconOf(type);
  }
  Transform& display = reward->transform();
  if (display.childCount() > 3 && picture && !picture->empty())
    if (auto* image = display.child(3).object().Get<ui::Image>()) ShowPicture(*image, *picture);
  if (display.childCount() > 4) {
    Object& amount = display.child(4).object();
    // A single item shows no number: a total of 1 hides the label, 2 or more writes it.
    amount.SetActive(total >= 2);
    if (auto* text = amount.Get<Text>(); text && total >= 2) text->text = std::to_string(total);
  }
  // Child 5 names the prize under its picture and amount.
  if (display.childCount() > 5)
    if (auto* name = display.child(5).object().Get<Text>()) name->text = RewardNames::Of(type);
}

void LuckyWheel::EnableAllButton() {
  SetLeds(Led_gameobject, false);
  reward->SetActive(false);
  SetButtons(true);
  reward_seams::ShowDim(false);
  if (start_free_spin) {
    start_free_spin = false;
    SetUsable(bt_freespin, false);
    TimeCountDownManager::MarkStarted(TimeCountDownManager::kWheelFreeSpin);
  }
  if (spin_watch_video) {
    spin_watch_video = false;
    SetUsable(bt_watchvideo, false);
    TimeCountDownManager::MarkStarted(TimeCountDownManager::kWheelVideoSpin);
  }
  // Dropped only after the real countdown has been marked, so the wait is on record throughout.
  PendingPrize::Forget(kReleasePending);
  // Asked after MarkStarted, so a slot used by this spin answers with its new wait. These answers
  // replace the blanket SetButtons(true) above, and CheckTicketSpin then builds on them.
  SetUsable(bt_watchvideo, SlotAvailable(TimeCountDownManager::kWheelVideoSpin));
  SetUsable(bt_freespin, SlotAvailable(TimeCountDownManager::kWheelFreeSpin));
  CheckTicketSpin();
  SetSpinBadge(Usable(bt_watchvideo) || Usable(bt_freespin) || Engine::prefs().GetInt(kTicket) > 0);
}

void LuckyWheel::CheckTimeCountDown() {
  if (!spin_watch_video) SetUsable(bt_watchvideo, SlotAvailable(TimeCountDownManager::kWheelVideoSpin));
  SetUsable(bt_freespin, SlotAvailable(TimeCountDownManager::kWheelFreeSpin));
  // During a turn both buttons stay off whatever the countdowns say, as a resume can call this in
  // mid-spin.
  if (is_rotating) {
    SetUsable(bt_watchvideo, false);
    SetUsable(bt_freespin, false);
  }
}

// A call during the turn can be dropped, because EnableAllButton asks both slots again when it
// releases the panel.
void LuckyWheel::EnableWatchFree() {
  if (is_rotating) return;
  SetUsable(bt_watchvideo, true);
  SetUsable(start_spin, true);
}

void LuckyWheel::EnableFreeSpin() {
  if (is_rotating) return;
  SetUsable(bt_freespin, true);
  SetUsable(start_spin, true);
}

}  // namespace sw
