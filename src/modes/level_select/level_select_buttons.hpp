// The buttons of the campaign page and the pre-battle panel: each carries this component and names one of its
// actions, which passes the click on to level select, the change-ship menu or the home screen's navigation.
// On a page's root it also hands the page's parts to the navigation and to level select.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.hpp"

namespace sw {

// Forwards its object's clicks; the targets are reached through their scene instances.
class LevelSelectButtons : public Component {
 public:
  void Describe(Fields& f) override;

  // The difficulty tab handler with "normal", "hard" or "crazy".
  void ChooseDifficultly(const std::string& difficulty);
  // Opens the pre-battle panel for the selection, through its gates.
  void BattleCampaignClick();
  // Closes the pre-battle panel and shows the map again.
  void BackToMap();
  // Closes the map's notices: coming soon, required stars and the mini-level require-pass popup.
  void CloseDialogs();
  // Booster slot clicks, the purchase dialog's answers and the start buttons.
  void ClickItem(const std::string& slot);
  void DialogBuyItemClickEvent(const std::string& answer);
  void StartBattle();
  // The change-ship menu.
  void ShowChangeShip();
  void DoneChooseShip();

  // On the campaign page: its difficulty tabs and the require-pass popup, for the navigation.
  Ref<Transform> tabGroup;
  Ref<Object> requirePassPopup;
  // On the pre-battle panel: its booster slots, purchase dialog and start hint, for level select.
  Ref<Transform> boosterSlots;
  Ref<Object> buyDialog, handStart;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;

 private:
  bool previewed_ = false;
};

}  // namespace sw
