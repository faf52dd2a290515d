// The closing half of the run manager: the victory, the end dialog per play mode, rewards and progress, the
// player upload, the end actions and the end of boss-event runs.
#include <fmt/format.h>

#include <cmath>

#include "battle/flow/end_game_manager.hpp"
#include "battle/player/player_client.hpp"
#include "battle/player/player_touch_control.hpp"
#include "foundation/data/xml_manager.hpp"
#include "foundation/services/analytics/fire_base_log_event.hpp"
#include "foundation/services/config/remote_config_wrapper.hpp"
#include "foundation/services/localisation/localize_string.hpp"
#include "foundation/services/localisation/localize_utils.hpp"
#include "foundation/services/plugin/toast_android.hpp"
#include "foundation/sound/audio_config.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "foundation/state/checked_math.hpp"
#include "foundation/state/kzv_prefs.hpp"
#include "foundation/state/static_funtion.hpp"
#include "foundation/state/static_variable.hpp"
#include "foundation/state/transform_utils.hpp"
#include "platform/animation/animator_controller.hpp"

namespace sw {
namespace {

using DataLevel = DataXMl::DataLevel;
// Seconds a step; delayVictory puts it back together with a time scale of 1.
constexpr float kPhysicsStep = 0.02f;
// The most text updates that CountUpDoubleGold makes; smaller amounts take one for each coin.
constexpr int kDoubleGoldSteps = 30;
constexpr Color kTransparentWhite{1, 1, 1, 0.5f};

bool Mode(PlayMode m) { return StaticVariable::playmode() == m; }

// Halves go to the even neighbour (37.5 gives 38, 52.5 gives 52).
int RoundHalfEven(double v) { return ClampToInt32(static_cast<int64_t>(std::nearbyint(v))); }
// Both the mission list and the payouts go through this, so the gold shown for a star is the gold
// paid for it.
int Reward(int gold) { return RoundHalfEven(EndGameManager::kRewardFactor * static_cast<double>(gold)); }

std::string Localised(const char* key, const char* fallback) {
  std::string value = UtilLib::ToastAndroid::getStringValue(key);
  // An empty answer, or one that is just the key again, counts as not found.
  return value.empty() || value == key ? std::string(fallback) : value;
}

// Null for a difficulty outside 0 to 2; callers take that as nothing to show or mark.
DataLevel::DifficultlyData* Difficulty(DataLevel::LevelData& level, int difficulty) {
  switch (difficulty) {
    case 0:
      return &level.Normal;
    case 1:
      return &level.Hard;
    case 2:
      return &level.Crazy;
    default:
      return nullptr;
  }
}
// An index other than 0 or 1 gives the third star, so callers have to keep to 0 to 2.
DataLevel::StarData& Star(DataLevel::DifficultlyData& d, int index) {
  return index == 0 ? d.star1 : index == 1 ? d.star2 : d.star3;
}
MiniLevelMission& Star(MiniLevelDifficult& d, int index) {
  return index == 0 ? d.star1 : index == 1 ? d.star2 : d.star3;
}

void SetTextAt(Transform& root, std::string_view path, const std::string& value) {
  // A path that leads to no Text is passed over, and the dialog keeps what it had there.
  if (Text* t = TransformUtils::GetRecursive<Text>(root, path)) t->text = value;
}

void Collect(Transform& root, std::string_view fmtRow, std::string_view leaf, std::array<Text*, 3>& out) {
  // Rows are numbered from 1: index 0 with "Mission ({})" and "Detail" looks for "Mission
  // (1)/Detail". A row that is not found leaves null in the array, which SetUIMission skips.
  for (int i = 0; i < 3; ++i)
    out[i] =
        TransformUtils::GetRecursive<Text>(root, fmt::format(fmt::runtime(fmtRow), i + 1) + "/" + std::string(leaf));
}

}  // namespace

bool EndGameManager::DialogOpen() const { return DialogEndGame && DialogEndGame->activeSelf(); }
// The counts come from links that may be unset; an unset one reads as 0.
int EndGameManager::Kills() const { return EndGameLinks::totalEnemyKilled ? EndGameLinks::totalEnemyKilled() : 0; }
int EndGameManager::Enemies() const { return EndGameLinks::totalEnemyInGame ? EndGameLinks::totalEnemyInGame() : 0; }

// ---- Mission display shared with the pause menu.

void EndGameManager::SetUIMission(Text* txtLevel, const std::array<Text*, 3>& detailMissions,
                                  const std::array<Text*, 3>& txt_reward, const std::array<Object*, 3>& starGameobject,
                                  bool starActive) {
  // Everything is gathered here first and written in one pass at the end, so an early return for a
  // level or difficulty out of range leaves the old display whole.
  std::array<std::string, 3> texts;
  std::array<int, 3> rewards{};
  std::array<bool, 3> done{};
  std::string label;
  int difficulty = StaticVariable::Choose_difficultly;
  if (Mode(PlayMode::MINI_LEVEL)) {
    // Levels count from 1 and the table from 0: level 5 is entry 4.
    int at = StaticVariable::Selected_Level - 1;
    if (at < 0 || at >= static_cast<int>(dataMiniLevel.size())) return;
    MiniLevelEntry& level = dataMiniLevel[at];
    if (difficulty < 0 || difficulty >= static_cast<int>(level.difficults.size())) return;
    for (int i = 0; i < 3; ++i) {
      MiniLevelMission& m = Star(level.difficults[difficulty], i);
      // A mini level names its own text for each mission, while the campaign texts below depend on
      // the row alone.
      texts[i] = ::KZV::Common::Utils::LocalizeUtils::Instance().GetLocalizedValue(m.detail_localized_key);
      rewards[i] = Reward(m.reward);
      done[i] = m.complete;
    }
    label = EndGameLinks::miniLevelLabel ? EndGameLinks::miniLevelLabel(StaticVariable::Selected_Level) : "";
  } else {
    int at = StaticVariable::Selected_Level - 1;
    if (!dataLevels || at < 0 || at >= static_cast<int>(dataLevels->levels.size())) return;
    DataLevel::DifficultlyData* d = Difficulty(dataLevels->levels[at], difficulty);
    if (!d) return;
    for (int i = 0; i < 3; ++i) {
      std::string key = fmt::format("home_level_quest_{}", i + 1);
      texts[i] = Localised(key.c_str(), "Not found localize key");
      rewards[i] = Reward(Star(*d, i).rewardGold);
      done[i] = Star(*d, i).complete == 1;
    }
    label = std::to_string(StaticVariable::Selected_Level);
  }
  for (int i = 0; i < 3; ++i) {
    if (detailMissions[i]) detailMissions[i]->text = texts[i];
    if (txt_reward[i]) txt_reward[i]->text = std::to_string(rewards[i]);
    // With starActive true a star object shows for a finished mission; with false it shows for one
    // still open.
    if (starGameobject[i]) starGameobject[i]->SetActive(done[i] == starActive);
  }
  if (txtLevel) txtLevel->text = fmt::format("{} {}", Localised("home_level", "Level"), label);
}

// ---- Victory.

void EndGameManager::ShowVictory() {
  // A failed run or an open revive menu takes precedence over the victory.
  if (levelFailed || (MenuRevive && MenuRevive->activeSelf())) return;
  // A second call starts the delay over instead of letting two victories run side by side.
  StopRoutine(victoryRoutine);
  victoryRoutine = StartRoutine(delayVictory());
}

void EndGameManager::ShowMiniLevelVictory() {
  // One star is enough to pass. The flag has to be set before the victory starts, because
  // ShowDialogEndGame reads it after the fly-off.
  if (EndGameLinks::setPassLevel) EndGameLinks::setPassLevel(starCollected > 0);
  ShowVictory();
}

Routine EndGameManager::delayVictory() {
  co_await Seconds(kVictoryDelay);
  PlaySound(AudioConfig::VictorySfx);
  Time::SetScale(1);
  Time::SetPhysicsStep(kPhysicsStep);
  // Steering goes off before the tween below takes over the ship's position.
  SetTouchSteering(false);
  if (PlayerClient::instance) PlayerClient::instance->UsingShield = true;
  if (ContainMainShip) {
    Transform& t = ContainMainShip->transform();
    // The ship keeps its x and leaves along y. The dialog opens from the end of the tween and not
    // from this routine, which by then has already run to its end.
    Tween::Move(t, Vec2{t.position().x, kFlyOffY}, kFlyOffSeconds).Ease(Easing::InSine).OnDone(*this, [this] {
      ShowDialogEndGame();
    });
  }
  if (EndGameLinks::supportShipLeave) EndGameLinks::supportShipLeave();
  if (PlayerClient::instance) {
    PlayerClient::instance->StopSpawnBulletMainShip();
    PlayerClient::instance->StopSpawnBulletTinyShip();
  }
}

// ---- End of the run.

void EndGameManager::PlayDialogState(int32_t hash) {
  if (SumaryAnimator) SumaryAnimator->Play(hash);
}

// Picks one ending by play mode, and the order of the tests matters: a trial level is looked at
// after the challenge, mini level and versus modes, but before the boss events and the campaign.
// The pass flag is read once at the top for the modes that need it.
void EndGameManager::ShowDialogEndGame() {
  CloseRevive();
  // The countdown is stopped along with the menu, so it cannot run on behind the ending.
  StopRoutine(corouReviveCountdown);
  bool passed = EndGameLinks::passLevel && EndGameLinks::passLevel();
  PlayMode mode = StaticVariable::playmode();
  if (mode == PlayMode::CHALLENGE) {
    ChallengeEnd(passed);
  } else if (mode == PlayMode::MINI_LEVEL) {
    MiniLevelEnd(passed);
  } else if (mode == PlayMode::PVP_MODE || mode == PlayMode::ARENA) {
    // Widened to 64 bits before the multiplication, so the product cannot overflow: 45 kills of 60
    // give 4500 / 60 = 75.
    int percent = static_cast<int>(DivideOrZero(int64_t{Kills()} * 100, Enemies()));
    if (EndGameLinks::pvpFinished) EndGameLinks::pvpFinished(totalCoinCollected, totalScore, percent);
  } else if (levelTrial) {
    StartRoutine(IeSummaryTrial(true));
  } else if (mode == PlayMode::BOSS_EVENT || (mode == PlayMode::BOSSEVENT_TEAM && !StaticVariable::IsHelpOtherPlayer)) {
    // The summary runs as its own routine with waits in it, and the upload does not wait for it to
    // finish.
    IeSummaryBossEvent(true);
    SubmitDataPlayer("boss win");
  } else if (mode == PlayMode::BOSSEVENT_TEAM) {
    // Helping with another player's boss: the upload goes out as well, but the summary is left to
    // the link and SummaryBossEvent is not started.
    SubmitDataPlayer("boss win");
    if (EndGameLinks::summaryBossEventTeam) EndGameLinks::summaryBossEventTeam(true);
  } else {
    // Filling the dialog also pays gold and adds up scores, so a second call while it is open has
    // to stop here.
    if (DialogOpen()) return;
    // In a team campaign, a ship container that is already inactive turns the result into a loss.
    // This must come before SetDataSummaryCampaign2UI, which reads the flag again.
    if (mode == PlayMode::CAMPAIGN_TEAM && ContainMainShip && !ContainMainShip->activeSelf() &&
        EndGameLinks::setPassLevel)
      EndGameLinks::setPassLevel(false);
    ShowContainers(false);
    DialogEndGame->SetActive(true);
    SetUiInput(true);
    if (AudioManager::instance) AudioManager::instance->PauseSFX();
    if (mode == PlayMode::ENDLESS) {
      EndlessFailed();
      SubmitDataPlayer("endless failed");
    } else {
      SetDataSummaryCampaign2UI();
    }
  }
}

// Marks one star of the chosen level and difficulty as done and pays for it a single time: a star
// that is already complete returns before gold and star count are touched. The table is saved
// after each new star.
void EndGameManager::SetDoneMissionLevel(int index) {
  int at = StaticVariable::Selected_Level - 1;
  if (!dataLevels || at < 0 || at >= static_cast<int>(dataLevels->levels.size())) return;
  DataLevel::LevelData& level = dataLevels->levels[at];
  // True only for the first win of the level on whichever difficulty, so it has to be tested
  // before the star is marked below; afterwards the condition could not hold for the star just
  // won.
  if (index == 0 && level.Normal.star1.complete != 1 && level.Hard.star1.complete != 1 &&
      level.Crazy.star1.complete != 1 && StaticVariable::Selected_Level <= kLastLevelWithNext)
    StaticVariable::UnlockNewLevel = true;
  DataLevel::DifficultlyData* d = Difficulty(level, StaticVariable::Choose_difficultly);
  if (!d) return;
  DataLevel::StarData& star = Star(*d, index);
  if (star.complete == 1) return;
  star.complete = 1;
  StaticFuntion::SetItemPrefs("gold", Reward(star.rewardGold));
  MarkStarDone(index);
  StaticFuntion::SetItemPrefs("star", 1);
  if (EndGameLinks::achievement) EndGameLinks::achievement("TotalCollectedStars", 1);
  SaveLevelData();
}

void EndGameManager::SaveLevelData() {
  if (dataLevels) DataXMl::XMLManager::GetInstance().SaveDataLevelMap(*dataLevels, DataXMl::XMLManager::kLevelPrefKey);
}

// Closes a campaign run in a fixed order: stars first, then the effects of the win or loss, then
// the figures and the gold, and the upload last. FillDialogMissions has to follow the
// SetDoneMissionLevel calls to show new stars as done, and SubmitDataPlayer reads the star and
// gold totals after the payments. DialogEndGame must be set.
void EndGameManager::SetDataSummaryCampaign2UI() {
  bool won = EndGameLinks::passLevel && EndGameLinks::passLevel();
  int level = StaticVariable::Selected_Level, difficulty = StaticVariable::Choose_difficultly;
  Transform& dialog = DialogEndGame->transform();
  if (won) {
    FireBaseLogEvent::EventCampaignWin(level, difficulty);
    // The first star is for winning. The other two, for the kills and for an undamaged run, are
    // tested further down outside this branch, so a lost run can earn them too.
    SetDoneMissionLevel(0);
    if (EndGameLinks::achievementStage) EndGameLinks::achievementStage("CompleteToTheStage", level);
    // Past the last level that has a next one, both buttons stay as they are.
    if (level <= kLastLevelWithNext) {
      if (btnNextLevel) btnNextLevel->SetActive(true);
      if (btnRestart) btnRestart->SetActive(false);
    }
    if (Mode(PlayMode::CAMPAIGN_TEAM) && StaticVariable::IsHelpOtherPlayer) {
      if (Object* bonus = TransformUtils::GetRecursive(dialog, "bonusReward")) {
        bonus->SetActive(true);
        SetTextAt(bonus->transform(), "txt_reward", std::to_string(kBroPointsHelp));
      }
      // The points are added even when the dialog has no bonus row to show them.
      StaticFuntion::SetBroPoint(AddClamped(StaticFuntion::BroPoint(), kBroPointsHelp));
    }
  } else {
    // Without a player the loss is logged for ship 0.
    int ship = PlayerClient::instance ? PlayerClient::instance->CurrentMainShip : 0;
    FireBaseLogEvent::EventCampaignLose(level, difficulty, ship,
                                        KZVPrefs::GetInt(fmt::format("StatusUpgradeMainShip{}", ship)));
  }
  int kills = Kills(), enemies = Enemies();
  // Kills above the enemy count are cut down to it: 62 of 60 become 60, so the percentage stops at
  // 100. The achievement and the daily quests below get the cut number too.
  if (kills >= enemies) {
    kills = enemies;
    if (EndGameLinks::setTotalEnemyKilled) EndGameLinks::setTotalEnemyKilled(enemies);
    SetDoneMissionLevel(1);
  }
  if (EndGameLinks::unDamaged && EndGameLinks::unDamaged()) SetDoneMissionLevel(2);
  if (won) {
    RemoteConfigWrapper::countFailedByLevel(false);
    StaticVariable::Is_winLevel = true;
    PlaySound(AudioConfig::speak_levelcomplete);
    PlayDialogState(hashVictory);
    int at = level - 1;
    if (dataLevels && at >= 0 && at < static_cast<int>(dataLevels->levels.size())) {
      DataLevel::LevelData& entry = dataLevels->levels[at];
      // A first star on one difficulty is enough; the chosen one need not be it.
      bool starDone =
          entry.Normal.star1.complete == 1 || entry.Hard.star1.complete == 1 || entry.Crazy.star1.complete == 1;
      // Only an entry that the table holds is unlocked.
      if (starDone && level < static_cast<int>(dataLevels->levels.size())) {
        // The level number counts from 1, so used as an index it names the next level: winning
        // level 5 checks entry 4 and unlocks entry 5.
        dataLevels->levels[level].unlock = 1;
        SaveLevelData();
      }
    }
    if (EndGameLinks::dailyQuest) {
      // Each win counts for the first quest; a hard or a crazy win feeds one more.
      EndGameLinks::dailyQuest("Win5Game", 1);
      if (difficulty == 1) EndGameLinks::dailyQuest("WinHardMode", 1);
      if (difficulty == 2) EndGameLinks::dailyQuest("WinCrazyMode", 1);
    }
  } else {
    RemoteConfigWrapper::countFailedByLevel(true);
    if (!StaticVariable::showNotEnoughPower) StaticVariable::bNotEnoughPower = true;
    PlaySound(AudioConfig::speak_gameover);
    PlayDialogState(hashDefeat);
    if (ArrowUpgrade) ArrowUpgrade->SetActive(true);
  }
  if (txt_SumaryPercentDestroyEnemy)
    txt_SumaryPercentDestroyEnemy->text = fmt::format("{}%", DivideOrZero(int64_t{kills} * 100, enemies));
  if (txt_SumaryGold) txt_SumaryGold->text = std::to_string(totalCoinCollected);
  // Comes after the plain amount is written, because it may replace that text with the doubled
  // one. It is also where the run's gold is paid, so it must run once for each ending.
  SetGoldOnVIPpackage(totalCoinCollected, bt_watchx2gold.get(), objVIPRewardSymbol.get(), txt_SumaryGold.get());
  if (txt_SumaryScore) txt_SumaryScore->text = std::to_string(totalScore);
  FillDialogMissions();
  if (EndGameLinks::achievement) EndGameLinks::achievement("DestroyEnemies", kills);
  if (EndGameLinks::dailyQuest) {
    EndGameLinks::dailyQuest("Destroy1000Enemies", kills);
    EndGameLinks::dailyQuest("Destroy3000Enemies", kills);
  }
  SubmitDataPlayer("campaign end");
}

// Pays the run's gold and adjusts the dialog to the amount. When the link says that the VIP level
// doubles gold, 300 coins are shown and paid as 600, and the x2 button is hidden because the
// doubling has been given. Otherwise the plain amount is paid, and text, badge and button stay
// untouched.
void EndGameManager::SetGoldOnVIPpackage(int gold, Button* btnX2, Object* vipBadge, Text* txtGold) {
  int vip = EndGameLinks::vipIndex ? EndGameLinks::vipIndex() : 0;
  if (vip > 0 && EndGameLinks::vipDoublesGold && EndGameLinks::vipDoublesGold(vip)) {
    // AddClamped stands in for a plain sum, which could overflow an int for a very large amount.
    int doubled = AddClamped(gold, gold);
    if (vipBadge) {
      SetTextAt(vipBadge->transform(), "txtVIP_Index", fmt::format("VIP{}", vip));
      vipBadge->SetActive(true);
    }
    if (txtGold) txtGold->text = std::to_string(doubled);
    StaticFuntion::SetItemPrefs("gold", doubled);
    if (btnX2) {
      if (auto* image = btnX2->Get<ui::Image>()) image->SetEnabled(false);
      for (int i = 0; i < btnX2->transform().childCount(); ++i) btnX2->transform().child(i).object().SetActive(false);
      btnX2->object().SetActive(false);
    }
  } else {
    StaticFuntion::SetItemPrefs("gold", gold);
  }
}

void EndGameManager::StartWatchAdsX2Gold() {
  // The listener key is set first, so that it is in place when the video is asked for.
  if (Admob::admob_instance) Admob::admob_instance->keyListener = keyAdmobListenerX2gold;
  Admob::ShowRewardBasedVideo();
}

Routine EndGameManager::CountUpDoubleGold(int gold) {
  // The gold call comes before the first wait, so it does not depend on the count-up reaching its
  // end; what follows just moves the text.
  StaticFuntion::SetGold(gold);
  if (bt_watchx2gold) bt_watchx2gold->object().SetActive(false);
  int steps = gold < kDoubleGoldSteps ? gold : kDoubleGoldSteps;
  // 20 coins take 20 steps of 1. 100 coins take 30 steps of 3: step 29 shows 187, and the last
  // step writes 200 outright, since the division drops the remainder.
  int step = gold < kDoubleGoldSteps ? 1 : gold / kDoubleGoldSteps;
  // With no gold the loop below does not run, so the text is written here.
  if (txt_SumaryGold && steps == 0) txt_SumaryGold->text = std::to_string(gold);
  for (int i = 1; i <= steps; ++i) {
    co_await RealSeconds(kDoubleGoldStep);
    int shown = i == steps ? AddClamped(gold, gold) : AddClamped(gold, int64_t{i} * step);
    if (txt_SumaryGold) txt_SumaryGold->text = std::to_string(shown);
  }
}

void EndGameManager::EndlessFailed() {
  Transform& dialog = DialogEndGame->transform();
  if (Transform* title = TransformUtils::GetTransformRecursive(dialog, "LevelBar")) {
    // The bar's first child becomes the title and its second is hidden; the count tests let a bar
    // with fewer children pass.
    if (title->childCount() > 0)
      if (Text* t = title->child(0).object().Get<Text>()) t->text = "Endless";
    if (title->childCount() > 1) title->child(1).object().SetActive(false);
  }
  int kills = Kills();
  // Endless shows the bare number of kills where the campaign shows a percentage.
  if (txt_SumaryPercentDestroyEnemy) txt_SumaryPercentDestroyEnemy->text = std::to_string(kills);
  if (txt_SumaryGold) txt_SumaryGold->text = std::to_string(totalCoinCollected);
  SetGoldOnVIPpackage(totalCoinCollected, bt_watchx2gold.get(), objVIPRewardSymbol.get(), txt_SumaryGold.get());
  if (txt_SumaryScore) txt_SumaryScore->text = std::to_string(totalScore);
  // An endless run closes with the game-over voice and its own defeat state; there is no winning
  // branch.
  PlaySound(AudioConfig::speak_gameover);
  PlayDialogState(hashDefeatEndless);
  if (ArrowUpgrade) ArrowUpgrade->SetActive(true);
  if (EndGameLinks::endlessSetConquest) {
    EndGameLinks::endlessSetConquest(0, kills);
    EndGameLinks::endlessSetConquest(2, kills);
  }
  // Star missions give way to the endless rows, which are filled right after.
  if (MissionBar) MissionBar->SetActive(false);
  FillEndlessRows(contentEndlessMissionsOnDefeat.get(), txtTitleMissionEndlessesOnDefeat, txtProgressEndlessesOnDefeat,
                  progressEndlessMissionsOnDefeat);
}

void EndGameManager::ChallengeEnd(bool completed) {
  // Gold is paid on the next line, so an open dialog has to end the call before the run is paid
  // twice.
  if (DialogOpen()) return;
  // Paid as collected: a challenge does not go through SetGoldOnVIPpackage, so no VIP doubling
  // applies.
  StaticFuntion::SetItemPrefs("gold", totalCoinCollected);
  if (txt_SumaryGold) txt_SumaryGold->text = std::to_string(totalCoinCollected);
  if (txt_SumaryScore) txt_SumaryScore->text = std::to_string(totalScore);
  int percent = EndGameLinks::challengePercentDestroy ? EndGameLinks::challengePercentDestroy() : 0;
  if (txt_SumaryPercentDestroyEnemy) txt_SumaryPercentDestroyEnemy->text = fmt::format("{}%", percent);
  SetTextAt(DialogEndGame->transform(), "LevelBar/txtLevel",
            completed ? "<color=yellow>CHALLENGE COMPLETED</color>" : "<color=red>CHALLENGE FAILED</color>");
  DialogEndGame->SetActive(true);
  PlayDialogState(completed ? hashVictory : hashDefeat);
  if (ArrowUpgrade) ArrowUpgrade->SetActive(!completed);
  SetUiInput(true);
  if (EndGameLinks::challengeResult) EndGameLinks::challengeResult(true, completed);
  // Without a link the event is logged with a default ChallengeState.
  ChallengeState c = EndGameLinks::challenge ? EndGameLinks::challenge() : ChallengeState{};
  if (completed)
    FireBaseLogEvent::EventChallengeWin(c.clMode, c.IsNoRevival, c.IsLockTinyshipSkills, c.IsGainEnemies,
                                        c.IsImpactLockWeapon);
  else
    FireBaseLogEvent::EventChallengeLose(c.clMode, c.IsNoRevival, c.IsLockTinyshipSkills, c.IsGainEnemies,
                                         c.IsImpactLockWeapon);
}

void EndGameManager::MiniLevelEnd(bool completed) {
  int at = StaticVariable::Selected_Level - 1;
  int difficulty = StaticVariable::Choose_difficultly;
  // A failed run skips the stars altogether, as does a level or difficulty outside the loaded
  // table; the coins are still paid in MiniLevelSummary.
  if (completed && at >= 0 && at < static_cast<int>(dataMiniLevel.size()) && difficulty >= 0 &&
      difficulty < static_cast<int>(dataMiniLevel[at].difficults.size())) {
    MiniLevelDifficult& d = dataMiniLevel[at].difficults[difficulty];
    // Stars fill from the first: with 2 collected, missions 0 and 1 are looked at and mission 2 is
    // not. The minimum keeps a higher count from going past the three missions.
    for (int i = 0; i < std::min(starCollected, 3); ++i) {
      MiniLevelMission& m = Star(d, i);
      // A mission finished in an earlier run is passed over, so its gold and star are not given
      // again.
      if (m.complete) continue;
      m.complete = true;
      StaticFuntion::SetItemPrefs("gold", Reward(m.reward));
      MarkStarDone(i);
      StaticFuntion::SetItemPrefs("star", 1);
      if (EndGameLinks::achievement) EndGameLinks::achievement("TotalCollectedStars", 1);
    }
    // Saved once after the loop, unlike the campaign, which saves after each new star.
    if (EndGameLinks::saveMiniLevels) EndGameLinks::saveMiniLevels(dataMiniLevel);
  }
  // Runs after the stars are marked, so that the mission list it fills shows them as done.
  MiniLevelSummary();
  DialogEndGame->SetActive(true);
  PlayDialogState(completed ? hashVictory : hashDefeat);
  if (ArrowUpgrade) ArrowUpgrade->SetActive(!completed);
  SetUiInput(true);
  if (completed)
    FireBaseLogEvent::EventMiniLevelWin(starCollected, StaticVariable::Selected_Level);
  else
    FireBaseLogEvent::EventMiniLevelLose(starCollected, StaticVariable::Selected_Level);
}

void EndGameManager::MiniLevelSummary() {
  Transform& dialog = DialogEndGame->transform();
  // The coins are paid here, so this summary must run once for each ending.
  StaticFuntion::SetItemPrefs("gold", totalCoinCollected);
  if (txt_SumaryGold) txt_SumaryGold->text = std::to_string(totalCoinCollected);
  if (txt_SumaryScore) txt_SumaryScore->text = std::to_string(totalScore);
  // The row that counts destroyed enemies in the campaign gets another title here, and its
  // percentage is that of the coins collected.
  SetTextAt(dialog, "Destroy/txtTitleDestroy", UtilLib::ToastAndroid::getStringValue("text_collected_star"));
  int percent = EndGameLinks::percentCoinCollected ? EndGameLinks::percentCoinCollected() : 0;
  if (txt_SumaryPercentDestroyEnemy) txt_SumaryPercentDestroyEnemy->text = fmt::format("{}%", percent);
  FillDialogMissions();
}

// The difficulty line and the star missions of the end dialog, done ones marked.
void EndGameManager::FillDialogMissions() {
  Transform& dialog = DialogEndGame->transform();
  int difficulty = StaticVariable::Choose_difficultly;
  // The test bounds the index into the key table; outside it the difficulty line keeps its text.
  if (difficulty >= 0 && difficulty < 3)
    SetTextAt(dialog, "LevelBar/txtDifficult",
              UtilLib::ToastAndroid::getStringValue(LocalizeString::kDifficultyKeys[difficulty]));
  // The rows lie under the bar's second child, so a bar with fewer than two children has nothing
  // to fill.
  if (!MissionBar || MissionBar->transform().childCount() < 2) return;
  Transform& rows = MissionBar->transform().child(1);
  std::array<Text*, 3> details{}, rewards{};
  std::array<Object*, 3> marks{};
  Collect(rows, "Mission ({})", "Detail", details);
  Collect(rows, "Mission ({})", "txt_reward", rewards);
  for (int i = 0; i < 3; ++i) marks[i] = TransformUtils::GetRecursive(rows, fmt::format("Mission ({})/star", i + 1));
  // The final true makes the star objects show for finished missions.
  SetUIMission(TransformUtils::GetRecursive<Text>(dialog, "LevelBar/txtTitleLevel"), details, rewards, marks, true);
}

// A star mission just done: its star plays and turns transparent white.
void EndGameManager::MarkStarDone(int index) {
  if (!MissionBar || MissionBar->transform().childCount() < 2) return;
  // Star indexes count from 0 and rows from 1: star 0 is in "Mission (1)".
  Object* mark =
      TransformUtils::GetRecursive(MissionBar->transform().child(1), fmt::format("Mission ({})/star", index + 1));
  if (!mark) return;
  if (auto* anim = mark->Get<Animator>()) anim->Play("MissionStar", 0, 0);
  if (auto* image = mark->Get<ui::Image>()) image->color = kTransparentWhite;
}

Routine EndGameManager::IeSummaryTrial(bool win) {
  if (!win) ShowContainers(false);
  if (SumaryTrial && SumaryTrial->transform().childCount() > 0) {
    Transform& group = SumaryTrial->transform().child(0);
    // Child 0 is the panel for a win and child 1 the one for a loss; the others are switched off.
    for (int i = 0; i < group.childCount(); ++i) group.child(i).object().SetActive(i == (win ? 0 : 1));
    SumaryTrial->SetActive(true);
  }
  // Counted in real time, so the wait does not hang on the game's time scale.
  co_await RealSeconds(kSummaryRealSeconds);
  StaticVariable::showUpgradeHome = true;
  StaticFuntion::LoadSceneName("Home");
}

// ---- Player upload.

void EndGameManager::SubmitDataPlayer(const std::string& tag) {
  DebugLog(fmt::format("player upload: {}", tag));
  // Totals are stored before the device id is tested, so a run counts on the device even when
  // nothing can be sent. The campaign total takes the score of whichever mode calls this.
  int campaign = AddClamped(KZVPrefs::GetInt("SCORE_CAMPAIGN"), totalScore);
  KZVPrefs::SetInt("SCORE_CAMPAIGN", campaign);
  PlayMode mode = StaticVariable::playmode();
  // The boss total grows by one for each call, whatever the score, while the endless total below
  // grows by the score. A team boss run adds to neither.
  if (mode == PlayMode::BOSS_EVENT)
    KZVPrefs::SetInt("SCORE_BOSSMODE", AddClamped(KZVPrefs::GetInt("SCORE_BOSSMODE"), 1));
  if (mode == PlayMode::ENDLESS)
    KZVPrefs::SetInt("SCORE_ENDLESS", AddClamped(KZVPrefs::GetInt("SCORE_ENDLESS"), totalScore));
  std::string id = KZVPrefs::GetString("key_prefs_device_id");
  if (id.empty()) return;
  PlayerUploadModel m;
  m.player_id = id;
  m.player_name = KZVPrefs::GetString("key_dev_display_name", "KZV player");
  m.score_campaign = campaign;
  m.star_campaign = StaticFuntion::GetStar();
  m.golds = StaticFuntion::GetGold();
  m.gems = StaticFuntion::GetGem();
  // The run's own mode sends its stored total, which may still hold runs that no reply has taken
  // off yet; the other modes send 0.
  m.endless_score_weekly = mode == PlayMode::ENDLESS ? KZVPrefs::GetInt("SCORE_ENDLESS") : 0;
  m.boss_score_weekly = mode == PlayMode::BOSS_EVENT ? KZVPrefs::GetInt("SCORE_BOSSMODE") : 0;
  m.current_level = 0;
  // The index of the first locked entry is also the number of the level before it: with entries 0
  // to 4 unlocked and 5 locked the result is 5. Without a table it stays 0.
  if (dataLevels)
    for (size_t i = 0; i < dataLevels->levels.size(); ++i)
      if (dataLevels->levels[i].unlock == 0) {
        m.current_level = static_cast<int>(i);
        break;
      }
  m.current_main_ship = std::to_string(KZVPrefs::GetInt("SelectedMainShip"));
  m.current_tiny_ship = std::to_string(KZVPrefs::GetInt("SelectedTinyShip"));
  m.all_active_main_ships = StaticFuntion::getAllActiveMainShip();
  m.all_active_tiny_ships = StaticFuntion::getAllActiveTinyShip();
  m.vip_index = EndGameLinks::vipIndex ? EndGameLinks::vipIndex() : 0;
  int login = KZVPrefs::GetInt("LoginType");
  // Login types 1 and 2 carry a picture address and mark that with the avatar id -1; type 0 sends
  // the stored id. Other types leave the model's defaults.
  if (login == 1 || login == 2) {
    m.avatar_id = -1;
    m.avatar_url = KZVPrefs::GetString("key_dev_avatar_url");
  } else if (login == 0) {
    m.avatar_id = KZVPrefs::GetInt("key_dev_avatar_id");
  }
  // The model is kept on the manager even when there is no link to send it.
  Mymodel = m;
  if (!EndGameLinks::submitPlayerInfo) return;
  // The reply takes off what this upload carried, so runs ended while it was on its way are kept for the next.
  const char* sentKey = mode == PlayMode::ENDLESS      ? "SCORE_ENDLESS"
                        : mode == PlayMode::BOSS_EVENT ? "SCORE_BOSSMODE"
                                                       : nullptr;
  // Modes other than endless and boss read a 0 here that goes unused, because their sentKey is
  // null.
  int sent = mode == PlayMode::ENDLESS ? m.endless_score_weekly : m.boss_score_weekly;
  // Key and amount are captured by value and the manager is not captured, so the reply can arrive
  // after this call has returned. If 500 was sent and 200 came in meanwhile, 700 - 500 leaves 200.
  EndGameLinks::submitPlayerInfo(m, [sentKey, sent] {
    if (sentKey) KZVPrefs::SetInt(sentKey, AddClamped(KZVPrefs::GetInt(sentKey), -int64_t{sent}));
  });
}

// ---- End actions.

void EndGameManager::SoundReset() {
  if (!AudioManager::instance) return;
  AudioManager::instance->StopSound(AudioConfig::speak_getready);
  // The band that this level played is not looked up, so all five are unpaused.
  for (const char* band : {AudioConfig::bglevel1_5, AudioConfig::bglevel6_10, AudioConfig::bglevel11_15,
                           AudioConfig::bglevel16_20, AudioConfig::bglevel21_28})
    AudioManager::instance->UnPauseSound(band);
}

void EndGameManager::ModeReset() {
  // Mini level mode is kept; the other modes fall back to the normal campaign. Code that still
  // needs the old mode has to read it before calling this.
  if (!Mode(PlayMode::MINI_LEVEL)) StaticVariable::SetPlaymode(PlayMode::CAMPAIGN_NORMAL);
}

void EndGameManager::EndGameClickEvent(const std::string& action_name) {
  Admob::ShowInterstitial();
  // Leaving the room and saving the boss depend on the play mode, so they come before the branches
  // below, where ModeReset changes it. They run for an unknown action name as well.
  if ((Mode(PlayMode::CAMPAIGN_TEAM) || Mode(PlayMode::BOSSEVENT_TEAM)) && EndGameLinks::leaveRoom)
    EndGameLinks::leaveRoom();
  if (Mode(PlayMode::BOSS_EVENT) || (Mode(PlayMode::BOSSEVENT_TEAM) && !StaticVariable::IsHelpOtherPlayer))
    SaveHealthBossEvent();
  if (action_name == "home") {
    SoundReset();
    StaticVariable::showUpgradeHome = levelTrial;
    ModeReset();
  } else if (action_name == "restart") {
    SoundReset();
    StaticVariable::showUpgradeHome = false;
    // Read before ModeReset, which would turn the challenge into a normal campaign.
    bool challenge = Mode(PlayMode::CHALLENGE);
    StaticVariable::restartCurrentLevel = !challenge;
    if (EndGameLinks::challengeVisible) EndGameLinks::challengeVisible(challenge);
    ModeReset();
  } else if (action_name == "homeupgrade") {
    ModeReset();
    StaticVariable::showUpgradeHome = true;
  } else if (action_name == "nextlevel") {
    ModeReset();
    SoundReset();
    StaticVariable::showUpgradeHome = false;
    StaticVariable::playNextLevel = true;
    // The level moves on here, before the home scene loads.
    ++StaticVariable::Selected_Level;
  } else {
    // An unknown action loads nothing, and the battle scene stays.
    return;
  }
  // Restart and next level go through the home scene too; the static flags set above carry the
  // choice across the load.
  StaticFuntion::LoadSceneName("Home");
}

// ---- Boss events.

void EndGameManager::SaveHealthBossEvent() {
  // Once per run; never for another player's boss, nor before this run's boss has set itself up.
  if (savedBossEvent || helpingRun_ || StaticVariable::CurrentHealthBossEvent == kNoBossEventHealth) return;
  // Set before the work below, so that the calls from SummaryBossEvent and EndGameClickEvent in
  // the same run save once.
  savedBossEvent = true;
  // The run's coins are paid here along with the save, so the guard above also keeps them from
  // being paid twice.
  StaticFuntion::SetItemPrefs("gold", totalCoinCollected);
  float growth = Engine::prefs().GetFloat("arithmetic_progression_boss_event", 1.f);
  // Health is stored as a share of the full amount, not in points: a growth of 1.5 on a base of
  // 1000 gives 1500, and 375 left is stored as 0.25. A full amount of 0 stores 0 instead of
  // dividing.
  int full = RoundHalfEven(static_cast<double>(growth) * RemoteConfigWrapper::GetBaseHealthBossEvent());
  float fraction =
      full == 0 ? 0.f : static_cast<float>(StaticVariable::CurrentHealthBossEvent) / static_cast<float>(full);
  Engine::prefs().SetFloat("health_boss_event", fraction);
  KZVPrefs::SetString("datetime_save_health_boss", Clock::Format(Engine::clock().NowLocal()));
}

void EndGameManager::IeSummaryBossEvent(bool win) { StartRoutine(SummaryBossEvent(win)); }

Routine EndGameManager::SummaryBossEvent(bool win) {
  // Saved before the first wait, so leaving during the summary does not lose the boss's health or
  // the coins.
  SaveHealthBossEvent();
  Transform* group =
      SumaryTrial && SumaryTrial->transform().childCount() > 0 ? &SumaryTrial->transform().child(0) : nullptr;
  if (win) {
    co_await Seconds(kBossWinDelay);
    SetTouchSteering(false);
    if (ContainMainShip) {
      Transform& t = ContainMainShip->transform();
      Tween::Move(t, Vec2{t.position().x, kFlyOffY}, kFlyOffSeconds).Ease(Easing::InSine);
    }
    // This tween has no end callback, unlike the one in delayVictory, so the routine waits out the
    // flight itself before the summary shows.
    co_await Seconds(kFlyOffSeconds);
    if (PlayerClient::instance) {
      PlayerClient::instance->StopSpawnBulletMainShip();
      PlayerClient::instance->StopSpawnBulletTinyShip();
    }
  } else {
    ShowContainers(false);
  }
  if (group)
    for (int i = 0; i < group->childCount(); ++i) group->child(i).object().SetActive(i == (win ? 0 : 1));
  if (SumaryTrial) SumaryTrial->SetActive(true);
  co_await RealSeconds(kSummaryRealSeconds);
  StaticVariable::showUpgradeHome = false;
  // Ends by the same path as the home action, with its sound and mode resets. The save in there
  // returns at once, since it was made above.
  EndGameClickEvent("home");
}

void EndGameManager::EventTimeOut() {
  is_TimeOutEvent = true;
  StartRoutine(TimeOutRoutine());
}

Routine EndGameManager::TimeOutRoutine() {
  // The helper's own record stays as it was: the time-over end of another player's boss writes nothing.
  SaveHealthBossEvent();
  CloseRevive();
  if (SumaryTrial && SumaryTrial->transform().childCount() > 0) {
    Transform& group = SumaryTrial->transform().child(0);
    // Child 2 is the time-over panel, beside the win and loss panels at 0 and 1.
    for (int i = 0; i < group.childCount(); ++i) group.child(i).object().SetActive(i == 2);
  }
  if (SumaryTrial) SumaryTrial->SetActive(true);
  // Raised for the length of the wait, as delayVictory does for a victory.
  if (PlayerClient::instance) PlayerClient::instance->UsingShield = true;
  co_await RealSeconds(kSummaryRealSeconds);
  // Loads the scene directly and not through EndGameClickEvent, so the play mode stays as it was.
  StaticFuntion::LoadSceneName("Home");
}

}  // namespace sw
