/*
 * Forwards clicks and attaches pages, with the optional fields deciding which set-up steps do any
 * work on a given object. Booster slots and a purchase dialog are attached in wake, and a tab
 * group or popup joins in start. Clicks for level select or the change-ship menu look up the
 * current instance and are dropped when there is none.
 */
#include "modes/level_select/level_select_buttons.hpp"

#include "battle/cards/change_ship.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "modes/level_select/level_select_home.hpp"
#include "modes/level_select/selected_level_manager.hpp"

namespace sw {
namespace {

// Looked up anew on each call; null while no level select exists, so callers test the result.
SelectedLevelManager* Levels() { return SelectedLevelManager::instance.get(); }

}  // namespace

SW_COMPONENT(LevelSelectButtons);
SW_ACTION(LevelSelectButtons, ChooseDifficultly);
SW_ACTION(LevelSelectButtons, BattleCampaignClick);
SW_ACTION(LevelSelectButtons, BackToMap);
SW_ACTION(LevelSelectButtons, CloseDialogs);
SW_ACTION(LevelSelectButtons, ClickItem);
SW_ACTION(LevelSelectButtons, DialogBuyItemClickEvent);
SW_ACTION(LevelSelectButtons, StartBattle);
SW_ACTION(LevelSelectButtons, ShowChangeShip);
SW_ACTION(LevelSelectButtons, DoneChooseShip);

void LevelSelectButtons::Describe(Fields& f) {
  f("tabGroup", tabGroup, kOptional)("requirePassPopup", requirePassPopup, kOptional);
  f("boosterSlots", boosterSlots, kOptional)("buyDialog", buyDialog, kOptional)("handStart", handStart, kOptional);
}

// The pre-battle panel wakes when it first opens, after level select.
void LevelSelectButtons::OnWake() {
  // Slots and dialog must both be set, while the hand may be null.
  if (boosterSlots && buyDialog && Levels()) Levels()->AttachPreBattle(*boosterSlots, *buyDialog, handStart.get());
}

// The ship preview was asked for before the panel's change-ship menu existed; draw it once it does.
void LevelSelectButtons::OnEnable() {
  // The flag is set only once the menu exists, so an enable that comes too early leaves the
  // preview to a later one. After that, reopening the panel does not ask again.
  if (!boosterSlots || previewed_ || !ChangeShip::instance) return;
  previewed_ = true;
  ChangeShip::instance->SetPreviewShip();
}

// Every object has woken by now, the navigation included, and level select has not yet started.
void LevelSelectButtons::OnStart() {
  if (tabGroup || requirePassPopup) LevelSelectHome::JoinNavigation(tabGroup.get(), requirePassPopup.get());
}

void LevelSelectButtons::ChooseDifficultly(const std::string& difficulty) {
  LevelSelectHome::ChooseDifficulty(difficulty);
}

void LevelSelectButtons::BattleCampaignClick() { LevelSelectHome::OpenCampaignPanel(); }

void LevelSelectButtons::BackToMap() { LevelSelectHome::CloseBattlePanel(); }

void LevelSelectButtons::CloseDialogs() {
  if (AudioManager::instance) AudioManager::instance->ClickEffect();
  // The popup below belongs to the navigation, so it is hidden even without level select.
  if (SelectedLevelManager* levels = Levels()) {
    if (levels->DialogComingSoon) levels->DialogComingSoon->SetActive(false);
    if (levels->DialogRequireStarUnlock) levels->DialogRequireStarUnlock->SetActive(false);
  }
  LevelSelectHome::HideRequirePassPopup();
}

void LevelSelectButtons::ClickItem(const std::string& slot) {
  if (Levels()) Levels()->ClickItem(slot);
}

void LevelSelectButtons::DialogBuyItemClickEvent(const std::string& answer) {
  if (Levels()) Levels()->DialogBuyItemClickEvent(answer);
}

void LevelSelectButtons::StartBattle() {
  if (Levels()) Levels()->StartBattle();
}

void LevelSelectButtons::ShowChangeShip() {
  if (ChangeShip::instance) ChangeShip::instance->ShowChangeShip();
}

void LevelSelectButtons::DoneChooseShip() {
  if (ChangeShip::instance) ChangeShip::instance->DoneChooseShip();
}

}  // namespace sw
