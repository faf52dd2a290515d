// The opening and closing of every battle run: run gold and score, the get-ready entry, the pause menu's
// content, the revive offer, the defeat, the victory, the end dialog per play mode with its rewards and
// progress, the end actions and the end of boss-event runs with the event boss's health record.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/flow/end_game_links.hpp"
#include "foundation/data/data_level.hpp"
#include "foundation/services/ads/admob.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"

namespace sw {

class Animator;
class Button;
class Slider;
class Text;

// The battle scene's run manager; one per battle scene.
class EndGameManager : public Component, public Admob::IAdmobInterface {
 public:
  static inline Ref<EndGameManager> instance;
  static constexpr const char* keyAdmobListenerRevive = "EndGameManagerRevive";
  static constexpr const char* keyAdmobListenerX2gold = "EndGameManagerX2gold";
  static constexpr int kRevivePrice = 5000, kRevivePriceBossEvent = 10000;
  // Stands in `StaticVariable::CurrentHealthBossEvent` until an event boss of this run has set itself up.
  static constexpr int kNoBossEventHealth = -1;
  static constexpr float kEntrySeconds = 1, kGetReadyDelay = 1, kReadySeconds = 1;
  static constexpr float kVictoryDelay = 3, kFlyOffSeconds = 1, kFlyOffY = 9;
  static constexpr float kSummaryRealSeconds = 3, kReviveHideSeconds = 0.5f, kCoopReviveSeconds = 5;
  static constexpr float kBossWinDelay = 6, kDoubleGoldStep = 0.08f;
  static constexpr float kRewardFactor = 1.5f;
  static constexpr int kLastLevelWithNext = 51, kBroPointsHelp = 10;

  void Describe(Fields& f) override;

  // Run counters.
  void AddCoin(int amount);
  void AddScore(int amount);
  void AddGem(int amount);
  void CollectStar();

  // Start, revive and defeat.
  void onStart();
  void ShowRevive();
  bool ReviveOpen() const;  // the revive offer is on screen
  void StartWatchVideoRevive();
  void ReviveUsingGold(int GoldRequire);
  void CancelRevive();
  void ReviveDone();
  void LevelFailed();
  void ScaleTimeDown(float endValue);
  void StopSlowMotion();
  void ActiveMainShip();
  void SetDataEndlessMissionDestroyEnemy();
  void SetDataEndlessMissionDestroyBosses();
  void onRewardedVideo() override;

  // Results.
  void ShowVictory();
  void ShowMiniLevelVictory();
  void ShowDialogEndGame();
  void EndGameClickEvent(const std::string& action_name);
  void StartWatchAdsX2Gold();
  static void SetGoldOnVIPpackage(int gold, Button* btnX2, Object* vipBadge, Text* txtGold);
  // Boss events.
  void SaveHealthBossEvent();
  void EventTimeOut();
  void IeSummaryBossEvent(bool win);

  // The star missions' display of the pause menu (open ones marked) and of the end dialog (done ones marked).
  void SetUIMission(Text* txtLevel, const std::array<Text*, 3>& detailMissions, const std::array<Text*, 3>& txt_reward,
                    const std::array<Object*, 3>& starGameobject, bool starActive);
  std::vector<MiniLevelEntry>& DataMiniLevel() { return dataMiniLevel; }

  // Scene references.
  Ref<Text> txt_totalcoin, txt_totalScore;
  int totalCoinCollected = 0, totalScore = 0;
  Ref<Object> DialogEndGame, MissionBar;
  Ref<Text> txt_SumaryPercentDestroyEnemy, txt_SumaryScore, txt_SumaryGold;
  Ref<Button> bt_watchx2gold;
  Ref<Object> objVIPRewardSymbol;
  Ref<Object> ContainTinyShip, ContainMainShip;
  Ref<Object> MenuRevive;
  Ref<Text> txt_reviveCountDown;
  int maxRevive = 0;
  Ref<Object> MenuPause, SumaryTrial;
  bool levelTrial = false;
  Ref<Object> ArrowUpgrade, GetReady;
  Ref<Animator> SumaryAnimator;
  int32_t hashVictory = 0, hashDefeat = 0, hashDefeatEndless = 0;
  Ref<Object> contentEndlessMissionsOnPause;
  std::vector<Ref<Text>> txtTitleMissionEndlesses, txtProgressEndlesses;
  std::vector<Ref<Slider>> progressEndlessMissions;
  Ref<Object> contentEndlessMissionsOnDefeat;
  std::vector<Ref<Text>> txtTitleMissionEndlessesOnDefeat, txtProgressEndlessesOnDefeat;
  std::vector<Ref<Slider>> progressEndlessMissionsOnDefeat;
  bool is_TimeOutEvent = false;
  DataXMl::DataLevel::RootData* dataLevels = nullptr;
  std::vector<MiniLevelEntry> dataMiniLevel;
  Ref<Object> btnRestart, btnNextLevel;
  PlayerUploadModel Mymodel;
  RoutineHandle corouReviveCountdown;
  Ref<Button> btnReviveUsingGold;
  RoutineHandle victoryRoutine;
  bool levelFailed = false;
  int starCollected = 0;
  // The revive panel's hint for new players, and the plain line that explains the offer in its place once the
  // hint is no longer shown, so that no offer comes without a word of what it does.
  Ref<Object> reviveHint, reviveExplain;
  // Whether the record of this run (and the boss-event run gold with it) has been saved.
  bool savedBossEvent = false;

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  void SetMaxRevive();
  void SetRevivePrice();
  void FillPauseMenu();
  void FillEndlessRows(Object* content, std::vector<Ref<Text>>& titles, std::vector<Ref<Text>>& progress,
                       std::vector<Ref<Slider>>& sliders);
  void ShowContainers(bool shown);
  void CloseRevive();
  void SetTouchSteering(bool on);
  void SetUiInput(bool on);
  void PlaySound(const char* key);
  Routine DelayStart(bool getReady);
  Routine DelayStartOnboarding();
  Routine TimeScaleDown(float endvalue);
  Routine ReviveCountDown(int reviveTime);
  Routine ReviveFailedRoutine();
  void ReviveFailed();
  Routine delayVictory();
  Routine IeSummaryTrial(bool win);
  Routine SummaryBossEvent(bool win);
  Routine TimeOutRoutine();
  Routine CountUpDoubleGold(int gold);
  void PlayDialogState(int32_t hash);
  void SetDataSummaryCampaign2UI();
  void SetDoneMissionLevel(int index);
  void EndlessFailed();
  void ChallengeEnd(bool completed);
  void MiniLevelEnd(bool completed);
  void MiniLevelSummary();
  void FillDialogMissions();
  void MarkStarDone(int index);
  void SubmitDataPlayer(const std::string& tag);
  void SaveLevelData();
  void SoundReset();
  void ModeReset();
  bool DialogOpen() const;
  int Kills() const;
  int Enemies() const;

  RoutineHandle rampRoutine_;
  // Whether this run helps another player's boss, as the run began (the end actions reset the mode).
  bool helpingRun_ = false;
};

}  // namespace sw
