// The buttons of the campaign page and the pre-battle panel that lead into the home screen's navigation: the
// difficulty tabs, the battle and back buttons, and the closing of the map's notices.
#pragma once

#include <string>

#include "platform/engine.hpp"

namespace sw {

// Forwards its buttons' clicks to the navigation when it is in the scene; closes the dialogs it is given.
class LevelSelectButtons : public Component {
 public:
  void Describe(Fields& f) override;

  // The difficulty tab handler with "normal", "hard" or "crazy".
  void ChooseDifficultly(const std::string& difficulty);
  // Opens the pre-battle panel for the selection, through its gates.
  void BattleCampaignClick();
  // Closes the pre-battle panel and shows the map again.
  void BackToMap();
  // Hides every dialog in `dialogs`.
  void CloseDialogs();

  std::vector<Ref<Object>> dialogs;
  // The page's difficulty tabs and the require-pass popup, handed to the navigation when it lacks them.
  Ref<Transform> tabGroup;
  Ref<Object> requirePassPopup;

 protected:
  void OnWake() override;
};

}  // namespace sw
