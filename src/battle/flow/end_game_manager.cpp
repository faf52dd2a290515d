/*
 * Runs a battle's entrance, its coin and score totals, and what follows the player's death. OnWake
 * binds the buttons, sets the revive allowance and installs the PlayerLinks hooks for deaths and
 * score; onStart then flies the ship in. A death reaches ShowRevive, which spends one allowance on
 * the revive menu or fails the run. ReviveDone restores time and repeats the entrance, while
 * CancelRevive or an expired countdown leads towards the end dialog or a summary. The play mode
 * picks the branch throughout, and EndGameLinks entries are tested before use because they may be
 * empty.
 */
#include "battle/flow/end_game_manager.hpp"

#include <fmt/format.h>

#include <cmath>

#include "battle/player/player_client.hpp"
#include "battle/player/player_links.hpp"
#include "battle/player/player_touch_control.hpp"
#include "foundation/data/xml_manager.hpp"
#include "foundation/services/analytics/fire_base_log_event.hpp"
#include "foundation/services/localisation/localize_string.hpp"
#include "foundation/services/localisation/localize_utils.hpp"
#include "foundation/services/plugin/toast_android.hpp"
#include "foundation/sound/audio_config.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "foundation/sound/sound_controller.hpp"
#include "foundation/state/checked_math.hpp"
#include "foundation/state/extension_methods.hpp"
#include "foundation/state/game_config.hpp"
#include "foundation/state/kzv_prefs.hpp"
#include "foundation/state/static_funtion.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/audio/audio_system.hpp"

namespace sw {
namespace {

constexpr const char* kLastFreeRevive = "lastdate_use_revive";
constexpr const char* kTrainRevive = "TrainRevive";
// The step at normal speed. TimeScaleDown multiplies it by the time scale, so at scale 0.5 it is
// 0.01 and the number of physics steps per real second stays the same.
constexpr float kPhysicsStep = 0.02f;
constexpr float kRampStep = 0.01f;
constexpr Vec2 kEntryStart{0, -7}, kEntryEnd{0, -2.5f};
constexpr Vec2 kOnboardingMainStart{0, -6}, kOnboardingTinyStart{0, -12}, kOnboardingEnd{0, -2};
constexpr float kOnboardingWait = 16, kOnboardingMove = 3, kOnboardingScale = 2, kOnboardingDecay = 4;
constexpr float kOnboardingReady = 6, kReadyHold = 2;
constexpr Vec2 kFreeTextPos{0, 0}, kPriceTextPos{-20, 0};

bool Mode(PlayMode m) { return StaticVariable::playmode() == m; }
bool BossEventMode() { return Mode(PlayMode::BOSS_EVENT) || Mode(PlayMode::BOSSEVENT_TEAM); }
bool TeamMode() { return Mode(PlayMode::CAMPAIGN_TEAM) || Mode(PlayMode::BOSSEVENT_TEAM); }

// The local date as the free revive stores it, "YYYY-MM-DD".
std::string Today() { return Clock::Format(Engine::clock().NowLocal()).substr(0, 10); }
bool IsNewDay(const char* key) {
  std::string stored = KZVPrefs::GetString(key);
  // A stored value shorter than ten characters cannot be a full date and counts as a new day, so a
  // player who has never used the free revive gets it.
  return stored.size() < 10 || stored.substr(0, 10) != Today();
}

// Binds the button named `name` below `root`, when there is one, replacing its listeners.
void Bind(Transform& root, std::string_view name, Component& owner, std::function<void()> action) {
  Transform* at = root.FindDeep(name);
  Button* button = at ? at->object().Get<Button>() : nullptr;
  if (!button) return;
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(owner, std::move(action));
}

void SetCollider(bool on) {
  if (!PlayerClient::instance) return;
  if (Collider* c = PlayerClient::instance->Get<Collider>()) ExtensionMethods::SetEnableCollider(*c, on);
}

}  // namespace

void EndGameManager::Describe(Fields& f) {
  f("txt_totalcoin", txt_totalcoin, kOptional)("txt_totalScore", txt_totalScore, kOptional);
  f("DialogEndGame", DialogEndGame)("MissionBar", MissionBar, kOptional);
  f("ContainTinyShip", ContainTinyShip, kOptional)("ContainMainShip", ContainMainShip, kOptional);
  f("MenuRevive", MenuRevive)("MenuPause", MenuPause)("SumaryTrial", SumaryTrial, kOptional);
  f("ArrowUpgrade", ArrowUpgrade, kOptional)("GetReady", GetReady, kOptional);
  f("SumaryAnimator", SumaryAnimator, kOptional);
  f("contentEndlessMissionsOnPause", contentEndlessMissionsOnPause, kOptional);
  f("txtTitleMissionEndlesses", txtTitleMissionEndlesses)("txtProgressEndlesses", txtProgressEndlesses);
  f("progressEndlessMissions", progressEndlessMissions);
  f("contentEndlessMissionsOnDefeat", contentEndlessMissionsOnDefeat, kOptional);
  f("txtTitleMissionEndlessesOnDefeat", txtTitleMissionEndlessesOnDefeat);
  f("txtProgressEndlessesOnDefeat", txtProgressEndlessesOnDefeat);
  f("progressEndlessMissionsOnDefeat", progressEndlessMissionsOnDefeat);
  f("btnRestart", btnRestart, kOptional)("btnNextLevel", btnNextLevel, kOptional);
  f("reviveHint", reviveHint, kOptional)("reviveExplain", reviveExplain, kOptional);
}

void EndGameManager::OnWake() {
  // A trial logs no start event; apart from mini levels, the other modes are logged as a campaign
  // start.
  if (StaticVariable::playmode() == PlayMode::TRIAL) {
    levelTrial = true;
  } else if (Mode(PlayMode::MINI_LEVEL)) {
    FireBaseLogEvent::EventStartMiniLevel(StaticVariable::Selected_Level, StaticVariable::Choose_difficultly);
  } else {
    FireBaseLogEvent::EventStartCampaign(StaticVariable::Selected_Level, StaticVariable::Choose_difficultly);
  }
  instance = Ref<EndGameManager>(*this);
  Transform& dialog = DialogEndGame->transform();
  txt_SumaryPercentDestroyEnemy = Ref<Text>(TransformUtils::GetRecursive<Text>(dialog, "txtSumaryDestroyEnemies"));
  txt_SumaryScore = Ref<Text>(TransformUtils::GetRecursive<Text>(dialog, "txtSumaryScore"));
  txt_SumaryGold = Ref<Text>(TransformUtils::GetRecursive<Text>(dialog, "txtSumaryGold"));
  bt_watchx2gold = Ref<Button>(TransformUtils::GetRecursive<Button>(dialog, "bt_watchads"));
  objVIPRewardSymbol = Ref<Object>(TransformUtils::GetRecursive(dialog, "imgVIPReward"));
  if (bt_watchx2gold) {
    bt_watchx2gold->onClick.RemoveAllListeners();
    bt_watchx2gold->onClick.AddListener(*this, [this] { StartWatchAdsX2Gold(); });
  }
  txt_reviveCountDown = Ref<Text>(TransformUtils::GetRecursive<Text>(MenuRevive->transform(), "txt_countdown"));
  btnReviveUsingGold = Ref<Button>(TransformUtils::GetRecursive<Button>(MenuRevive->transform(), "ReviveUsingGold"));
  // Gives the button a price and a listener from the start; ShowRevive replaces both each time it
  // opens the menu.
  SetRevivePrice();
  Bind(MenuRevive->transform(), "ReviveWatchVideo", *this, [this] { StartWatchVideoRevive(); });
  Bind(MenuRevive->transform(), "btnClose", *this, [this] { CancelRevive(); });
  Bind(MenuPause->transform(), "btnHome", *this, [this] { EndGameClickEvent("home"); });
  for (auto [name, action] : {std::pair{"btnHome", "home"}, std::pair{"btnRestart", "restart"},
                              std::pair{"btnNextLevel", "nextlevel"}, std::pair{"btnUpgrade", "homeupgrade"}})
    Bind(dialog, name, *this, [this, action = std::string(action)] { EndGameClickEvent(action); });
  // Stays in force until DelayStart sets it to 0 after the get-ready call. The onboarding entrance
  // overwrites it with its own value first.
  StaticVariable::delayReady = kReadyHold;
  hashVictory = AnimationHash("Victory");
  hashDefeat = AnimationHash("Defeat");
  hashDefeatEndless = AnimationHash("DefeatEndless");
  // One object listens under two keys; onRewardedVideo compares keyListener with them to tell a
  // revive from doubled gold.
  if (Admob::admob_instance) {
    Admob::admob_instance->registerAdmobListener(keyAdmobListenerRevive, *this);
    Admob::admob_instance->registerAdmobListener(keyAdmobListenerX2gold, *this);
  }
  auto& xml = DataXMl::XMLManager::GetInstance();
  dataLevels = &xml.LoadDataLevelMap(DataXMl::XMLManager::GetLevelData(), DataXMl::XMLManager::kLevelPrefKey);
  if (EndGameLinks::loadMiniLevels) dataMiniLevel = EndGameLinks::loadMiniLevels();
  SetMaxRevive();
  if (BossEventMode()) StaticVariable::CurrentHealthBossEvent = kNoBossEventHealth;
  helpingRun_ = Mode(PlayMode::BOSSEVENT_TEAM) && StaticVariable::IsHelpOtherPlayer;
  // The hooks go through the static instance instead of capturing this, so a call that comes after
  // the manager is gone does nothing.
  PlayerLinks::onPlayerDead = [] {
    if (instance) instance->ShowRevive();
  };
  PlayerLinks::addScore = [](int amount) {
    if (instance) instance->AddScore(amount);
  };
}

void EndGameManager::OnDestroy() {
  // Only the current instance clears the hooks. If a newer manager has already taken over,
  // destroying the old one must not cut the new one off.
  if (instance.get() == this) {
    instance = {};
    PlayerLinks::onPlayerDead = nullptr;
    PlayerLinks::addScore = nullptr;
  }
}

// Sets how many times ShowRevive may open the menu in this run. With 3, the first three deaths
// offer a revive and the fourth fails the run; with 0, the first death does. SUMMONER keeps
// whatever value the field already has.
void EndGameManager::SetMaxRevive() {
  switch (StaticVariable::playmode()) {
    case PlayMode::ONBOARDING:
    case PlayMode::TRIAL:
    case PlayMode::PVP_MODE:
    case PlayMode::ARENA:
      maxRevive = 0;
      break;
    case PlayMode::ENDLESS:
    case PlayMode::BOSS_EVENT:
      maxRevive = 100;
      break;
    case PlayMode::BOSSEVENT_TEAM:
      maxRevive = StaticVariable::IsHelpOtherPlayer ? 3 : 100;
      break;
    case PlayMode::CHALLENGE:
      // Without a challenge entry the usual single revive applies.
      maxRevive = EndGameLinks::challenge && EndGameLinks::challenge().IsNoRevival ? 0 : 1;
      break;
    case PlayMode::SUMMONER:
      break;
    default:
      maxRevive = 1;
      break;
  }
}

void EndGameManager::SetRevivePrice() {
  if (!btnReviveUsingGold) return;
  // The listener captures the same price that the label shows, so the amount charged matches the
  // amount displayed.
  int price = BossEventMode() ? kRevivePriceBossEvent : kRevivePrice;
  if (Text* text = btnReviveUsingGold->object().GetInChildren<Text>(true)) text->text = std::to_string(price);
  btnReviveUsingGold->onClick.RemoveAllListeners();
  btnReviveUsingGold->onClick.AddListener(*this, [this, price] { ReviveUsingGold(price); });
}

// ---- Counters.

void EndGameManager::AddCoin(int amount) {
  bool pvp = Mode(PlayMode::PVP_MODE) || Mode(PlayMode::ARENA);
  // In duels and arenas coins count only while the match is open. An empty pvpBattleOpen reads as
  // closed, so nothing is added then.
  if (pvp && !(EndGameLinks::pvpBattleOpen && EndGameLinks::pvpBattleOpen())) return;
  totalCoinCollected = AddClamped(totalCoinCollected, amount);
  if (txt_totalcoin) txt_totalcoin->text = std::to_string(totalCoinCollected);
  // Coins and score are published together after the change, so the receiver gets a matching pair.
  if (pvp && EndGameLinks::publishPvp) EndGameLinks::publishPvp(totalCoinCollected, totalScore);
}

// Follows the same duel gate as AddCoin. Kills and broken parts can reach it through the
// PlayerLinks::addScore hook set in OnWake.
void EndGameManager::AddScore(int amount) {
  bool pvp = Mode(PlayMode::PVP_MODE) || Mode(PlayMode::ARENA);
  if (pvp && !(EndGameLinks::pvpBattleOpen && EndGameLinks::pvpBattleOpen())) return;
  totalScore = AddClamped(totalScore, amount);
  if (txt_totalScore) txt_totalScore->text = std::to_string(totalScore);
  if (pvp && EndGameLinks::publishPvp) EndGameLinks::publishPvp(totalCoinCollected, totalScore);
}

void EndGameManager::AddGem(int amount) { StaticFuntion::SetGem(amount); }

void EndGameManager::CollectStar() {
  ++starCollected;
  PlayerLinks::GetItemSound();
}

// ---- Start.

void EndGameManager::onStart() {
  // A rig that leaves the main-ship container unset gets the player's own object.
  if (!ContainMainShip && PlayerClient::instance) ContainMainShip = Ref<Object>(PlayerClient::instance->object());
  // The onboarding has its own slower entrance and leaves the pause menu unfilled.
  if (Mode(PlayMode::ONBOARDING)) {
    StartRoutine(DelayStartOnboarding());
    return;
  }
  StartRoutine(DelayStart(true));
  FillPauseMenu();
}

void EndGameManager::ShowContainers(bool shown) {
  if (ContainMainShip) ContainMainShip->SetActive(shown);
  if (ContainTinyShip) ContainTinyShip->SetActive(shown);
}

// Brings the ships in from below the screen centre. It runs with true at the start of a battle and
// with false after a revive, which skips the get-ready sign, its voice and the change to
// delayReady.
Routine EndGameManager::DelayStart(bool getReady) {
  if (ContainMainShip) ContainMainShip->transform().SetPosition(kEntryStart);
  if (ContainTinyShip) ContainTinyShip->transform().SetPosition(kEntryStart);
  // The start position is set a frame before the containers are shown, so hidden ships do not
  // appear at their old place first.
  co_await NextFrame();
  ShowContainers(true);
  if (ContainMainShip)
    Tween::Move(ContainMainShip->transform(), kEntryEnd, kEntrySeconds).Ease(Easing::OutSine).OnDone(*this, [this] {
      // Control and collisions come back only when the move ends. Without a main-ship container
      // there is no move, and this call is never made.
      ActiveMainShip();
    });
  if (!getReady) co_return;
  co_await Seconds(kGetReadyDelay);
  if (GetReady) GetReady->SetActive(true);
  PlaySound(AudioConfig::speak_getready);
  co_await Seconds(kReadySeconds);
  StaticVariable::delayReady = 0;
}

// Waits 16 seconds, then moves the main ship from y -6 to -2 over 3 seconds while it shrinks from
// double to normal size. The first conversation line follows when the move ends.
Routine EndGameManager::DelayStartOnboarding() {
  StaticVariable::delayReady = kOnboardingReady;
  if (ContainMainShip) {
    ContainMainShip->transform().SetLocalScale({kOnboardingScale, kOnboardingScale});
    ContainMainShip->transform().SetPosition(kOnboardingMainStart);
  }
  if (ContainTinyShip) ContainTinyShip->transform().SetPosition(kOnboardingTinyStart);
  co_await Seconds(kOnboardingWait);
  ShowContainers(true);
  if (ContainMainShip) {
    Tween::Scale(ContainMainShip->transform(), Vec2{1, 1}, kOnboardingMove).Ease(Easing::InOutSine);
    Tween::Move(ContainMainShip->transform(), kOnboardingEnd, kOnboardingMove)
        .Ease(Easing::InOutSine)
        .OnDone(*this, [this] {
          ActiveMainShip();
          if (EndGameLinks::showConversationText)
            EndGameLinks::showConversationText("onboarding_introduction_1", true, kOnboardingDecay);
        });
  }
  // Reached as soon as the tweens have started, so delayReady is already 0 while the ship is still
  // moving.
  StaticVariable::delayReady = 0;
}

// Turned off when a time ramp begins and on again by ActiveMainShip. The component is looked up on
// the main-ship container, not through PlayerTouchControl::instance.
void EndGameManager::SetTouchSteering(bool on) {
  if (!ContainMainShip) return;
  if (auto* touch = ContainMainShip->Get<PlayerTouchControl>()) touch->SetEnabled(on);
}

void EndGameManager::SetUiInput(bool on) {
  if (PlayerTouchControl::instance && PlayerTouchControl::instance->graphicRaycaster)
    PlayerTouchControl::instance->graphicRaycaster->receivesInput = on;
}

void EndGameManager::PlaySound(const char* key) {
  if (AudioManager::instance) AudioManager::instance->PlaySound(key);
}

// Hands the ship to the player at the end of an entrance, whether that is the first one, the
// onboarding's or the one after a revive.
void EndGameManager::ActiveMainShip() {
  SetCollider(true);
  SetTouchSteering(true);
  if (EndGameLinks::trainingRunning && EndGameLinks::trainingRunning()) {
    if (EndGameLinks::startTraining) EndGameLinks::startTraining();
    // A running training takes over from here, so neither the victory check nor the challenge orb
    // below applies to it.
    return;
  }
  // Covers a level that was passed before the ship finished its entrance, for instance while it
  // was coming back from a revive.
  if (EndGameLinks::passLevel && EndGameLinks::passLevel()) ShowVictory();
  if (Mode(PlayMode::CHALLENGE) && EndGameLinks::challenge && EndGameLinks::challenge().IsImpactLockWeapon &&
      EndGameLinks::initializedSpawnItem && EndGameLinks::initializedSpawnItem() && EndGameLinks::spawnLockWeaponOrb)
    EndGameLinks::spawnLockWeaponOrb();
}

// ---- Pause-menu content.

void EndGameManager::FillPauseMenu() {
  Transform& menu = MenuPause->transform();
  // Endless play has no star missions or difficulty, so those parts are hidden and the endless
  // rows are filled instead.
  if (Mode(PlayMode::ENDLESS)) {
    if (Text* level = TransformUtils::GetRecursive<Text>(menu, "LevelBar/Level")) level->text = "Endless";
    if (Object* bar = TransformUtils::GetRecursive(menu, "MissionBar")) bar->SetActive(false);
    if (Object* diff = TransformUtils::GetRecursive(menu, "LevelBar/Difficultly")) diff->SetActive(false);
    FillEndlessRows(contentEndlessMissionsOnPause.get(), txtTitleMissionEndlesses, txtProgressEndlesses,
                    progressEndlessMissions);
    return;
  }
  if (contentEndlessMissionsOnPause) contentEndlessMissionsOnPause->SetActive(false);
  int difficulty = StaticVariable::Choose_difficultly;
  // A difficulty outside 0 to 2 has no entry in the key table; the label then keeps its text.
  if (Text* diff = TransformUtils::GetRecursive<Text>(menu, "LevelBar/Difficultly");
      diff && difficulty >= 0 && difficulty < 3)
    diff->text = UtilLib::ToastAndroid::getStringValue(LocalizeString::kDifficultyKeys[difficulty]);
  Transform* bar = TransformUtils::GetTransformRecursive(menu, "MissionBar");
  if (!bar) return;
  std::array<Text*, 3> details{}, rewards{};
  std::array<Object*, 3> marks{};
  for (int i = 0; i < 3; ++i) {
    // Rows are found by name, from "mission (1)" to "mission (3)", hence the i + 1.
    std::string row = fmt::format("mission ({})", i + 1);
    details[i] = TransformUtils::GetRecursive<Text>(*bar, row + "/require");
    rewards[i] = TransformUtils::GetRecursive<Text>(*bar, row + "/txt_reward");
    marks[i] = TransformUtils::GetRecursive(*bar, row + "/circle");
  }
  SetUIMission(TransformUtils::GetRecursive<Text>(menu, "LevelBar/Level"), details, rewards, marks, false);
}

// Fills one panel of endless missions from parallel lists: index i in titles, progress and sliders
// belongs to mission i. The lists may be shorter than the missions, so each index is checked
// before use.
void EndGameManager::FillEndlessRows(Object* content, std::vector<Ref<Text>>& titles, std::vector<Ref<Text>>& progress,
                                     std::vector<Ref<Slider>>& sliders) {
  if (!content) return;
  std::vector<EndlessMissionRow> rows;
  if (EndGameLinks::endlessMissions) rows = EndGameLinks::endlessMissions();
  // The panel and its rows show only the missions there are: none while the endless missions are absent.
  content->SetActive(!rows.empty());
  Transform& list = content->transform();
  // With three missions and five child rows, the first three are shown and the last two hidden.
  for (int i = 0; i < list.childCount(); ++i) list.child(i).object().SetActive(static_cast<size_t>(i) < rows.size());
  size_t count = std::min(rows.size(), static_cast<size_t>(list.childCount()));
  for (size_t i = 0; i < count; ++i) {
    const EndlessMissionRow& r = rows[i];
    if (i < titles.size() && titles[i]) {
      std::string localised = ::KZV::Common::Utils::LocalizeUtils::Instance().GetLocalizedValue(r.t_key);
      // Falls back to the mission's own detail text when the key yields no translation.
      titles[i]->text = localised.empty() ? r.detail : localised;
    }
    if (i < sliders.size() && sliders[i]) {
      // The maximum goes first, so the value is set against this mission's range and not the
      // previous one.
      sliders[i]->maxValue = static_cast<float>(r.require);
      sliders[i]->SetValue(static_cast<float>(r.progress));
    }
    if (i < progress.size() && progress[i]) progress[i]->text = fmt::format("{} / {}", r.progress, r.require);
  }
}

// Refreshes the two kill missions, at indexes 0 and 2, during play. Only the display changes: the
// run's kills are added to the saved progress for showing and nothing is stored.
void EndGameManager::SetDataEndlessMissionDestroyEnemy() {
  if (!EndGameLinks::endlessMissions) return;
  std::vector<EndlessMissionRow> rows = EndGameLinks::endlessMissions();
  int kills = Kills();
  for (size_t i : {size_t{0}, size_t{2}}) {
    if (i >= rows.size()) continue;
    // Saved progress of 40 with 15 kills in this run and 100 required shows as "55 / 100".
    int shown = AddClamped(rows[i].progress, kills);
    if (i < progressEndlessMissions.size() && progressEndlessMissions[i])
      progressEndlessMissions[i]->SetValue(static_cast<float>(shown));
    if (i < txtProgressEndlesses.size() && txtProgressEndlesses[i])
      txtProgressEndlesses[i]->text = fmt::format("{} / {}", shown, rows[i].require);
  }
}

// Refreshes the boss mission at index 1. Unlike the kill missions, it shows the progress as
// delivered and adds nothing from the run.
void EndGameManager::SetDataEndlessMissionDestroyBosses() {
  if (!EndGameLinks::endlessMissions) return;
  std::vector<EndlessMissionRow> rows = EndGameLinks::endlessMissions();
  if (rows.size() < 2) return;
  if (progressEndlessMissions.size() > 1 && progressEndlessMissions[1])
    progressEndlessMissions[1]->SetValue(static_cast<float>(rows[1].progress));
  if (txtProgressEndlesses.size() > 1 && txtProgressEndlesses[1])
    txtProgressEndlesses[1]->text = fmt::format("{} / {}", rows[1].progress, rows[1].require);
}

// ---- Revive.

bool EndGameManager::ReviveOpen() const { return MenuRevive && MenuRevive->activeSelf(); }

void EndGameManager::CloseRevive() {
  if (MenuRevive) MenuRevive->SetActive(false);
}

// Decides what a death leads to. Trial and onboarding leave early with their own endings, a spent
// allowance fails the run, and otherwise the menu opens with either a free or a paid revive.
void EndGameManager::ShowRevive() {
  if (levelTrial) {
    StartRoutine(IeSummaryTrial(false));
    return;
  }
  ShowContainers(false);
  if (Mode(PlayMode::ONBOARDING)) {
    if (EndGameLinks::endOnboarding) EndGameLinks::endOnboarding();
    return;
  }
  if (maxRevive <= 0) {
    // The last allowance is already spent while its menu is open, so another death report must not
    // fail the run before the player has answered.
    if (ReviveOpen()) return;
    PlaySound(AudioConfig::LoseSfx);
    ReviveFailed();
    if (!Mode(PlayMode::BOSSEVENT_TEAM)) ScaleTimeDown(0);
    levelFailed = true;
    // A victory sequence still under way must not finish after the run has failed.
    StopRoutine(victoryRoutine);
    return;
  }
  // The allowance is spent on opening the menu, not on accepting the revive.
  --maxRevive;
  if (btnReviveUsingGold) {
    Object* icon = TransformUtils::GetRecursive(btnReviveUsingGold->transform(), "icon");
    Text* text = btnReviveUsingGold->object().GetInChildren<Text>(true);
    // The listener from the previous opening has to go, or one click would run both the old and
    // the new action.
    btnReviveUsingGold->onClick.RemoveAllListeners();
    if (IsNewDay(kLastFreeRevive)) {
      if (icon) icon->SetActive(false);
      if (text) {
        text->text = "FREE";
        text->transform().SetLocalPosition(kFreeTextPos);
      }
      btnReviveUsingGold->onClick.AddListener(*this, [this] {
        // The date is stored on the click, so opening the menu and cancelling does not use up the
        // day's free revive.
        KZVPrefs::SetString(kLastFreeRevive, Today());
        ReviveDone();
      });
    } else {
      int price = BossEventMode() ? kRevivePriceBossEvent : kRevivePrice;
      if (icon) icon->SetActive(true);
      if (text) {
        text->text = std::to_string(price);
        text->transform().SetLocalPosition(kPriceTextPos);
      }
      btnReviveUsingGold->onClick.AddListener(*this, [this, price] { ReviveUsingGold(price); });
    }
  }
  MenuRevive->SetActive(true);
  SetUiInput(true);
  if (EndGameLinks::trainingRunning && EndGameLinks::trainingRunning() && EndGameLinks::stopTraining)
    EndGameLinks::stopTraining();
  // The size check comes first because the level map may hold fewer levels than this index needs.
  bool thirdLocked = dataLevels && GameConfig::LevelStopGuideTrain < static_cast<int>(dataLevels->levels.size()) &&
                     dataLevels->levels[GameConfig::LevelStopGuideTrain].unlock == 0;
  // The hint appears the first time a revive is ever offered, and on later occasions for as long
  // as that level is still locked.
  if (thirdLocked || KZVPrefs::GetInt(kTrainRevive) == 0) {
    KZVPrefs::SetInt(kTrainRevive, 1);
    if (reviveHint) reviveHint->SetActive(true);
  }
  // Hint and explanation exclude each other; a rig without a hint shows the explanation.
  if (reviveExplain) reviveExplain->SetActive(!reviveHint || !reviveHint->activeSelf());
  // Team modes keep time running and limit the choice with a countdown. Other modes bring time to
  // a stop and let the player decide without a limit.
  if (TeamMode()) {
    StopRoutine(corouReviveCountdown);
    corouReviveCountdown = StartRoutine(ReviveCountDown(static_cast<int>(kCoopReviveSeconds)));
  } else {
    ScaleTimeDown(0);
  }
}

void EndGameManager::ScaleTimeDown(float endValue) {
  // Two ramps at once would write the time scale in turn, so the earlier one is stopped.
  StopRoutine(rampRoutine_);
  rampRoutine_ = StartRoutine(TimeScaleDown(endValue));
}

Routine EndGameManager::TimeScaleDown(float endvalue) {
  SetTouchSteering(false);
  float value = 1;
  while (value > endvalue) {
    value -= kRampStep;
    // Rounding can carry the last step just below zero; such a value is not applied.
    if (value >= 0) {
      Time::SetScale(value);
      Time::SetPhysicsStep(kPhysicsStep * value);
    }
    co_await NextFrame();
  }
  // Sound effects are paused only if the revive menu is open when the ramp ends; ReviveDone
  // resumes them.
  if (ReviveOpen() && AudioManager::instance) AudioManager::instance->PauseSFX();
}

// Gives a team player a limited time to revive, then closes the menu and settles the outcome by
// mode. ReviveDone and CancelRevive both stop this routine.
Routine EndGameManager::ReviveCountDown(int reviveTime) {
  if (txt_reviveCountDown) txt_reviveCountDown->text = std::to_string(reviveTime);
  if (Button* video = TransformUtils::GetRecursive<Button>(MenuRevive->transform(), "ReviveWatchVideo"))
    video->interactable = false;
  int left = reviveTime;
  while (left > 0) {
    // Real seconds keep the countdown even, whatever the time scale is.
    co_await RealSeconds(1);
    --left;
    // Started with 3, the label reads 3, 2, 1; the 0 is written after the loop.
    if (left > 0 && txt_reviveCountDown) txt_reviveCountDown->text = std::to_string(left);
  }
  if (txt_reviveCountDown) txt_reviveCountDown->text = "0";
  CloseRevive();
  if (Mode(PlayMode::CAMPAIGN_TEAM)) {
    // A team campaign is lost only when the partner is down too. An empty entry counts the partner
    // as down.
    if (!EndGameLinks::partnerDown || EndGameLinks::partnerDown()) LevelFailed();
  } else if (Mode(PlayMode::BOSSEVENT_TEAM)) {
    // A player helping in someone else's boss event gets the team summary; otherwise the player's
    // own boss-event summary is shown.
    if (StaticVariable::IsHelpOtherPlayer) {
      if (EndGameLinks::summaryBossEventTeam) EndGameLinks::summaryBossEventTeam(false);
    } else {
      IeSummaryBossEvent(false);
    }
  }
}

void EndGameManager::StartWatchVideoRevive() {
  if (Admob::RewardVideoLoaded()) StaticVariable::RewardVideo_Number = 3;
  // Set before the video is shown, because onRewardedVideo uses this key to decide which reward to
  // give.
  if (Admob::admob_instance) Admob::admob_instance->keyListener = keyAdmobListenerRevive;
  Admob::ShowRewardBasedVideo();
}

void EndGameManager::onRewardedVideo() {
  if (!Admob::admob_instance) return;
  const std::string& key = Admob::admob_instance->keyListener;
  if (key == keyAdmobListenerRevive) {
    ReviveDone();
    if (EndGameLinks::dailyQuest) EndGameLinks::dailyQuest("WatchVideo", 1);
  } else if (key == keyAdmobListenerX2gold) {
    StartRoutine(CountUpDoubleGold(totalCoinCollected));
  }
}

void EndGameManager::ReviveUsingGold(int GoldRequire) {
  // Gold equal to the price is enough. The check comes before the charge, so a refused revive
  // costs nothing and leaves the menu open.
  if (StaticFuntion::GetGold() < GoldRequire) {
    UtilLib::ToastAndroid::showNotEnoughGold();
    return;
  }
  StaticFuntion::SetItemPrefs("gold", -GoldRequire);
  ReviveDone();
}

void EndGameManager::CancelRevive() {
  CloseRevive();
  // Left running, the countdown would reach zero and settle the run a second time.
  StopRoutine(corouReviveCountdown);
  if (AudioSystem* audio = Engine::audio()) audio->SetPaused(false);
  // In a team campaign, declining while the partner is still up only closes the menu, and the
  // battle goes on.
  if (!Mode(PlayMode::CAMPAIGN_TEAM)) {
    ReviveFailed();
  } else if (!EndGameLinks::partnerDown || EndGameLinks::partnerDown()) {
    LevelFailed();
  }
}

// Puts the player back into battle after a free, paid or video revive. Once is_TimeOutEvent is
// set, it does nothing.
void EndGameManager::ReviveDone() {
  if (is_TimeOutEvent) return;
  // Has to come first: a time ramp still running would overwrite the scale restored below, and
  // stopping routines any later would also end the new entrance.
  StopAllRoutines();
  ShowContainers(true);
  CloseRevive();
  Time::SetScale(1);
  Time::SetPhysicsStep(kPhysicsStep);
  if (ContainMainShip)
    if (auto* player = ContainMainShip->Get<PlayerClient>()) player->ReviveHealth(StaticVariable::HUNDRED_PERCENT);
  // The ship cannot be hit while it flies back in; ActiveMainShip turns the collider on again at
  // the end of the move.
  SetCollider(false);
  if (AudioManager::instance) AudioManager::instance->ResumeSFX();
  StartRoutine(DelayStart(false));
  if (TeamMode() && EndGameLinks::sendRevivePlayer) EndGameLinks::sendRevivePlayer();
}

// Boss events close the menu at once and go to a summary. The other modes let the menu play its
// hiding animation and then open the end dialog.
void EndGameManager::ReviveFailed() {
  if (Mode(PlayMode::BOSS_EVENT)) {
    CloseRevive();
    IeSummaryBossEvent(false);
  } else if (Mode(PlayMode::BOSSEVENT_TEAM)) {
    CloseRevive();
    if (StaticVariable::IsHelpOtherPlayer) {
      if (EndGameLinks::summaryBossEventTeam) EndGameLinks::summaryBossEventTeam(false);
    } else {
      IeSummaryBossEvent(false);
    }
  } else {
    StartRoutine(ReviveFailedRoutine());
  }
}

Routine EndGameManager::ReviveFailedRoutine() {
  if (auto* anim = MenuRevive->Get<Animator>()) anim->Play("ReviveHide");
  // Time may be slowed or stopped by now, so the wait for the animation is measured in real
  // seconds.
  co_await RealSeconds(kReviveHideSeconds);
  if (EndGameLinks::setPassLevel) EndGameLinks::setPassLevel(false);
  ShowDialogEndGame();
}

// Ends a team campaign without the menu's hiding animation, since both callers have already closed
// the menu.
void EndGameManager::LevelFailed() {
  ScaleTimeDown(0);
  ShowDialogEndGame();
}

void EndGameManager::StopSlowMotion() {
  if (!ContainMainShip) return;
  // Only raises a flag on the ship's touch control; the time scale is not changed here.
  if (auto* touch = ContainMainShip->Get<PlayerTouchControl>()) touch->stopSlowMotion = true;
}

SW_COMPONENT(EndGameManager);
SW_ACTION(EndGameManager, ShowRevive);
SW_ACTION(EndGameManager, StartWatchVideoRevive);
SW_ACTION(EndGameManager, CancelRevive);
SW_ACTION(EndGameManager, EndGameClickEvent);
SW_ACTION(EndGameManager, StartWatchAdsX2Gold);

}  // namespace sw
