// The campaign map of the home screen: the planet and mini-level nodes, the selection and its difficulty, the
// star missions, the pre-battle boosters and the start of a battle.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/data/data_level.hpp"
#include "modes/mini_levels/mini_level_model.hpp"
#include "platform/engine.hpp"

namespace sw {

class LineMap;

// One scene instance on the home screen's level select, reached through `instance`.
class SelectedLevelManager : public Component {
 public:
  // The star marks of one difficulty of a node.
  struct StarLevelElement {
    Ref<Object> containStar, containStarHide, star1, star2, star3;
  };
  // The objects of one planet or mini-level node.
  struct LevelUIElement {
    Ref<Text> txt_indexlevel;
    Ref<Object> lockGameobject, unlockGameobject;
    StarLevelElement starNormal, starHard, starCrazy;
  };

  static inline Ref<SelectedLevelManager> instance;
  // Cleared by the first start of the screen in the process.
  static inline bool firstPlay = true;

  static constexpr int kBoosterSlots = 6;
  static constexpr int kComingSoonLevel = 53;

  void Describe(Fields& f) override;

  // Map selection.
  void SelectLevelClickevent(int indexLevel);
  void OnMiniLevelClick(int level);
  bool CheckDifficultlyCanClick(int difficult) const;
  void SaveDifficultlyLevel();
  void CheckStatusMission();
  static std::string GetMiniLevelLable(int level);
  int LevelSelected() const { return last_clickPlanet; }
  int MiniLevelSelected() const { return miniLevelSelected; }
  // Shows the hangar hand while it is due: not beside the start hand, and only until a ship has been upgraded.
  void ShowHandUpgrade();
  void ShowHandShop() {}
  void HideHandUpgrade(int) {}

  // Pre-battle gates, boosters and battle start.
  bool CheckLevelRequireStar();
  bool IsPassPreviousMiniLevel() const;
  void CheckTotalItem();
  void ClickItem(int index);
  // The same from a slot button: the slot number as text.
  void ClickItem(const std::string& slot);
  void SetDialogBuyItem(int index, std::function<void()> onClosed);
  void DialogBuyItemClickEvent(const std::string& answer);
  void CheckItemBought();
  void StartBattle();
  void LoadPvP();
  int Item_LastClick() const { return item_lastclick; }
  void SetItem_LastClick(int value) { item_lastclick = value; }

  // The pre-battle panel's booster slots, purchase dialog and start hint, which it hands over when it first
  // opens (it is built closed); fields the scene already set are kept.
  void AttachPreBattle(Transform& items, Object& buyDialog, Object* handStart);

  // Empty listeners of the device records.
  void OnWriteDataStatus() {}
  void OnLeaderbroadLoaded() {}
  void OnMyPositionFound(long long) {}
  void OnUpdateSucess() {}

  std::vector<LevelUIElement> UILevelsMap, UIMiniLevelsMap;
  Ref<Object> SelectedEffect;
  Ref<Transform> ContentAllLevel;
  Ref<Transform> ContentAllItem;
  Ref<Object> DialogBuyItem;
  int item_lastclick = 0;
  Ref<Transform> MissionBar;
  Ref<RectTransform> ContentMap;
  int last_clickPlanet = 0;
  Ref<Object> DialogRequireStarUnlock, DialogComingSoon;
  Ref<Text> txt_levelrequirestar, txt_currentstar;
  Ref<Object> HandTouchBattle, HandTouchStart, HandButtonUpgrade;
  // The map's start button, which a mini-level node offers only once the mini levels can be played.
  Ref<Object> StartButton;
  DataXMl::DataLevel::RootData* dataLevels = nullptr;  // the process-wide level table; not owned
  std::array<Ref<Text>, 3> missionBar_txt_des, missionBar_txt_totalReward;
  std::array<Ref<Object>, 3> missionBar_circle;
  Ref<LineMap> lineMaps;
  bool IsUnlockCrazy = false;
  std::function<void()> onDiglogBuyItemsClosed;
  std::vector<MiniLevelModel::Level> dataMiniLevel;
  Ref<Transform> contentMiniLevel;
  int miniLevelSelected = -1;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void GetUIComponent();
  void LoadLevelData();
  void SaveLevelData();
  void SetLevelDataToUI();
  void GetComponentsOfMiniLevel();
  void SetComponentsOfMiniLevel();
  void GetDifficultlyLevel();
  void CentreMapOnHighlight();

  // Whether the first start asked for the pre-battle start hint; none until then.
  std::optional<bool> showStartHand_;
};

}  // namespace sw
