#include "modes/level_select/level_select_buttons.hpp"

#include "foundation/sound/audio_manager.hpp"
#include "modes/level_select/level_select_home.hpp"

namespace sw {

SW_COMPONENT(LevelSelectButtons);
SW_ACTION(LevelSelectButtons, ChooseDifficultly);
SW_ACTION(LevelSelectButtons, BattleCampaignClick);
SW_ACTION(LevelSelectButtons, BackToMap);
SW_ACTION(LevelSelectButtons, CloseDialogs);

void LevelSelectButtons::Describe(Fields& f) {
  f("dialogs", dialogs, kOptional)("tabGroup", tabGroup, kOptional)("requirePassPopup", requirePassPopup, kOptional);
}

void LevelSelectButtons::OnWake() { LevelSelectHome::JoinNavigation(tabGroup.get(), requirePassPopup.get()); }

void LevelSelectButtons::ChooseDifficultly(const std::string& difficulty) {
  LevelSelectHome::ChooseDifficulty(difficulty);
}

void LevelSelectButtons::BattleCampaignClick() { LevelSelectHome::OpenCampaignPanel(); }

void LevelSelectButtons::BackToMap() { LevelSelectHome::CloseBattlePanel(); }

void LevelSelectButtons::CloseDialogs() {
  if (AudioManager::instance) AudioManager::instance->ClickEffect();
  for (const Ref<Object>& dialog : dialogs)
    if (dialog) dialog->SetActive(false);
}

}  // namespace sw
