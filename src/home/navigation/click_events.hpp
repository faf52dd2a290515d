// The home screen's navigation hub: play-mode tabs, side panels, shop, quest and hangar tabs, difficulty tabs,
// the go-to-shop, required-star and quit dialogs, the back key, and the screen restored after a battle.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine.hpp"

namespace sw {

// The four play-mode panels, children of MapCanvas by these names.
enum class MainPanel { CAMPAIGN = 0, ENDLESS = 1, PVP = 2, ARENA = 3 };
// The side panels, siblings of MapCanvas by these names (Vip and Challenge are found apart).
enum class SidePanel {
  LuckyWheel = 0,
  Settings = 1,
  DailyBonus = 2,
  OnlineReward = 3,
  LuckyBox = 4,
  TopPlayer = 5,
  ProfileContent = 6,
  OtherPlayerInfo = 7,
  Vip = 8,
  Challenge = 9
};

// One per home scene; buttons send it short command words.
class ClickEvents : public Component {
 public:
  static ClickEvents* _instance() { return instance_.get(); }
  // True from program start until the home screen's first opening routine has run.
  static inline bool firstOpenHome = true;

  // Play-mode tab order on the tab bar.
  static constexpr int kTabCampaign = 0, kTabArena = 1, kTabEndless = 2, kTabDuel = 3;
  // Guide sequences started when a side panel opens.
  static constexpr int kGuideDailyBonus = 2, kGuideSpin = 3, kGuideOnlineReward = 4, kGuideSetting = 5;
  // Screens taller than this (height / width) shrink the wheel.
  static constexpr float kTallScreen = 1.8f;
  static constexpr float kTallWheelScale = 0.9f;

  // Commands; an unknown word does nothing beyond the click sound.
  void PlayModeClickEvent(const std::string& mode);
  void BonusBarClickEvent(const std::string& word);
  void TabClickEvent(const std::string& tab);
  void ChooseDifficultly(const std::string& difficulty);
  void ConfirmDialogGold(const std::string& answer);
  void ConfirmDialogGem(const std::string& answer);
  void ConfirmQuitGame(const std::string& answer);

  void ShowDialogGotoTabGold();
  void ShowDialogGotoTabGem();
  void ShowRequireStar(int totalStarRequire);
  void HideRequireStar();
  void ConfirmDialogRequireStar();
  void ShowDialogQuitGame();
  void HideAllDialog();
  void HideAllDialogInvite();
  bool IsPanelActiveSelf(MainPanel key) const;
  void onBackToMap();
  void onSidePanelBackClicked();
  void ShowPvPView();
  void LockTabDifficult(int n);
  void UnlockTabDifficult(int n);

  // Stores 2 in "QualityGraphic" when absent, then applies the quality-to-resolution rule.
  static void SetDefResoluiton();
  // The quality-to-resolution rule: 3 gives 1080 wide; 2 and 1 lower the width to 635 or 540 only when the
  // current width is above that; other qualities change nothing. Full screen, height from the camera aspect.
  static void ApplyQualityResolution(int quality);
  // Ends the game from the quit dialog; the running game sets it, tests may replace it.
  static inline std::function<void()> quitApplication;

  void Describe(Fields& f) override;

  Ref<Object> MapCanvas;
  Ref<Transform> tabPlayMode;
  std::vector<Ref<Object>> tabsShop, contentShop, tabsQuest, contentQuest;
  std::vector<Ref<Transform>> containTabLevelDifficult;
  std::vector<Ref<Object>> DialogInvites;
  Ref<Object> DialogRequireStar, DialogGoToTabGem, DialogGoToTabGold, DialogQuitGame;
  Ref<Button> bt_tabmainship, bt_tabtinyship;
  Ref<Object> VIPContent;
  Ref<Object> DailyBonus, SpinWheel, OnlineReward, Settings, m_LuckyBox, TopPlayer, ProfileContent;
  // Caption colour of the selected play-mode tab, (56, 56, 56) in bytes.
  Color color_active_tab = Color::Hex(0x383838);

  std::map<MainPanel, Ref<Object>> dictMainPanel;
  std::map<SidePanel, Ref<Object>> dictSidePanel;

 protected:
  void OnWake() override;
  void OnStart() override;
  // Listens for the back key.
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void onPanelSelected(MainPanel key);
  void onSidePanelSelected(SidePanel key);
  void ActiveTab(int index);
  void ActiveTabShop(int i);
  void ActiveTabQuest(int i);
  void ActiveTabDifficult(int i);
  static void ShowTabPage(std::vector<Ref<Object>>& tabs, std::vector<Ref<Object>>& pages, int i, bool probeTab);
  void ConfirmGoToShop(const std::string& answer, const char* tab, const Ref<Object>& dialog);
  void OnBackKey();
  Routine Opening();

  static inline Ref<ClickEvents> instance_;
};

}  // namespace sw
